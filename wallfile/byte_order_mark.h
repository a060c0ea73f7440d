// The byte-order mark some editors write at the start of a UTF-8 file
// (U+FEFF, bytes EF BB BF). In UTF-8 it says nothing, and TOML allows no
// character beyond ASCII outside strings and comments, so a file of walls
// is read from after it.
#ifndef PAWEDGE_WALLFILE_BYTE_ORDER_MARK_H_
#define PAWEDGE_WALLFILE_BYTE_ORDER_MARK_H_

#include <string_view>

// The start of a file without its byte-order mark, if it has one.
std::string_view withoutByteOrderMark(std::string_view start);

#endif  // PAWEDGE_WALLFILE_BYTE_ORDER_MARK_H_
