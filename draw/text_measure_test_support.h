// The text widths the tests lay sheets out with: cairo's, for the
// drawing's own font, as the tool measures them.
#ifndef PAWEDGE_DRAW_TEXT_MEASURE_TEST_SUPPORT_H_
#define PAWEDGE_DRAW_TEXT_MEASURE_TEST_SUPPORT_H_

#include "draw/placed_label.h"

// Lives until the test program ends; then cairo's and fontconfig's caches
// are freed, as the tool frees them, so that a leak check counts none.
const TextMeasure& sheetTextMeasure();

#endif  // PAWEDGE_DRAW_TEXT_MEASURE_TEST_SUPPORT_H_
