// pawedge-solve's reader and engine on arbitrary bytes taken as a TOML
// file: no crash, no undefined behaviour, and every finite maximum
// satisfies the force polygon of the trial it was computed from, checked
// by summing the forces on the wedge in x and y (a route of its own, not
// the engine's projected equation): their sum, less the plane's reaction,
// must lie along that reaction.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/thrust_maximum.h"
#include "engine/wall_solution.h"
#include "wallfile/wall_file.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// Walls solved per input, so that each input stays quick.
constexpr int kWallsPerInput = 3;

// The ground's height at x: T, the ground points, level beyond the last.
double groundAt(const GeneralSection& s, double x) {
  double ax = -(s.height * std::tan(s.batterDeg * kDeg)), ay = s.height;
  for (const GroundPoint& p : s.ground) {
    if (x <= p.x) return ay + (x - ax) * ((p.y - ay) / (p.x - ax));
    ax = p.x;
    ay = p.y;
  }
  return ay;
}

// The wedge at the full height: with layers, the last layer's strength on
// the layers' weights.
void checkForcePolygon(const GeneralSection& wall) {
  if (wall.pressure == EarthPressure::kAtRest) return;  // no wedge
  const bool layered = !wall.layers.empty();
  const GeneralSection s = layered ? layerSection(wall, wall.layers.size() - 1) : wall;
  const double zc = layered ? layerCrackDepth(wall, wall.layers.size() - 1) : sectionCrackDepth(s);
  // A passive wedge is pushed up: the reaction, the wall's friction,
  // cohesion, adhesion and kh turn.
  const double motion = s.pressure == EarthPressure::kPassive ? -1.0 : 1.0;
  const WedgeFrame f = makeWedgeFrame(s, s.height, zc);
  const ThrustMaximum m = maximumThrust(f, nullptr);
  if (m.unbounded || m.noWedge || !std::isfinite(m.P)) return;
  const TrialForces<double>& t = m.forces;
  // The plane's direction, from the exit where there is one.
  const double length = std::hypot(t.exit.x, t.exit.y);
  const double c = length > 0 ? t.exit.x / length : std::cos(m.rhoDeg * kDeg);
  const double sn = length > 0 ? t.exit.y / length : std::sin(m.rhoDeg * kDeg);
  const double o = s.batterDeg * kDeg, od = (s.batterDeg + motion * s.deltaDeg) * kDeg;
  const double phi = motion * s.phiDeg;
  const double loadH = s.loadInertia ? s.kh * t.Q : 0.0;
  const double loadV = s.loadInertia ? (1 - s.kv) * t.Q : t.Q;
  // Adhesion holds the wedge back only on planes steeper than PHI + OMEGA
  // (-PHI + OMEGA for a passive wedge).
  const double steeper = sn * std::cos((phi + s.batterDeg) * kDeg) -
                         c * std::sin((phi + s.batterDeg) * kDeg);
  const double adhesion = steeper > 0 ? motion * s.adhesion * f.wallLength : 0.0;
  // The crack's water from the crack's own length, the ground over the
  // exit less the exit's height.
  const double crack = groundAt(s, t.exit.x) - t.exit.y;
  const double crackWater =
      s.hasWater && s.water.crackFilled ? 0.5 * s.water.gammaW * crack * crack : 0.0;
  const double forces[][2] = {
      {m.P * std::cos(od), m.P * std::sin(od)},                  // the back's thrust
      {-motion * (s.kh * t.W + loadH), -(1 - s.kv) * t.W - loadV},      // weight and loads
      {motion * s.cohesion * t.L * c, motion * s.cohesion * t.L * sn},       // cohesion, against the motion
      {-t.U * sn, t.U * c},                                        // pore force, normal
      {-adhesion * std::sin(o), adhesion * std::cos(o)},
      {f.wallWater * std::cos(o), f.wallWater * std::sin(o)},      // water on the back
      {-crackWater, 0.0},                                          // water in the crack
  };
  double x = 0, y = 0, scale = 0;
  for (const auto& v : forces) {
    x += v[0];
    y += v[1];
    scale += std::fabs(v[0]) + std::fabs(v[1]);
  }
  // The reaction lies along (-sin(RHO - PHI), cos(RHO - PHI)).
  const double sp = std::sin(phi * kDeg), cp = std::cos(phi * kDeg);
  const double along = x * (c * cp + sn * sp) + y * (sn * cp - c * sp);
  if (!(std::fabs(along) <= 1e-8 * scale + 1e-300)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string units;
  Status failure;
  int walls = 0;
  readWallText(
      text, "fuzz.toml", &units,
      [&](const WallInput& w, Status*) {
        if (++walls > kWallsPerInput) return false;
        const WallSolution solution = solveWall(w.section, nullptr);
        static_cast<void>(solution);
        checkForcePolygon(w.section);
        return true;
      },
      &failure);
  return 0;
}
