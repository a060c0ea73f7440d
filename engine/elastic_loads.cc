#include "engine/elastic_loads.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/general_section.h"
#include "engine/section_check.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Up to m = 0.4 a line or point load acts as if it stood at m = 0.4,
// with the coefficient fitted there.
constexpr double kNearM = 0.4;
constexpr double kNearA = kNearM * kNearM;

// The line load's and the point load's pressure, k n^p / (a + n^2)^e in
// units of Q/H (line) or Q/H^2 (point), by the load's m.
struct Fit {
  double k, a;
};

Fit lineFit(double m) {
  if (m <= kNearM) return {0.20, kNearA};
  return {1.28 * (m * m), m * m};
}

Fit pointFit(double m) {
  if (m <= kNearM) return {0.28, kNearA};
  return {1.77 * (m * m), m * m};
}

// The point load off the section: cos^2(1.1 psi), tan psi = offset / x.
double offsetFactor(double x, double offset) {
  const double c = std::cos(1.1 * std::atan2(offset, x));
  return c * c;
}

// The strip's c, times pi.
double stripFactor(const ElasticLoad& l) {
  const double q = l.values[StripKind::kQ];
  return l.factor == StripFactor::kRigid ? 2.0 * q : q;
}

// An edge of the strip at x seen from depth z: beta - sin beta cos 2 alpha
// is the difference of atan(x/z) - xz/(x^2 + z^2) between the far edge and
// the near one (beta = theta2 - theta1, 2 alpha = theta1 + theta2).
double stripEdge(double x, double z) {
  if (x == 0.0) return 0.0;
  if (std::isinf(x)) return kPi / 2;
  return std::atan2(x, z) - x * z / (x * x + z * z);
}

// t - atan t, without the cancellation of small t (the series to within
// a rounding where its next term t^19 / 19 is below 1e-16 t^3).
double tMinusAtan(double t) {
  if (t >= 0.1) return t - std::atan(t);
  const double t2 = t * t;
  double sum = 0.0;
  for (int k = 8; k >= 1; --k) {
    const double sign = k % 2 == 1 ? 1.0 : -1.0;
    sum = sign / (2 * k + 1) + t2 * sum;
  }
  return t * t2 * sum;
}

// The moment about the heel of one edge's term over the back:
// integral of (atan(x/z) - xz/(x^2 + z^2)) (H - z) dz from 0 to H
//   = H^2/2 atan(x/H) + x^2/2 (H/x - atan(H/x)).
double stripEdgeMoment(double x, double H) {
  if (x == 0.0) return 0.0;
  if (std::isinf(x)) return H * H * (kPi / 4);
  return 0.5 * (H * H) * std::atan(x / H) + 0.5 * (x * x) * tMinusAtan(H / x);
}

}  // namespace

const LoadKindInfo& elasticKindInfo(ElasticKind kind) {
  switch (kind) {
    case ElasticKind::kStrip:
      return StripKind::kInfo;
    case ElasticKind::kLine:
      return LineKind::kInfo;
    case ElasticKind::kPoint:
      break;
  }
  return PointKind::kInfo;
}

double elasticPressure(const ElasticLoad& l, double H, double z) {
  const double n = z / H;
  switch (l.kind) {
    case ElasticKind::kStrip: {
      const double x1 = l.values[StripKind::kFrom], x2 = l.values[StripKind::kTo];
      return stripFactor(l) / kPi * (stripEdge(x2, z) - stripEdge(x1, z));
    }
    case ElasticKind::kLine: {
      const Fit f = lineFit(l.values[LineKind::kX] / H);
      const double d = f.a + n * n;
      return f.k * (l.values[LineKind::kQ] / H) * n / (d * d);
    }
    case ElasticKind::kPoint: {
      const double x = l.values[PointKind::kX];
      const Fit f = pointFit(x / H);
      const double d = f.a + n * n;
      return f.k * (l.values[PointKind::kQ] / (H * H)) * (n * n) / (d * d * d) *
             offsetFactor(x, l.values[PointKind::kOffset]);
    }
  }
  return 0.0;
}

