// File names in pawedge's diagnostics come from the user's answers and the
// environment; written as they are, a control sequence among their bytes
// would act on the user's terminal. (The companions escape more: see
// terminal_text.h.)
#ifndef PAWEDGE_TEXT_ESCAPE_CONTROL_BYTES_H_
#define PAWEDGE_TEXT_ESCAPE_CONTROL_BYTES_H_

#include <string>
#include <string_view>

// `name` with each byte below 0x20 and the byte 0x7F written as a backslash
// and three octal digits ("\033"). A backslash stays as it is, and so do
// bytes from 0x80 up, which belong to names in UTF-8 and other encodings.
std::string escapeControlBytes(std::string_view name);

#endif  // PAWEDGE_TEXT_ESCAPE_CONTROL_BYTES_H_
