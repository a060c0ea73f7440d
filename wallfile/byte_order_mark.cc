/*
 * Drops one leading UTF-8 byte-order mark from a view; any other view comes back unchanged.
 */
#include "wallfile/byte_order_mark.h"

std::string_view withoutByteOrderMark(std::string_view start) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  // substr clamps at the view's end, so a view shorter than three bytes never matches.
  if (start.substr(0, kMark.size()) == kMark) start.remove_prefix(kMark.size());
  return start;
}
