#include "draw/text_measure_test_support.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "draw/cairo_pen.h"

namespace {

struct FreedAtExit {
  ~FreedAtExit() {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

}  // namespace

const TextMeasure& sheetTextMeasure() {
  // Destroyed in the reverse order: the measure's context before the caches.
  static FreedAtExit caches;
  static CairoTextMeasure measure;
  return measure.measure();
}
