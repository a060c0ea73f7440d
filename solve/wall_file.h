// The walls of one input file, read a part at a time: the preamble, then
// each [[wall]] on its own (solve/wall_chunker.h), so that a file of any
// number of walls is read in memory of the size of one wall. A byte-order
// mark at the start of the file is skipped; the columns of line 1 count
// from after it.
#ifndef PAWEDGE_SOLVE_WALL_FILE_H_
#define PAWEDGE_SOLVE_WALL_FILE_H_

#include <functional>
#include <string>
#include <string_view>

#include "solve/wall_input.h"

// The walls of a document held in memory, as WallFile::read hands them
// on; name is the file name its errors give.
bool readWallText(std::string_view text, const std::string& name, std::string* units,
                  const std::function<bool(const WallInput&, std::string*)>& onWall,
                  std::string* error);

class WallFile {
 public:
  explicit WallFile(std::string path) : path_(std::move(path)) {}

  // Receives each wall in file order; returns false with *error to stop.
  using WallHandler = std::function<bool(const WallInput& wall, std::string* error)>;

  // Reads the whole file, once, handing each wall to onWall after its
  // preamble has been read (*units set). Returns false with *error at the
  // first error: one of the file's, as "FILE:LINE:COLUMN: KEY: ...", one of
  // reading it, or onWall's. It may be called again to read the file
  // again: a file that cannot be read twice (a pipe) is kept in memory by
  // the first reading for the next.
  bool read(std::string* units, const WallHandler& onWall, std::string* error);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool kept_ = false;  // the bytes of a file that cannot be read twice
  std::string bytes_;
};

#endif  // PAWEDGE_SOLVE_WALL_FILE_H_
