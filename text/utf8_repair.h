// Bytes from input files and command lines made into text that a UTF-8
// reader (a terminal, a JSON parser) takes whole.
#ifndef PAWEDGE_TEXT_UTF8_REPAIR_H_
#define PAWEDGE_TEXT_UTF8_REPAIR_H_

#include <string>
#include <string_view>

// U+FFFD REPLACEMENT CHARACTER in UTF-8: what stands for a byte or a
// character that cannot be shown.
inline constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Whether the noncharacters stay: U+FDD0..U+FDEF and the last two code
// points of every plane (U+FFFE, U+FFFF, U+1FFFE, ..., U+10FFFF). They are
// valid UTF-8, and JSON, CSV and TOML carry them, but Unicode keeps them
// for a program's own use, and some libraries (cairo among them) refuse a
// string that holds one.
enum class Noncharacters { kKeep, kReplace };

// `bytes` with each byte that is not part of a well-formed UTF-8 sequence
// (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF) replaced by U+FFFD, one for each
// such byte, and with kReplace each noncharacter by one U+FFFD too. Valid
// text comes back unchanged.
std::string repairUtf8(std::string_view bytes,
                       Noncharacters noncharacters = Noncharacters::kKeep);

// The length of the well-formed UTF-8 sequence that starts `bytes`, 1 to
// 4, or 0 when none does (bytes empty included).
std::size_t utf8SequenceLength(std::string_view bytes);

// The code point of the well-formed sequence of `length` bytes
// (utf8SequenceLength) that starts `bytes`.
char32_t codePointOf(std::string_view bytes, std::size_t length);

// The length of `bytes` without the sequence that a cut left short at its
// end (a lead byte followed by fewer continuation bytes than it announces);
// bytes.size() when it ends in no such sequence.
std::size_t lengthBeforeCutSequence(std::string_view bytes);

#endif  // PAWEDGE_TEXT_UTF8_REPAIR_H_
