#include "engine/layered_thrust.h"

#include <algorithm>
#include <cmath>

#include "engine/trial_wedge.h"
#include "engine/wedge_terms.h"

namespace {

// The one-sided difference that gives p at a layer's boundary takes its
// steps as this fraction of the layer's thickness: PAH_i is quadratic in z
// where the pressure is linear, which the three-point rule takes exactly,
// and the steps are wide enough that rounding stays near 1e-11 of p.
constexpr double kPressureStep = 1e-4;

// The depth of the boundary below T of layer i's top (a_i) or bottom (b_i).
double topDepth(const GeneralSection& s, std::size_t i) {
  return i == 0 ? 0.0 : s.height - s.layers[i - 1].bottom;
}
double bottomDepth(const GeneralSection& s, std::size_t i) {
  return s.height - s.layers[i].bottom;
}

// What the back carries from the top `depth` of it with the section's own
// strength: the soil's thrust (at least 0), PAH and PAV.
struct TopThrust {
  double P, PAH, PAV;
};
// asItStands: the soil's thrust as the search gives it, even below 0.
TopThrust topThrust(const GeneralSection& s, double zc, double depth, bool asItStands = false) {
  if (!(depth > 0.0)) return {0.0, 0.0, 0.0};
  const WedgeFrame f = makeWedgeFrame(s, depth, zc);
  const ThrustMaximum m = maximumThrust(f, nullptr);
  if (m.unbounded || std::isnan(m.P)) return {NAN, NAN, NAN};
  // The soil does not pull on the back.
  const double soil = m.P > 0.0 || asItStands ? m.P : 0.0;
  const double water = m.noWedge ? backWaterWithoutWedge(f) : f.wallWater;
  const BackThrust back = thrustOnBack(f.forces, soil, water);
  return {soil, back.horizontal, back.vertical};
}

// dPAH/dz at `at` from the side of `toward`, from PAH(at) already known.
double oneSidedPressure(const GeneralSection& s, double zc, double at, double PAHat,
                        double toward) {
  const double h = kPressureStep * (toward - at);
  const double p1 = topThrust(s, zc, at + h).PAH;
  const double p2 = topThrust(s, zc, at + 2.0 * h).PAH;
  return (4.0 * p1 - 3.0 * PAHat - p2) / (2.0 * h);
}

}  // namespace

GeneralSection layerSection(const GeneralSection& s, std::size_t i) {
  GeneralSection one = s;
  const SoilLayer& l = s.layers[i];
  one.phiDeg = l.phiDeg;
  one.cohesion = l.cohesion;
  one.adhesion = l.adhesion;
  one.deltaDeg = l.deltaDeg;
  // One layer: its weights are the section's own (makeWedgeFrame weighs
  // by the layers only where there are several).
  if (s.layers.size() == 1) {
    one.gamma = l.gamma;
    one.water.gammaSat = l.gammaSat;
  }
  return one;
}

double layerCrackDepth(const GeneralSection& s, std::size_t i) {
  // No crack, a passive wedge or a given depth: as for one soil.
  if (s.pressure == EarthPressure::kPassive || s.crack != CrackRule::kRankine) {
    return sectionCrackDepth(s);
  }
  const SoilLayer& l = s.layers[i];
  // Down the layers until the overburden reaches what layer i's cohesion
  // holds: in layer j that is the Rankine depth below its top under the
  // surcharge and the weight above it.
  double overburden = s.surcharge;
  for (std::size_t j = 0;; ++j) {
    const double top = topDepth(s, j);
    const double depth = rankineCrackDepth(l.cohesion, s.layers[j].gamma, l.phiDeg, overburden);
    const bool last = j + 1 == s.layers.size();
    if (last || depth <= bottomDepth(s, j) - top) return top + depth;
    overburden += s.layers[j].gamma * (bottomDepth(s, j) - top);
  }
}

LayeredThrust layeredThrust(const GeneralSection& s, bool withHeight, ThrustSearchTrace* search,
                            std::vector<ThrustSample>* samples) {
  LayeredThrust r;
  const std::size_t n = s.layers.size();
  std::vector<GeneralSection> sections;
  for (std::size_t i = 0; i < n; ++i) {
    sections.push_back(layerSection(s, i));
    LayerThrust l;
    l.top = topDepth(s, i);
    l.bottom = bottomDepth(s, i);
    l.crackDepth = layerCrackDepth(s, i);
    r.layers.push_back(l);
  }
  // The last layer's wedge at the full height, as a wall of one soil has.
  const GeneralSection& last = sections.back();
  r.frame = makeWedgeFrame(last, s.height, r.layers.back().crackDepth);
  r.critical = maximumThrust(r.frame, search);
  if (r.critical.unbounded) {
    r.unbounded = true;
    return r;
  }
  r.Uwall = r.critical.noWedge ? backWaterWithoutWedge(r.frame) : r.frame.wallWater;

  std::vector<TopThrust> atTop(n), atBottom(n);
  r.P = r.PAH = r.PAV = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    LayerThrust& l = r.layers[i];
    atTop[i] = topThrust(sections[i], l.crackDepth, l.top);
    // At the heel the soil's thrust stands as the search gives it, as one
    // soil's does: a wall that needs no support says so by a P below 0.
    atBottom[i] = topThrust(sections[i], l.crackDepth, l.bottom, i + 1 == n);
    l.P = atBottom[i].P - atTop[i].P;
    l.PAH = atBottom[i].PAH - atTop[i].PAH;
    l.PAV = atBottom[i].PAV - atTop[i].PAV;
    r.P += l.P;
    r.PAH += l.PAH;
    r.PAV += l.PAV;
  }
  // A top of the back that has no finite thrust (its heel above ground
  // that falls away) leaves the sum, and what follows from it, NaN.
  if (!withHeight || !std::isfinite(r.PAH)) return r;

  r.M = 0.0;
  double builtUp = 0.0;  // PAH of the layers above
  for (std::size_t i = 0; i < n; ++i) {
    LayerThrust& l = r.layers[i];
    const GeneralSection& li = sections[i];
    std::vector<ThrustSample> own;
    double error = 0.0;
    const double integral = thrustIntegral(li, l.crackDepth, l.top, l.bottom, r.PAH,
                                           samples != nullptr ? &own : nullptr, &error);
    r.M += atBottom[i].PAH * (s.height - l.bottom) - atTop[i].PAH * (s.height - l.top) + integral;
    r.error += error;
    l.pTop = oneSidedPressure(li, l.crackDepth, l.top, atTop[i].PAH, l.bottom);
    l.pBottom = oneSidedPressure(li, l.crackDepth, l.bottom, atBottom[i].PAH, l.top);
    if (samples != nullptr) {
      for (const ThrustSample& t : own) {
        samples->push_back({t.depth, builtUp + (t.PAH - atTop[i].PAH)});
      }
      samples->push_back({l.bottom, builtUp + l.PAH});
    }
    builtUp += l.PAH;
  }
  if (samples != nullptr) {
    std::sort(samples->begin(), samples->end(),
              [](const ThrustSample& a, const ThrustSample& b) { return a.depth < b.depth; });
  }
  return r;
}
