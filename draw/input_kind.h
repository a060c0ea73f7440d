// Which of the two inputs a file is: pawedge's separator and problem
// lines, or pawedge-solve's TOML walls. Told by the content, since a file
// of walls need not be named .toml.
#ifndef PAWEDGE_DRAW_INPUT_KIND_H_
#define PAWEDGE_DRAW_INPUT_KIND_H_

#include <string_view>

enum class InputKind { kProblems, kWalls };

// From the start of a file (its first block of bytes or more, a byte-order
// mark skipped): walls when, before the first line that begins a [[wall]]
// table, every line is blank, a comment or a top-level "key = value" line,
// and such a line comes (pawedge's problem lines are none of these); else
// problems. A [[wall]] header past the bytes given is not seen.
InputKind inputKindOf(std::string_view start);

#endif  // PAWEDGE_DRAW_INPUT_KIND_H_
