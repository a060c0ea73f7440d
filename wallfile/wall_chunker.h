// Finds, line by line, where each [[wall]] table of a TOML document
// begins, so that the walls of a long file can be parsed one at a time:
// memory then stays flat however many walls a file holds.
//
// A line begins a wall when, outside any string and any multi-line array,
// it is the array-of-tables header [[wall]] (the name bare or quoted, with
// blanks and a comment allowed). Every other line, [[wall.strip]] and
// [wall.water] among them, belongs to the wall before it, or to the
// preamble before the first wall. Each part is then a TOML document of
// its own, and a file is a valid TOML document exactly when its parts are,
// as far as this program's keys go: outside the walls only top-level keys
// may stand, and those stand before the first header.
#ifndef PAWEDGE_WALLFILE_WALL_CHUNKER_H_
#define PAWEDGE_WALLFILE_WALL_CHUNKER_H_

#include <string_view>

class WallChunker {
 public:
  // Takes the next line of the document, without its line feed (a CR
  // before it may stay); true when it begins a new wall.
  bool beginsWall(std::string_view line);

 private:
  enum class Inside { kNothing, kBasicLines, kLiteralLines };
  // Follows strings, comments and brackets through the rest of a line.
  void scan(std::string_view line, std::size_t from);

  Inside inside_ = Inside::kNothing;
  int arrayDepth_ = 0;
};

#endif  // PAWEDGE_WALLFILE_WALL_CHUNKER_H_
