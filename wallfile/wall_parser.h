// The TOML of pawedge-solve's input, one part at a time (see
// wallfile/wall_chunker.h): the preamble before the first wall, and each
// [[wall]] table. Every key is checked: an unknown key, a missing required
// one, a value of the wrong type or out of its range, and the checks
// between values are errors that name the file, line, column and key. A
// misspelt key is an unknown key, never a default.
#ifndef PAWEDGE_WALLFILE_WALL_PARSER_H_
#define PAWEDGE_WALLFILE_WALL_PARSER_H_

#include <string>
#include <string_view>

#include "wallfile/wall_input.h"
#include "status/status.h"

// The units every output names.
inline constexpr const char* kUnitNames[] = {"ft-kip", "m-kN"};

// The preamble: text from line 1, before any [[wall]]. Sets *units
// ("ft-kip" when the file names none). Returns false with *status a fault
// at FILE:LINE:COLUMN, its message "KEY: what is wrong".
bool parsePreamble(std::string_view text, const std::string& file, std::string* units,
                   Status* status);

// One wall: text beginning with its [[wall]] header, which is line
// firstLine of the file. Returns false with *status as above.
bool parseWall(std::string_view text, int firstLine, const std::string& file, WallInput* wall,
               Status* status);

#endif  // PAWEDGE_WALLFILE_WALL_PARSER_H_
