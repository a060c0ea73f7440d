// The free-form message line: a blank, then the texts one after another,
// nothing between them and nothing around them.
#ifndef PAWEDGE_REPORT_FREE_FORM_H_
#define PAWEDGE_REPORT_FREE_FORM_H_

#include <span>
#include <string_view>

#include "report/record_sink.h"

// A free-form line holds at most this many characters, its leading blank
// included.
inline constexpr int kFreeFormLineWidth = 80;

// Writes the texts as free-form lines to sink. A text that does not fit in
// the rest of the line begins a new line, which again begins with a blank;
// a text longer than a whole line fills as many lines as it needs.
void writeFreeForm(RecordSink& sink, std::span<const std::string_view> texts);

#endif  // PAWEDGE_REPORT_FREE_FORM_H_
