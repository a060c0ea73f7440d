#include "draw/section_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/sheet.h"
#include "draw/text_measure_test_support.h"
#include "draw/title_block.h"

namespace {

// Widths near those of the drawing's sans-serif face: 0.6 of the size per
// character (a UTF-8 lead byte), a little more in bold.
double approximateWidth(const std::string& text, double size, bool bold) {
  int characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters * size * (bold ? 0.66 : 0.6);
}

std::vector<PlacedLabel> labelsWith(const SectionLabels& l, LabelRole role) {
  std::vector<PlacedLabel> found;
  for (const PlacedLabel& p : l.labels) {
    if (p.role == role) found.push_back(p);
  }
  return found;
}

TEST(SectionLabelsTest, LabelsCrossNoLineNoArrowAndNoOtherLabel) {
  static const struct {
    const char* name;
    ProblemInput in;
  } cases[] = {
      {"case 1, rule 2", {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}},
      {"case 2, rule 3", {4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25}},
      {"case 1, rule 1", {4, 20, 22, 40, 42, 0.12, 30, 26.565, 0.25}},
      {"C and G coincide", {4, 20, 22, 0, 22, 0.12, 30, 26.565, 0.25}},
      {"G off the slope", {4, 20, 22, 10, 37, 0.12, 30, 26.565, 0.25}},
      {"PHI 0, no convergence", {4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Sheet sheet = buildSheet(c.in, "walls", 1, sheetTextMeasure());
    const SectionLabels labels = layoutSectionLabels(sheet, approximateWidth);
    const std::vector<Segment> lines = sectionLines(sheet);
    const SheetLayout& l = sheet.layout;
    const Point corner0 = l.section.toPage({l.sectionExtent.x0, l.sectionExtent.y1});
    const Point corner1 = l.section.toPage({l.sectionExtent.x1, l.sectionExtent.y0});
    const Rect axes{corner0.x, corner0.y, corner1.x - corner0.x, corner1.y - corner0.y};
    ASSERT_FALSE(labels.labels.empty());
    for (std::size_t i = 0; i < labels.labels.size(); ++i) {
      const PlacedLabel& p = labels.labels[i];
      SCOPED_TRACE(p.text);
      // Names of points may stand in the margin beside the wall.
      if (p.role != LabelRole::kPoint) {
        EXPECT_TRUE(boxInside(p.box, axes));
      }
      EXPECT_TRUE(boxInside(p.box, l.sectionPanel));
      for (const Segment& s : lines) EXPECT_FALSE(segmentMeetsBox(s, p.box));
      const auto ofThrust = [](const PlacedLabel& q) {
        return q.role == LabelRole::kThrust || q.role == LabelRole::kThrustTitle ||
               q.role == LabelRole::kMaxPlane;
      };
      for (std::size_t j = 0; j < i; ++j) {
        // The thrust's lines (the maximum-thrust wedge's among them) are
        // one block, set close.
        if (ofThrust(p) && ofThrust(labels.labels[j])) continue;
        EXPECT_FALSE(boxesOverlap(p.box, labels.labels[j].box)) << labels.labels[j].text;
      }
    }
    EXPECT_EQ(labelsWith(labels, LabelRole::kThrustTitle).size(), sheet.section.hasWedge ? 1u : 0u);
    EXPECT_EQ(labelsWith(labels, LabelRole::kPhi).size(), 1u);
  }
}

TEST(SectionLabelsTest, CoincidentCAndGShareOneName) {
  static const struct {
    double XG, YG;
    std::vector<std::string> names;
  } cases[] = {
      {10, 27, {"O", "C", "G"}},
      {0, 22, {"O", "C = G"}},
  };
  for (const auto& c : cases) {
    const Sheet sheet = buildSheet({4, 20, 22, c.XG, c.YG, 0.12, 30, 26.565, 0.25}, "w", 1, sheetTextMeasure());
    std::vector<std::string> names;
    for (const PlacedLabel& p : labelsWith(layoutSectionLabels(sheet, approximateWidth),
                                           LabelRole::kPoint)) {
      names.push_back(p.text);
    }
    EXPECT_EQ(names, c.names) << c.XG;
  }
}

TEST(SectionLabelsTest, PlaneIsLabelledWithItsAngleAboveTheHorizontal) {
  const Sheet sheet = buildSheet({4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, "w", 1, sheetTextMeasure());
  const auto plane = labelsWith(layoutSectionLabels(sheet, approximateWidth), LabelRole::kPlane);
  ASSERT_EQ(plane.size(), 1u);
  // The full text, or its short form where the full one finds no room.
  EXPECT_NE(plane[0].text.find("PHI + THETA = 54.45\u00b0"), std::string::npos) << plane[0].text;
}

TEST(SectionLabelsTest, TheMaximumThrustWedgeJoinsTheThrustsFigures) {
  const Sheet sheet = buildSheet({4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, "w", 1, sheetTextMeasure());
  const SectionLabels labels = layoutSectionLabels(sheet, approximateWidth);
  // In the block of the thrust's figures: the wedge's plane and PAH, then
  // the height at which its thrust acts.
  std::vector<PlacedLabel> max, figures;
  for (const PlacedLabel& p : labelsWith(labels, LabelRole::kMaxPlane)) {
    if (p.block > 0) max.push_back(p);
  }
  for (const PlacedLabel& p : labelsWith(labels, LabelRole::kThrust)) {
    if (p.block > 0) figures.push_back(p);
  }
  ASSERT_EQ(max.size(), 2u);
  // The bench's surcharge lifts it above YC/3.
  EXPECT_GT(sheet.analysis.maxThrust->ybar, 22.0 / 3 + 0.2);
  EXPECT_NE(max[1].text.find("\u0233 = " + formatValue(sheet.analysis.maxThrust->ybar, 2)),
            std::string::npos)
      << max[1].text;
  ASSERT_FALSE(figures.empty());
  // The lines under the thrust's last figure, inside the pale ground.
  for (const PlacedLabel& m : max) {
    EXPECT_NEAR(m.box.at.x, figures.back().box.at.x, 1e-9);
    EXPECT_GT(m.box.at.y, figures.back().box.at.y);
    EXPECT_LE(m.box.at.y, labels.thrustGround.y + labels.thrustGround.h);
  }
}

}  // namespace
