/*
 * Packs the texts into records of at most kFreeFormLineWidth characters in one reused buffer whose
 * first byte stays the leading blank, handing each finished line to the sink before the next one
 * starts.
 */
#include "report/free_form.h"

#include <cstring>

void writeFreeForm(RecordSink& sink, std::span<const std::string_view> texts) {
  char line[kFreeFormLineWidth];
  line[0] = ' ';
  std::size_t length = 1;
  for (std::string_view text : texts) {
    // The length > 1 test means a line holding only its blank is never flushed here, so a too-long
    // text at a fresh line goes straight to the cutting loop.
    if (length > 1 && length + text.size() > kFreeFormLineWidth) {
      sink.writeRecord({line, length});
      length = 1;
    }
    // Only a text longer than a whole line is cut here.
    while (length + text.size() > kFreeFormLineWidth) {
      const std::size_t piece = kFreeFormLineWidth - length;
      std::memcpy(line + length, text.data(), piece);
      sink.writeRecord({line, kFreeFormLineWidth});
      text.remove_prefix(piece);
      length = 1;
    }
    std::memcpy(line + length, text.data(), text.size());
    length += text.size();
  }
  // The last line is always written, so no texts at all still gives the one record " ".
  sink.writeRecord({line, length});
}
