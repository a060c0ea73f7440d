// Which of the two inputs a file is: pawedge's separator and problem
// lines, or pawedge-solve's TOML walls. Told by the content, since a file
// of walls need not be named .toml; by the name where the content cannot
// tell (a file with no wall, or one that cannot be read twice).
#ifndef PAWEDGE_DRAW_INPUT_KIND_H_
#define PAWEDGE_DRAW_INPUT_KIND_H_

#include <optional>
#include <string_view>

enum class InputKind { kProblems, kWalls };

// From the start of a file (its first block of bytes, or all of it when
// `whole`; a byte-order mark skipped): walls when, before the first line
// that begins a [[wall]] table, every line is blank, a comment or a
// top-level "key = value" line (pawedge's problem lines are none of these),
// and such a header comes; problems at the first other line. A whole file
// of such lines without a header is walls when one of them is
// "key = value" (a wall file whose walls are all gone). Else the bytes
// cannot tell (nullopt): nothing but blanks and comments, an empty file,
// or a header past the bytes given.
std::optional<InputKind> inputKindOf(std::string_view start, bool whole);

// What a name says: walls for a name ending in ".toml", else problems.
InputKind inputKindOfName(std::string_view name);

#endif  // PAWEDGE_DRAW_INPUT_KIND_H_
