#include "engine/log_spiral.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <numbers>

#include "engine/angles.h"

namespace {

using Complex = std::complex<double>;
using Point = PlanePoint<double>;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// DELTA within this of DELTA_R (degrees) is the Rankine thrust itself.
constexpr double kRankineDeltaTolerance = 1e-9;
// Ground points off the first segment's line by more than this fraction of
// their distances from T end the plane.
constexpr double kCollinearTolerance = 1e-12;
constexpr int kSweepSamples = 64;
constexpr double kSweepTolerance = 1e-12;  // of THETA
constexpr int kGoldenStepLimit = 200;      // far past 1e-12 of any bracket
constexpr int kSurfaceArcPoints = 32;

// 24-point Gauss-Legendre on [-1, 1]: the nodes +-x, each with weight w.
constexpr struct {
  double x, w;
} kGaussLegendre24[] = {
    {0.99518721999702136018, 0.012341229799987199547},
    {0.9747285559713094982, 0.028531388628933663181},
    {0.93827455200273275852, 0.044277438817419806169},
    {0.88641552700440103421, 0.059298584915436780746},
    {0.82000198597390292195, 0.073346481411080305734},
    {0.74012419157855436424, 0.086190161531953275917},
    {0.64809365193697556925, 0.09761865210411388827},
    {0.54542147138883953566, 0.10744427011596563478},
    {0.43379350762604513849, 0.11550566805372560135},
    {0.31504267969616337439, 0.1216704729278033912},
    {0.19111886747361630916, 0.12583745634682829612},
    {0.064056892862605626085, 0.12793819534675215697},
};

double cross(Complex a, Complex b) { return a.real() * b.imag() - a.imag() * b.real(); }
Point toPoint(Complex c) { return {c.real(), c.imag()}; }

// The ground from T along one plane: its slope and the x where the plane
// ends (+inf when it runs on for ever).
struct GroundPlane {
  double tanBeta;
  double endX;
};

GroundPlane firstGroundPlane(const GeneralSection& s, double topX) {
  if (s.ground.empty()) return {0.0, kInf};
  const double dx = s.ground[0].x - topX;
  const double dy = s.ground[0].y - s.height;
  double endX = s.ground[0].x;
  std::size_t i = 1;
  for (; i < s.ground.size(); ++i) {
    const double ex = s.ground[i].x - topX;
    const double ey = s.ground[i].y - s.height;
    if (std::fabs(dx * ey - dy * ex) >
        kCollinearTolerance * std::hypot(dx, dy) * std::hypot(ex, ey)) {
      break;
    }
    endX = s.ground[i].x;
  }
  // Past the last point the ground is level: the plane goes on only if it is.
  if (i == s.ground.size() && dy == 0.0) endX = kInf;
  return {dy / dx, endX};
}

// What every pole position shares: the Rankine zone's stress and slip
// lines, the back and the thrust's line on it.
struct SpiralFrame {
  double H, gamma;
  double tanPhi;
  double Sxx, Sxy;  // S's first column: the stress on a vertical per gamma z
  GroundPlane ground;
  Complex T;
  Complex d, e;  // the slip lines' directions through T and up to the ground
  Complex tau;   // conj(d) (T - B)
  Complex thrust;  // P's direction on the soil
  Complex thrustAt;
  double thetaMax;

