/*
 * Measures UTF-8 text by grapheme clusters with utf8proc. graphemeLength finds where the first
 * cluster ends, graphemeWidth gives one cluster's terminal columns, and displayWidth sums them
 * over the text. wholeGraphemesOfCut keeps the text up to lengthBeforeCutSequence, repaired, and
 * then drops its last cluster.
 */
#include "text/grapheme_clusters.h"

#include <utf8proc.h>

#include <algorithm>

#include "text/utf8_repair.h"

namespace {

constexpr utf8proc_int32_t kEmojiPresentation = 0xFE0F;

bool isRegionalIndicator(utf8proc_int32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The code point at the start of valid UTF-8 text and its byte length.
utf8proc_int32_t firstCodePoint(std::string_view utf8, std::size_t* length) {
  utf8proc_int32_t c = 0;
  const utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                              static_cast<utf8proc_ssize_t>(utf8.size()), &c);
  // Valid text has no bad sequence; were one there, it is taken as a byte
  // of its own, so that every walk over the text moves on.
  *length = n > 0 ? static_cast<std::size_t>(n) : 1;
  return n > 0 ? c : 0xFFFD;
}

}  // namespace

std::size_t graphemeLength(std::string_view utf8) {
  if (utf8.empty()) return 0;
  utf8proc_int32_t state = 0;
  std::size_t length;
  utf8proc_int32_t previous = firstCodePoint(utf8, &length);
  while (length < utf8.size()) {
    std::size_t next;
    const utf8proc_int32_t c = firstCodePoint(utf8.substr(length), &next);
    // state carries the break rules that span more than two code points, such as regional
    // indicator pairs; it starts at 0 for each call.
    if (utf8proc_grapheme_break_stateful(previous, c, &state)) break;
    previous = c;
    length += next;
  }
  return length;
}

std::size_t graphemeWidth(std::string_view cluster) {
  std::size_t width = 0, regionalIndicators = 0;
  for (std::size_t i = 0; i < cluster.size();) {
    std::size_t length;
    const utf8proc_int32_t c = firstCodePoint(cluster.substr(i), &length);
    // The widest code point sets the width, with negative widths clamped to 0; "e" with a
    // combining acute gives 1.
    width = std::max(width, static_cast<std::size_t>(std::max(utf8proc_charwidth(c), 0)));
    // U+FE0F after a base asks for emoji presentation, two columns.
    if (c == kEmojiPresentation && i > 0) width = 2;
    regionalIndicators += isRegionalIndicator(c);
    i += length;
  }
  // A pair of regional indicators, a flag, is two columns whatever each one's own width.
  return regionalIndicators == 2 ? 2 : width;
}

std::size_t displayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = graphemeLength(utf8.substr(i));
    width += graphemeWidth(utf8.substr(i, length));
    i += length;
  }
  return width;
}

std::string wholeGraphemesOfCut(std::string_view bytes) {
  const std::string text = repairUtf8(bytes.substr(0, lengthBeforeCutSequence(bytes)));
  std::size_t lastStart = 0;
  for (std::size_t i = 0; i < text.size(); i += graphemeLength(std::string_view(text).substr(i))) {
    lastStart = i;
  }
  // The last cluster is dropped even when whole, as the cut may have fallen inside it; "ab" gives
  // "a".
  return text.substr(0, lastStart);
}
