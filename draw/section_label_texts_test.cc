#include "draw/section_label_texts.h"

#include <gtest/gtest.h>

namespace {

// The trial plane rises at PHI + THETA above the horizontal; the maximum-
// thrust wedge's line names its plane and its PAH.
TEST(SectionLabelTextsTest, PlaneAndMaximumThrustWedge) {
  EXPECT_EQ(planeLabel(30, 24.45), "plane at PHI + THETA = 54.45\u00b0 above horizontal");
  EXPECT_EQ(planeLabel(0, 12.5), "plane at PHI + THETA = 12.50\u00b0 above horizontal");
  EXPECT_EQ(maxPlaneLabel(54.18, 12.88052),
            "max-thrust wedge (dashed, 54.18\u00b0): PAH = 12.881 k/ft");
}

}  // namespace
