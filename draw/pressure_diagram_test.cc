#include "draw/pressure_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/text_measure_test_support.h"
#include "draw/wall_sheet.h"
#include "wallfile/wall_file.h"
#include "status/user_message.h"

namespace {

// The area of a polygon and the height of its centroid, by the shoelace
// formula: nothing of the diagram's own arithmetic.
struct Shape {
  double area, centroidY;
};
Shape shapeOf(const std::vector<Point>& p) {
  double twice = 0, my = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    const double cross = a.x * b.y - b.x * a.y;
    twice += cross;
    my += cross * (a.y + b.y);
  }
  return {0.5 * twice, my / (3 * twice)};
}

double relative(double actual, double expected) {
  return std::fabs(actual - expected) / std::fabs(expected);
}

TEST(PressureDiagramTest, DrawnAreaIsPahAndDrawnCentroidIsYbarOnEveryExampleWall) {
  // The polygon the sheet draws beside the wall, in the section's units:
  // its area over the drawing's scale is PAH, its centroid's height YBAR.
  const std::string path = std::string(std::getenv("PAWEDGE_SOURCE")) + "/examples/solve-walls.toml";
  WallFile file(path);
  std::string units;
    Status failure;
  int drawn = 0;
  const auto check = [&](const WallInput& wall, Status*) {
    const WallSheet sheet = buildWallSheet(wall, units, "solve-walls", 1, sheetTextMeasure());
    SCOPED_TRACE(wall.title);
    if (sheet.solution.unbounded) {
      EXPECT_TRUE(sheet.section.pressureOutline.empty());
      return true;
    }
    const WallSection& s = sheet.section;
    EXPECT_GT(s.pressure.steps.size(), 5u);
    const Shape shape = shapeOf(s.pressureOutline);
    // Drawn to the left of its base, the outline runs counter-clockwise.
    EXPECT_LT(relative(shape.area / s.pressureScale, sheet.solution.PAH), 1e-3)
        << shape.area / s.pressureScale << " against PAH " << sheet.solution.PAH;
    EXPECT_LT(relative(shape.centroidY, sheet.solution.ybar), 1e-3)
        << shape.centroidY << " against ybar " << sheet.solution.ybar;
    EXPECT_EQ(s.ybarMark.y, sheet.solution.ybar);
    ++drawn;
    return true;
  };
  ASSERT_TRUE(file.read(&units, check, &failure)) << userMessage(failure);
  EXPECT_GE(drawn, 4);
}

// Without a wedge the diagram is drawn all the same: at rest from the
// engine's exact samples (linear pieces about the water table), and where
// the log spiral governs a passive wall as its triangle, with the resultant
// at a third of the height.
TEST(PressureDiagramTest, DrawnAreaIsPahAndDrawnCentroidIsYbarWithoutAWedge) {
  static const struct {
    const char* name;
    EarthPressure pressure;
    double delta, water, surcharge;
  } cases[] = {
      {"at rest, water and surcharge", EarthPressure::kAtRest, 0, 2, 10},
      {"at rest, dry", EarthPressure::kAtRest, 0, 0, 0},
      {"passive, log spiral", EarthPressure::kPassive, 20, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WallInput in;
    GeneralSection& g = in.section;
    g.pressure = c.pressure;
    g.height = 5;
    g.gamma = 18;
    g.phiDeg = 33;
    g.deltaDeg = c.delta;
    g.surcharge = c.surcharge;
    if (c.water > 0) {
      g.hasWater = true;
      g.water = {c.water, 20, 9.81, false};
    }
    const WallSheet sheet = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure());
    ASSERT_FALSE(sheet.section.hasWedge);
    ASSERT_EQ(sheet.solution.logSpiralGoverns, c.pressure == EarthPressure::kPassive);
    const WallSection& s = sheet.section;
    const Shape shape = shapeOf(s.pressureOutline);
    EXPECT_LT(relative(shape.area / s.pressureScale, sheet.solution.PAH), 1e-3);
    EXPECT_LT(relative(shape.centroidY, sheet.solution.ybar), 1e-3);
    EXPECT_EQ(s.ybarMark.y, sheet.solution.ybar);
  }
}

TEST(PressureDiagramTest, StepsFromSamples) {
  // PAH(s) = s^2 on a back of height 4, sampled at a few depths: the
  // steps run from 0 to H without a gap, are at most H / 240 deep and add
  // up to PAH(H); at the samples the cubic passes through PAH itself.
  const std::vector<ThrustSample> samples = {{1, 1}, {1.005, 1.01}, {2, 4}, {3, 9}, {3.999, 15.992}};
  const PressureDiagram d = pressureDiagram(samples, 4, 16);
  ASSERT_GE(d.steps.size(), 240u);
  EXPECT_EQ(d.steps.front().top, 0);
  EXPECT_EQ(d.steps.back().bottom, 4);
  double area = 0;
  for (std::size_t i = 0; i < d.steps.size(); ++i) {
    const PressureStep& s = d.steps[i];
    if (i > 0) {
      EXPECT_EQ(s.top, d.steps[i - 1].bottom);
    }
    EXPECT_LE(s.bottom - s.top, 4.0 / 240 + 1e-12);
    area += s.p * (s.bottom - s.top);
    if (s.bottom == 2 || s.bottom == 3) {
      EXPECT_NEAR(area, s.bottom * s.bottom, 1e-12);
    }
  }
  EXPECT_NEAR(area, 16, 1e-12);
  EXPECT_TRUE(pressureDiagram({{1, 1}, {2, NAN}}, 4, 16).steps.empty());
  EXPECT_TRUE(pressureDiagram(samples, 4, NAN).steps.empty());
}

}  // namespace
