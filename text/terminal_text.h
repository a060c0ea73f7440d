// Text from input files and command lines made fit for a terminal: nothing
// in it acts on the terminal or reorders the line it stands on.
#ifndef PAWEDGE_TEXT_TERMINAL_TEXT_H_
#define PAWEDGE_TEXT_TERMINAL_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

// `utf8`, valid UTF-8 text (as repairUtf8 gives it), with
//  - each byte below 0x20 and the byte 0x7F written as a backslash and
//    three octal digits ("\033"), as escapeControlBytes writes them;
//  - each C1 control character (U+0080..U+009F; U+009B alone starts a
//    control sequence on many terminals) and each bidirectional formatting
//    character (U+202A..U+202E, U+2066..U+2069, which reorder what follows
//    them on the line) written as "\u{" its code point in lower-case
//    hexadecimal "}" ("\u{9b}", "\u{202e}").
// Everything else, a backslash included, stays as it is.
std::string escapeForTerminal(std::string_view utf8);

// The same, at most `width` columns wide as a terminal shows it (an escape
// takes a column for each of its characters, a grapheme cluster the
// columns graphemeWidth gives it): text that does not fit is cut after the
// whole clusters and escapes that fit in width - 1 columns, and "…"
// (U+2026) ends it. Precondition: width >= 1.
std::string escapeForTerminal(std::string_view utf8, std::size_t width);

// A message for standard error, whose file names and key names may hold
// any byte: escaped as escapeForTerminal escapes valid text, and each byte
// that is not part of a well-formed UTF-8 sequence written in octal as a
// control byte is ("\377"), so that a name in another encoding can still be
// told and typed, and no lone byte acts as a control on an 8-bit terminal.
// Every companion's messages go through this.
std::string escapeMessage(std::string_view bytes);

#endif  // PAWEDGE_TEXT_TERMINAL_TEXT_H_
