// The walls of one input file, read a part at a time: the preamble, then
// each [[wall]] on its own (wallfile/wall_chunker.h), so that a file of any
// number of walls is read in memory of the size of one wall. A byte-order
// mark at the start of the file is skipped; the columns of line 1 count
// from after it.
//
// Bounds keep that memory flat whatever the input is (/dev/zero, a file
// cut from a disk image): a line, a part, or what a pipe must hold for
// the second reading, longer than a wall file has any use for is refused
// with its place and the bound.
#ifndef PAWEDGE_WALLFILE_WALL_FILE_H_
#define PAWEDGE_WALLFILE_WALL_FILE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/content_fingerprint.h"
#include "wallfile/wall_input.h"
#include "status/status.h"

struct WallFileLimits {
  std::size_t lineBytes = std::size_t{1} << 20;   // one line, without its line feed
  std::size_t partBytes = std::size_t{16} << 20;  // one wall, or what comes before the first
  // A file that cannot be read twice (a pipe, a device) is held in memory
  // for its second reading: at most this much of it.
  std::size_t heldBytes = std::size_t{256} << 20;
};

// Receives each wall in file order; returns false with *status to stop.
using WallHandler = std::function<bool(const WallInput& wall, Status* status)>;

// The walls of a document held in memory, as WallFile::read hands them
// on; name is the file name its errors give.
bool readWallText(std::string_view text, const std::string& name, std::string* units,
                  const WallHandler& onWall, Status* status, const WallFileLimits& limits = {});

// Why a file gives no wall to solve or draw: no byte at all, or no
// [[wall]] table (the tools flag it as no-walls).
std::string noWallsText(bool emptyFile);

class WallFile {
 public:
  using WallHandler = ::WallHandler;

  explicit WallFile(std::string path, WallFileLimits limits = {})
      : path_(std::move(path)), limits_(limits) {}

  // Reads the whole file, once, handing each wall to onWall after its
  // preamble has been read (*units set). Returns false with *status at the
  // first error: one of the file's (a fault at FILE:LINE:COLUMN, "KEY:
  // ..."), one of opening or reading it, a bound passed, or onWall's. It
  // may be called again to read the file again: a file that cannot be read
  // twice (a pipe) is kept in memory by the first reading for the next. A
  // later reading that finds other bytes than the first (the file was
  // edited, cut or replaced in between) stops, at the latest at its end,
  // with "FILE: the file changed while it was read".
  bool read(std::string* units, const WallHandler& onWall, Status* status);

  const std::string& path() const { return path_; }
  // After a first reading that succeeded: the file held no byte.
  bool empty() const { return first_.size() == 0; }

 private:
  std::string path_;
  WallFileLimits limits_;
  int readings_ = 0;           // completed without an error
  ContentFingerprint first_;   // what the first reading saw
  bool kept_ = false;          // the bytes of a file that cannot be read twice
  std::string bytes_;
};

#endif  // PAWEDGE_WALLFILE_WALL_FILE_H_