  double groundY(double x) const { return H + ground.tanBeta * (x - T.real()); }
};

// One pole position, THETA.
struct SpiralTrial {
  bool admissible = false;
  double P = kInf;
  Complex C;
  double inverseRc = 0.0;  // 1 / r_C, 0 for the plane
  double h = 0.0;          // F C
};

// The arc relative to C at phi in [-THETA, 0], times 1/r_C: d (exp(z phi) - 1)
// written without cancellation.
Complex arcOffset(const SpiralFrame& f, double phi) {
  const double half = std::sin(phi / 2);
  const Complex turn(std::cos(phi), std::sin(phi));
  const Complex turnLessOne(-2 * half * half, std::sin(phi));
  return f.d * (std::expm1(phi * f.tanPhi) * turn + turnLessOne);
}

SpiralTrial trial(const SpiralFrame& f, double theta) {
  SpiralTrial t;
  const double k = f.tanPhi;
  const double half = std::sin(theta / 2);
  const Complex q(2 * half * half - std::expm1(-k * theta) * std::cos(theta),
                  std::exp(-k * theta) * std::sin(theta));
  t.inverseRc = q.imag() / f.tau.imag();
  // Re q / Im q -> tan PHI as THETA -> 0.
  const double c = theta > 0 ? q.real() / t.inverseRc - f.tau.real()
                             : k * f.tau.imag() - f.tau.real();
  if (!(c > 0)) return t;
  t.C = f.T + c * f.d;
  const Complex F(t.C.real(), f.groundY(t.C.real()));
  t.h = F.imag() - t.C.imag();
  if (!(t.h > 0)) return t;

  // Area and moment about C's vertical of the soil, as a fan from C: the
  // triangles C F T and C T B, and the arc from B back to C.
  double area = 0.0, moment = 0.0;
  const auto triangle = [&](Complex a, Complex b) {
    const double A = cross(a - t.C, b - t.C) / 2;
    area += A;
    moment += A * ((a - t.C).real() + (b - t.C).real()) / 3;
  };
  triangle(F, f.T);
  triangle(f.T, Complex(0.0, 0.0));
  if (theta > 0) {
    const Complex z(k, 1.0);
    const double halfSweep = theta / 2;
    for (const auto& node : kGaussLegendre24) {
      for (const double x : {-node.x, node.x}) {
        const double phi = -halfSweep + halfSweep * x;
        const Complex rho = arcOffset(f, phi) / t.inverseRc;
        const Complex along = f.d * z * std::exp(Complex(k * phi, phi)) / t.inverseRc;
        const double fan = node.w * halfSweep * cross(rho, along);
        area += fan / 2;
        moment += fan * rho.real() / 3;
      }
    }
  }

  // Moments about O over r_C: (1/r_C) sum (X - C) x F + d x sum F = 0.
  const Complex W(0.0, -f.gamma * area);
  const double weightMoment = -f.gamma * moment;
  const double thrustScale = f.gamma * t.h * t.h / 2;
  const Complex R(-thrustScale * f.Sxx, -thrustScale * f.Sxy);
  const double rankineMoment = -(t.h / 3) * R.real();
  const double perP = t.inverseRc * cross(f.thrustAt - t.C, f.thrust) + cross(f.d, f.thrust);
  if (!(perP > 0)) return t;  // the wall would not drive the rotation
  const double rest = t.inverseRc * (weightMoment + rankineMoment) + cross(f.d, W + R);
  t.P = -rest / perP;
  t.admissible = true;
  return t;
}

// The least of a function over [a, b] by golden section, to kSweepTolerance of b.
template <class Fn>
double goldenMinimum(const Fn& fn, double a, double b) {
  const double g = (std::sqrt(5.0) - 1) / 2;
  double x1 = b - g * (b - a), x2 = a + g * (b - a);
  double f1 = fn(x1), f2 = fn(x2);
  for (int i = 0; i < kGoldenStepLimit && b - a > kSweepTolerance * b; ++i) {
    if (f1 <= f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - g * (b - a);
      f1 = fn(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + g * (b - a);
      f2 = fn(x2);
    }
  }
  return f1 <= f2 ? x1 : x2;
}

LogSpiralPassive notDefined(SpiralVerdict why) {
  LogSpiralPassive r;
  r.verdict = why;
  r.P = r.KP = r.ybar = r.sweepDeg = kNaN;
  r.pole = {kNaN, kNaN};
  return r;
}

SpiralVerdict sectionVerdict(const GeneralSection& s) {
  bool loads = s.surcharge != 0.0;
  for (const auto& kind : s.loads) loads = loads || !kind.empty();
  if (s.cohesion != 0.0 || s.adhesion != 0.0 ||
      (s.crack == CrackRule::kDepth && s.crackDepth != 0.0)) {
    return SpiralVerdict::kCohesion;
  }
  if (s.hasWater) return SpiralVerdict::kWater;
  if (loads) return SpiralVerdict::kSurfaceLoad;
  if (s.kh != 0.0 || s.kv != 0.0) return SpiralVerdict::kSeismic;
  if (!(s.phiDeg > 0)) return SpiralVerdict::kNoFriction;
  if (std::fabs(s.deltaDeg) > s.phiDeg) return SpiralVerdict::kWallFriction;
  return SpiralVerdict::kDefined;
}

}  // namespace

LogSpiralPassive logSpiralPassive(const GeneralSection& s) {
  if (SpiralVerdict v = sectionVerdict(s); v != SpiralVerdict::kDefined) return notDefined(v);

  SpiralFrame f;
  f.H = s.height;
  f.gamma = s.gamma;
  f.tanPhi = std::tan(radians(s.phiDeg));
  f.T = Complex(topOfBackX(s), s.height);
  f.ground = firstGroundPlane(s, f.T.real());
  const double beta = std::atan(f.ground.tanBeta);
  const double phi = radians(s.phiDeg);
  const double cosBeta = std::cos(beta), sinBeta = std::sin(beta), cosPhi = std::cos(phi);
  const double reach = cosBeta * cosBeta - cosPhi * cosPhi;
  if (!(reach > 0)) return notDefined(SpiralVerdict::kSlope);
  const double root = std::sqrt(reach);
  const double conjugate = (cosBeta + root) / (cosBeta - root);  // K'
  f.Sxx = conjugate * cosBeta * cosBeta;
  f.Sxy = conjugate * cosBeta * sinBeta;
  const double Syy = 1 + conjugate * sinBeta * sinBeta;
  const double psi1 = std::atan2(2 * f.Sxy, f.Sxx - Syy) / 2;
  const double slip = std::numbers::pi / 4 - phi / 2;
  f.d = std::polar(1.0, psi1 - slip);
  f.e = std::polar(1.0, psi1 + slip);
  f.tau = std::conj(f.d) * f.T;
  const double omega = radians(s.batterDeg);
  f.thrust = std::polar(1.0, omega - radians(s.deltaDeg));
  f.thrustAt = f.T / 3.0;
  f.thetaMax = std::min(psi1 + 3 * std::numbers::pi / 4 - phi / 2 - omega, std::numbers::pi);
  // d must enter the soil below the ground, e leave it above, T lie on
  // the pole's side of the heel.
  const Complex groundDir(1.0, f.ground.tanBeta);
  if (!(cross(groundDir, f.d) < 0 && cross(groundDir, f.e) > 0 && f.tau.imag() > 0 &&
        f.thetaMax > 0)) {
    return notDefined(SpiralVerdict::kSlope);
  }

  // DELTA_R: the Rankine traction S n on the back, its part down the back
  // over its part along n.
  const Complex n = std::polar(1.0, omega);
  const Complex traction(f.Sxx * n.real() + f.Sxy * n.imag(), f.Sxy * n.real() + Syy * n.imag());
  const Complex down(std::sin(omega), -std::cos(omega));
  const double deltaR = degrees(std::atan2(traction.real() * down.real() + traction.imag() * down.imag(),
                                           traction.real() * n.real() + traction.imag() * n.imag()));
  if (s.deltaDeg < deltaR - kRankineDeltaTolerance) return notDefined(SpiralVerdict::kPlanarGoverns);

  double theta = 0.0;
  if (s.deltaDeg > deltaR + kRankineDeltaTolerance) {
    const double step = f.thetaMax / kSweepSamples;
    int best = -1;
    double bestP = kInf;
    for (int i = 0; i < kSweepSamples; ++i) {
      const double P = trial(f, i * step).P;
      if (P < bestP) bestP = P, best = i;
    }
    if (best < 0) return notDefined(SpiralVerdict::kSlope);
    const double a = best == 0 ? 0.0 : (best - 1) * step;
    const double b = std::min((best + 1) * step, f.thetaMax);
    const double refined = goldenMinimum([&](double x) { return trial(f, x).P; }, a, b);
    theta = trial(f, refined).P <= bestP ? refined : best * step;
  }
  const SpiralTrial t = trial(f, theta);
  if (!t.admissible) return notDefined(SpiralVerdict::kSlope);

  // D: along e from C up to the ground.
  const Complex D = t.C + t.h / cross(groundDir, f.e) * f.e;
  if (D.real() > f.ground.endX) return notDefined(SpiralVerdict::kGround);

  LogSpiralPassive r;
  r.P = t.P;
  r.KP = t.P / (s.gamma * s.height * s.height / 2);
  r.ybar = s.height / 3;
  r.sweepDeg = degrees(theta);
  r.surface.push_back({0.0, 0.0});
  if (theta > 0) {
    r.pole = toPoint(t.C - f.d / t.inverseRc);
    for (int j = 1; j <= kSurfaceArcPoints; ++j) {
      const double phiJ = -theta + theta * j / kSurfaceArcPoints;
      r.surface.push_back(toPoint(t.C + arcOffset(f, phiJ) / t.inverseRc));
    }
  } else {
    r.pole = {kInf, kInf};
    r.surface.push_back(toPoint(t.C));
  }
  r.surface.push_back(toPoint(D));
  return r;
}
