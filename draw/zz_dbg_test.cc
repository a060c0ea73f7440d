/*
 * Builds a wall sheet from a section with a huge height and unit weight, prints its warnings and
 * thrust, and expects its PDF drawing to be written.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "draw/drawing_file.h"
#include "draw/text_measure_test_support.h"
#include "draw/wall_sheet.h"
TEST(Dbg, NonFinite) {
  WallInput in;
  GeneralSection& s = in.section;
  s.height = 1e100; s.gamma = 1e300; s.phiDeg = 30; s.deltaDeg = 0;
  WallSheet w = buildWallSheet(in, "ft-kip", "nf", 1, sheetTextMeasure());
  for (auto& x : w.warnings) std::cout << "W: " << x << "\n";
  std::cout << w.solution.P << " " << w.solution.ybar << " unb " << w.solution.unbounded << "\n";
  Status st;
  EXPECT_TRUE(writeDrawing(w, DrawingFormat::kPdf, "/tmp/dw/nf.pdf", &st));
}
