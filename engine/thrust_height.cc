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

// A switch of the critical plane is located to this width in u at most
// (and YbarLimits::switchShare stops it sooner: far below what rounding
// leaves).
constexpr double kSwitchWidth = 1e-13;

struct Sample {
  double u;       // where in the interval being integrated
  double depth;
  double PAH;
  ExitPlace exit;  // where the critical plane sits: two samples with the
  PlaneAt at;      // same place lie on one smooth branch of PAH(s)
  int loadsShort;  // inside a piece: the load positions short of its exit
};

// A plane through a kink is one branch whichever piece's trial found it
// (the pieces on both sides of a kink reach it, and rounding picks one).
// Planes inside pieces are on one branch where they leave the same segment
// of the ground with the same loads on the wedge: a load's end or a line
// load splits a segment into pieces whose P differ.
bool sameBranch(const Sample& a, const Sample& b) {
  return a.at == b.at && (a.at.site != PlaneSite::kInterior ||
                          (a.exit == b.exit && a.loadsShort == b.loadsShort));
}

// How many load positions (ends of distributed loads, point loads) lie
// short of x: which of a segment's pieces a plane whose loads are decided
// at x lies in.
int loadPositionsShortOf(const WedgeFrame& f, double x) {
  int count = 0;
  for (std::size_t kind = 0; kind < kLoadKindCount; ++kind) {
    const LoadKindInfo& info = kLoadKindInfo[kind];
    for (const LoadValues& l : f.loads.byKind[kind]) {
      for (std::size_t i = 0; i < info.fieldCount; ++i) {
        if (info.fields[i].position && l[i] < x) ++count;
      }
    }
  }
  return count;
}

class Integrator {
 public:
  Integrator(const GeneralSection& s, double zc, double PAHwall,
             std::vector<ThrustSample>* samples, const YbarLimits& limits)
      : s_(s),
        zc_(zc),
        limits_(limits),
        tolerance_(limits.tolerance * std::fabs(PAHwall)),
        samples_(samples) {}

  Sample sample(double depth) {
    ++count_;
    remakeWedgeFrame(s_, depth, zc_, &frame_);
    const WedgeFrame& f = frame_;
    const ThrustMaximum m = prunedMaximumThrust(f);
    // The soil does not pull on the back: a top whose wedge needs no
    // support carries no soil thrust, only its water.
    const double soil = m.P > 0.0 ? m.P : 0.0;
    const double water = m.noWedge ? backWaterWithoutWedge(f) : f.wallWater;
    const double PAH =
        m.unbounded || std::isnan(m.P) ? NAN : thrustOnBack(f.forces, soil, water).horizontal;
    if (samples_ != nullptr) samples_->push_back({depth, PAH});
    const int loadsShort = m.at.site == PlaneSite::kInterior && !m.noWedge && !m.unbounded
                               ? loadPositionsShortOf(f, m.forces.reference)
                               : 0;
    return {0.0, depth, PAH, m.exit, m.at, loadsShort};
  }