ElasticThrust elasticThrust(const ElasticLoad& l, double H) {
  ElasticThrust t;
  switch (l.kind) {
    case ElasticKind::kStrip: {
      const double x1 = l.values[StripKind::kFrom], x2 = l.values[StripKind::kTo];
      const double c = stripFactor(l) / kPi;
      t.P = c * H * (std::atan(x2 / H) - std::atan(x1 / H));
      t.M = c * (stripEdgeMoment(x2, H) - stripEdgeMoment(x1, H));
      break;
    }
    case ElasticKind::kLine: {
      // Over n from 0 to 1: the integral of n / (a + n^2)^2 is
      // 1 / (2 a (a + 1)), of n^2 / (a + n^2)^2 atan(1/sqrt a) / (2 sqrt a)
      // - 1 / (2 (a + 1)).
      const Fit f = lineFit(l.values[LineKind::kX] / H);
      const double Q = l.values[LineKind::kQ];
      const double r = std::sqrt(f.a);
      const double i1 = 1.0 / (2.0 * f.a * (f.a + 1.0));
      const double i2 = std::atan(1.0 / r) / (2.0 * r) - 1.0 / (2.0 * (f.a + 1.0));
      t.P = f.k * Q * i1;
      t.M = f.k * Q * H * (i1 - i2);
      break;
    }
    case ElasticKind::kPoint: {
      // Over n from 0 to 1: the integral of n^2 / (a + n^2)^3 is
      // (1 - a) / (8 a (a + 1)^2) + atan(1/sqrt a) / (8 a sqrt a), of
      // n^3 / (a + n^2)^3 1 / (4 a (a + 1)^2).
      const double x = l.values[PointKind::kX];
      const Fit f = pointFit(x / H);
      const double Q = l.values[PointKind::kQ] * offsetFactor(x, l.values[PointKind::kOffset]);
      const double r = std::sqrt(f.a), b = f.a + 1.0;
      const double i2 = (1.0 - f.a) / (8.0 * f.a * (b * b)) + std::atan(1.0 / r) / (8.0 * f.a * r);
      const double i3 = 1.0 / (4.0 * f.a * (b * b));
      t.P = f.k * (Q / H) * i2;
      t.M = f.k * Q * (i2 - i3);
      break;
    }
  }
  return t;
}

ElasticThrust elasticThrust(const std::vector<ElasticLoad>& loads, double H) {
  ElasticThrust sum;
  for (const ElasticLoad& l : loads) {
    const ElasticThrust t = elasticThrust(l, H);
    sum.P += t.P;
    sum.M += t.M;
  }
  return sum;
}

Status checkElasticLoads(const GeneralSection& s) {
  for (const ElasticLoad& l : s.elasticLoads) {
    const LoadKindInfo& kind = elasticKindInfo(l.kind);
    const std::string field = std::string(kind.name) + "[" + std::to_string(l.number) + "].";
    if (Status st = checkLoad(kind, l.values, field); !st.ok()) return st;
    for (std::size_t i = 0; i < kind.fieldCount; ++i) {
      if (kind.fields[i].position && !(l.values[i] >= 0.0)) {
        return Status::Failure(field + kind.fields[i].key,
                               "must be at least 0 for an elastic load, which lies behind the "
                               "top of the back (it is " +
                                   sectionNumber(l.values[i]) + ")");
      }
    }
    if (s.pressure == EarthPressure::kPassive) {
      return Status::Failure(field + "model",
                             "an elastic load pushes on the wall: it has no place in a "
                             "passive wall's resistance");
    }
    if (s.batterDeg != 0.0) {
      return Status::Failure("batter", "must be 0 with an elastic load, whose pressure is on a "
                                       "vertical back (it is " +
                                           sectionNumber(s.batterDeg) + ")");
    }
  }
  return Status();
}
