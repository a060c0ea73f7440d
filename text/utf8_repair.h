// Bytes from input files and command lines made into text that a UTF-8
// reader (a terminal, a JSON parser) takes whole.
#ifndef PAWEDGE_TEXT_UTF8_REPAIR_H_
#define PAWEDGE_TEXT_UTF8_REPAIR_H_

#include <string>
#include <string_view>

// U+FFFD REPLACEMENT CHARACTER in UTF-8: what stands for a byte or a
// character that cannot be shown.
inline constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// `bytes` with each byte that is not part of a well-formed UTF-8 sequence
// (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF) replaced by U+FFFD, one for each
// such byte. Valid text comes back unchanged.
std::string repairUtf8(std::string_view bytes);

// The number of code points of valid UTF-8 text: its width in a terminal
// for the scripts a title is written in.
std::size_t codePointCount(std::string_view utf8);

#endif  // PAWEDGE_TEXT_UTF8_REPAIR_H_