  // The integral of PAH(s) over [from, to], a range on which PAH has no
  // kink known in advance. Its ends may be singular (PAH(s) can fall like
  // the root of the distance from the crack's depth), so the integral is
  // taken over u in [0, 1] with s = from + (to - from) u^2 (3 - 2u), whose
  // derivative vanishes at both ends.
  double integrate(double from, double to) {
    from_ = from;
    width_ = to - from;
    return integrateU(0.0, 1.0, nullptr, nullptr);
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

  // left and right, where not null, are samples at or just inside a and
  // b (the ends of a switch's bracket, or the middle of the interval split
  // in two), whose branches the interval starts and ends on: a branch
  // that holds only between one of them and the first node inside is
  // found too.
  double integrateU(double a, double b, const Sample* left, const Sample* right) {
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
    const bool splittable = b - a > limits_.narrowest && count_ <= limits_.sampleBudget;
    // Split where the critical plane moves to another branch, if it does:
    // the rules assume a smooth integrand.
    if (splittable) {
      const Sample* row[17];
      int n = 0;
      if (left != nullptr && left->u < nodes[0].u) row[n++] = left;
      for (const Sample& node : nodes) row[n++] = &node;
      if (right != nullptr && right->u > nodes[14].u) row[n++] = right;
      for (int i = 0; i + 1 < n; ++i) {
        if (!sameBranch(*row[i], *row[i + 1])) {
          const Sample* before = i > 0 && sameBranch(*row[i - 1], *row[i]) ? row[i - 1] : nullptr;
          const Sample* after =
              i + 2 < n && sameBranch(*row[i + 2], *row[i + 1]) ? row[i + 2] : nullptr;
          const Bracket around = locateSwitch(*row[i], *row[i + 1], before, after,
                                              limits_.switchShare * tolerance_ * width_ * (b - a));
          const double at = 0.5 * (around.a.u + around.b.u);
          if (at > a && at < b) {
            return integrateU(a, at, left, &around.a) + integrateU(at, b, &around.b, right);
          }
        }
      }
    }
    if (difference <= tolerance_ * width_ * (b - a) || !splittable) {
      error_ += difference;
      return kronrod;
    }
    return integrateU(a, c, left, &nodes[7]) + integrateU(c, b, &nodes[7], right);
  }

  // A switch between two samples: a on the branch before it, b after.
  struct Bracket {
    Sample a, b;
  };

  // Where the critical plane moves from a's branch to another, between
  // a and b: a bracket of the switch, to be split in its middle, narrowed
  // until it is kSwitchWidth wide or a kink of PAH(s)'s slope inside it,
  // J w^2 / 8 with J from the slopes of the last two samples on either
  // side (before a on a's branch, after b on b's, where there are such),
  // is within `allowed`, which is then added to the error. A switch to a
  // neighbouring branch, across which PAH(s) keeps its slope, takes a few
  // steps. Each step tries where the lines through those samples meet,
  // the kink to first order; when one side has moved twice running the
  // try goes as far again beyond, to close the bracket from the other
  // side, and a bracket that has not halved in three steps is halved.
  Bracket locateSwitch(Sample a, Sample b, const Sample* before, const Sample* after,
                       double allowed) {
    Sample previousA = before != nullptr ? *before : Sample{};
    Sample previousB = after != nullptr ? *after : Sample{};
    bool haveA = before != nullptr, haveB = after != nullptr;
    int run = 0;  // a moved this many times running (> 0), or b (< 0)
    int steps = 0;
    double checked = b.u - a.u;  // the width three steps ago
    while (b.u - a.u > kSwitchWidth) {
      const double mid = 0.5 * (a.u + b.u);
      double x = mid;
      if (haveA && haveB) {
        const double slopeA = (integrand(a) - integrand(previousA)) / (a.u - previousA.u);
        const double slopeB = (integrand(previousB) - integrand(b)) / (previousB.u - b.u);
        const double w = b.u - a.u;
        const double off = std::fabs(slopeA - slopeB) * w * w / 8.0;
        if (off <= allowed) {
          error_ += off;
          break;
        }
        x = (integrand(b) - integrand(a) + slopeA * a.u - slopeB * b.u) / (slopeA - slopeB);
        if (run >= 2) x += x - a.u;
        if (run <= -2) x -= b.u - x;
        if (!(x > a.u && x < b.u)) x = mid;
      }
      if (++steps % 3 == 0) {
        if (b.u - a.u > 0.5 * checked) x = mid;
        checked = b.u - a.u;
      }
      const Sample m = sampleU(x);
      if (sameBranch(m, a)) {
        previousA = a;
        haveA = true;
        a = m;
        run = run > 0 ? run + 1 : 1;
      } else {
        haveB = sameBranch(m, b);
        previousB = b;
        b = m;
        run = run < 0 ? run - 1 : -1;
      }
    }
    return {a, b};
  }

  const GeneralSection& s_;
  double zc_;
  YbarLimits limits_;
  double tolerance_;
  std::vector<ThrustSample>* samples_;
  WedgeFrame frame_;  // the last sample's, its storage reused by the next
  int count_ = 0;
  double error_ = 0.0;  // the sum of |Kronrod - Gauss| of the intervals taken
  double from_ = 0.0, width_ = 0.0;  // of the range being integrated
};

}  // namespace

double horizontalThrustOfTop(const GeneralSection& s, double zc, double depth) {
  return Integrator(s, zc, 0.0, nullptr, YbarLimits{}).sample(depth).PAH;
}

ThrustHeight thrustHeight(const GeneralSection& s, double zc, double PAHwall,
                          std::vector<ThrustSample>* samples, const YbarLimits& limits) {
  Integrator integrator(s, zc, PAHwall, samples, limits);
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

double thrustIntegral(const GeneralSection& s, double zc, double from, double to, double scale,
                      std::vector<ThrustSample>* samples, double* error) {
  Integrator integrator(s, zc, scale, samples, YbarLimits{});
  std::vector<double> splits = {from, to};
  for (const double at : {s.hasWater ? s.height - s.water.level : from, zc}) {
    if (at > from && at < to) splits.push_back(at);
  }
  std::sort(splits.begin(), splits.end());
  splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
  double integral = 0.0;
  for (std::size_t i = 0; i + 1 < splits.size(); ++i) {
    integral += integrator.integrate(splits[i], splits[i + 1]);
  }
  *error = integrator.error();
  return integral;
}
