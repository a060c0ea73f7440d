#include "engine/thrust_height.h"

#include <algorithm>
#include <cmath>

#include "engine/thrust_maximum.h"
#include "engine/trial_wedge.h"

namespace {

// Gauss-Kronrod 7-15: the Kronrod nodes on [-1, 1] (the odd ones after the
// first are the Gauss nodes), from the outside in, and their weights.
constexpr double kNodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr double kKronrod[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double kGauss[4] = {  // for kNodes[1], [3], [5], [7]
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// Intervals narrower than this (in u, below) are taken as they are.
constexpr double kNarrowest = 1e-5;
// A switch of the critical plane is located to this width in u.
constexpr double kSwitchWidth = 1e-13;
// Past this many samples every interval is taken as it is.
constexpr int kSampleBudget = 1500;

struct Sample {
  double u;       // where in the interval being integrated
  double depth;
  double PAH;
  ExitPlace exit;  // where the critical plane sits: two samples with the
  PlaneAt at;      // same place lie on one smooth branch of PAH(s)
};

// A plane through a kink is one branch whichever piece's trial found it
// (the pieces on both sides of a kink reach it, and rounding picks one).
bool sameBranch(const Sample& a, const Sample& b) {
  return a.at == b.at && (a.at.site != PlaneSite::kInterior || a.exit == b.exit);
}

class Integrator {
 public:
  Integrator(const GeneralSection& s, double zc, double PAHwall,
             std::vector<ThrustSample>* samples)
      : s_(s),
        zc_(zc),
        tolerance_(kYbarTolerance * std::fabs(PAHwall)),
        samples_(samples) {}

  Sample sample(double depth) {
    ++count_;
    const WedgeFrame f = makeWedgeFrame(s_, depth, zc_);
    const ThrustMaximum m = prunedMaximumThrust(f);
    // The soil does not pull on the back: a top whose wedge needs no
    // support carries no soil thrust, only its water.
    const double soil = m.P > 0.0 ? m.P : 0.0;
    const double water = m.noWedge ? backWaterWithoutWedge(f) : f.wallWater;
    const double PAH =
        m.unbounded || std::isnan(m.P) ? NAN : thrustOnBack(f.forces, soil, water).horizontal;
    if (samples_ != nullptr) samples_->push_back({depth, PAH});
    return {0.0, depth, PAH, m.exit, m.at};
  }

  // The integral of PAH(s) over [from, to], a range on which PAH has no
  // kink known in advance. Its ends may be singular (PAH(s) can fall like
  // the root of the distance from the crack's depth), so the integral is
  // taken over u in [0, 1] with s = from + (to - from) u^2 (3 - 2u), whose
  // derivative vanishes at both ends.
  double integrate(double from, double to) {
    from_ = from;
    width_ = to - from;
    return integrateU(0.0, 1.0);
  }

  // The estimated error of everything integrated so far (ThrustHeight::error).
  double error() const { return error_; }

 private:
  Sample sampleU(double u) {
    Sample s = sample(from_ + width_ * (u * u * (3.0 - 2.0 * u)));
    s.u = u;
    return s;
  }

  // PAH times ds/du.
  double integrand(const Sample& s) const { return s.PAH * (6.0 * width_ * s.u * (1.0 - s.u)); }

  double integrateU(double a, double b) {
    const double c = 0.5 * (a + b), half = 0.5 * (b - a);
    Sample nodes[15];
    for (int k = 0; k < 7; ++k) {
      nodes[k] = sampleU(c - half * kNodes[k]);
      nodes[14 - k] = sampleU(c + half * kNodes[k]);
    }
    nodes[7] = sampleU(c);
    double kronrod = kKronrod[7] * integrand(nodes[7]), gauss = kGauss[3] * integrand(nodes[7]);
    for (int k = 0; k < 7; ++k) {
      const double pair = integrand(nodes[k]) + integrand(nodes[14 - k]);
      kronrod += kKronrod[k] * pair;
      if (k % 2 == 1) gauss += kGauss[k / 2] * pair;
    }
    kronrod *= half;
    gauss *= half;
    if (std::isnan(kronrod)) return NAN;
    const double difference = std::fabs(kronrod - gauss);
    const bool splittable = b - a > kNarrowest && count_ <= kSampleBudget;
    // Split where the critical plane moves to another branch, if it does:
    // the rules assume a smooth integrand.
    if (splittable) {
      for (int i = 0; i < 14; ++i) {
        if (!sameBranch(nodes[i], nodes[i + 1])) {
          const double at = locateSwitch(nodes[i], nodes[i + 1]);
          if (at > a && at < b) return integrateU(a, at) + integrateU(at, b);
        }
      }
    }
    if (difference <= tolerance_ * width_ * (b - a) || !splittable) {
      error_ += difference;
      return kronrod;
    }
    return integrateU(a, c) + integrateU(c, b);
  }

  // Where the critical plane moves from a's branch to another, between
  // a and b.
  double locateSwitch(Sample a, Sample b) {
    while (b.u - a.u > kSwitchWidth) {
      const Sample m = sampleU(0.5 * (a.u + b.u));
      if (sameBranch(m, a)) {
        a = m;
      } else {
        b = m;
      }
    }
    return 0.5 * (a.u + b.u);
  }

  const GeneralSection& s_;
  double zc_;
  double tolerance_;
  std::vector<ThrustSample>* samples_;
  int count_ = 0;
  double error_ = 0.0;  // the sum of |Kronrod - Gauss| of the intervals taken
  double from_ = 0.0, width_ = 0.0;  // of the range being integrated
};

}  // namespace

double horizontalThrustOfTop(const GeneralSection& s, double zc, double depth) {
  return Integrator(s, zc, 0.0, nullptr).sample(depth).PAH;
}

ThrustHeight thrustHeight(const GeneralSection& s, double zc, double PAHwall,
                          std::vector<ThrustSample>* samples) {
  Integrator integrator(s, zc, PAHwall, samples);
  // Where the heel passes the water table or the crack's depth.
  std::vector<double> splits = {0.0, s.height};
  for (const double at : {s.hasWater ? s.height - s.water.level : 0.0, zc}) {
    if (at > 0.0 && at < s.height) splits.push_back(at);
  }
  std::sort(splits.begin(), splits.end());
  splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
  ThrustHeight h;
  for (std::size_t i = 0; i + 1 < splits.size(); ++i) {
    h.moment += integrator.integrate(splits[i], splits[i + 1]);
  }
  h.ybar = h.moment / PAHwall;
  h.error = integrator.error();
  if (samples != nullptr) {
    std::sort(samples->begin(), samples->end(),
              [](const ThrustSample& a, const ThrustSample& b) { return a.depth < b.depth; });
  }
  return h;
}
