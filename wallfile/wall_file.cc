#include "wallfile/wall_file.h"

#include <string_view>

#include "platform/block_reader.h"
#include "wallfile/byte_order_mark.h"
#include "wallfile/wall_chunker.h"
#include "wallfile/wall_parser.h"

namespace {

// "1 MiB", "16 MiB"; a bound below a MiB in bytes.
std::string sizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Collects the parts of a document from its lines and parses each.
class Parts {
 public:
  Parts(const std::string& path, const WallFileLimits& limits, std::string* units,
        const WallHandler& onWall, Status* status)
      : path_(path), limits_(limits), units_(units), onWall_(onWall), status_(status) {}

  // One line without its line feed.
  bool line(std::string_view text) {
    ++number_;
    if (number_ == 1) text = withoutByteOrderMark(text);
    if (chunker_.beginsWall(text)) {
      if (!finish()) return false;
      first_ = number_;
    }
    if (part_.size() + text.size() + 1 > limits_.partBytes) {
      return first_ == 0 ? refuse(number_, "more than " + sizeText(limits_.partBytes) +
                                               " before the first [[wall]]")
                         : refuse(first_, "the wall that begins here runs past " +
                                              sizeText(limits_.partBytes));
    }
    part_.append(text);
    part_ += '\n';
    return true;
  }

  // The part in hand: the preamble or a wall.
  bool finish() {
    bool ok;
    if (first_ == 0) {
      ok = parsePreamble(part_, path_, units_, status_);
    } else {
      ok = parseWall(part_, first_, path_, &wall_, status_);
      wall_.units = *units_;
      if (ok && !onWall_(wall_, status_)) {
        handlerStopped_ = true;
        ok = false;
      }
    }
    part_.clear();
    return ok;
  }

  // The line after the last one taken is longer than the bound.
  bool lineTooLong() {
    return refuse(number_ + 1, "a line longer than " + sizeText(limits_.lineBytes));
  }

  // The reading stopped because onWall said so, not for the file.
  bool handlerStopped() const { return handlerStopped_; }

 private:
  // A bound passed at the line `line`.
  bool refuse(int line, const std::string& what) {
    *status_ = Status::Fault(path_, line, 0, what + ": too long for a wall file");
    return false;
  }

  const std::string& path_;
  const WallFileLimits& limits_;
  std::string* units_;
  const WallHandler& onWall_;
  Status* status_;
  WallChunker chunker_;
  std::string part_;
  int number_ = 0;  // lines so far
  int first_ = 0;   // the first line of the part in hand; 0 for the preamble
  WallInput wall_;
  bool handlerStopped_ = false;
};

// Hands each line of bytes to parts; a last line without its line feed too.
class Lines {
 public:
  Lines(Parts* parts, std::size_t maxLine) : parts_(parts), maxLine_(maxLine) {}
  bool take(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t feed = bytes.find('\n');
      const std::size_t length = feed == std::string_view::npos ? bytes.size() : feed;
      if (pending_.size() + length > maxLine_) return parts_->lineTooLong();
      pending_.append(bytes.substr(0, length));
      if (feed == std::string_view::npos) return true;
      bytes.remove_prefix(feed + 1);
      if (!parts_->line(pending_)) return false;
      pending_.clear();
    }
    return true;
  }
  bool end() { return (pending_.empty() || parts_->line(pending_)) && parts_->finish(); }

 private:
  Parts* parts_;
  std::size_t maxLine_;
  std::string pending_;
};

}  // namespace

std::string noWallsText(bool emptyFile) {
  return emptyFile ? "the file holds no wall: it is empty"
                   : "the file holds no wall: no [[wall]] table begins in it";
}

bool readWallText(std::string_view text, const std::string& name, std::string* units,
                  const WallHandler& onWall, Status* status, const WallFileLimits& limits) {
  Parts parts(name, limits, units, onWall, status);
  Lines lines(&parts, limits.lineBytes);
  return lines.take(text) && lines.end();
}

bool WallFile::read(std::string* units, const WallHandler& onWall, Status* status) {
  if (kept_) return readWallText(bytes_, path_, units, onWall, status, limits_);
  // A reading after the first must find the very bytes the first checked;
  // its walls are handed on as they come, so a change is told as soon as
  // it shows (more bytes, a file that no longer reads) and at the latest
  // at the end of the bytes (the same size, other bytes, or fewer of them).
  const bool again = readings_ > 0;
  const auto changed = [&] {
    *status = Status::Failure(path_, "the file changed while it was read");
    return false;
  };
  Parts parts(path_, limits_, units, onWall, status);
  Lines lines(&parts, limits_.lineBytes);
  const auto fileFailed = [&] { return again && !parts.handlerStopped() ? changed() : false; };

  BlockReader reader;
  if (!reader.open(path_, status)) return false;
  const bool keep = !reader.regular();
  ContentFingerprint seen;
  char block[65536];
  for (;;) {
    std::size_t got;
    if (!reader.read(block, sizeof block, &got, status)) return false;
    if (got == 0) break;
    const std::string_view bytes(block, got);
    seen.add(bytes);
    if (again && seen.size() > first_.size()) return changed();
    if (keep) {
      if (bytes_.size() + got > limits_.heldBytes) {
        *status = Status::Failure(
            path_, "more than " + sizeText(limits_.heldBytes) +
                       ", held in memory since it cannot be read twice (a pipe or a device): too "
                       "long for a wall file; give it as a regular file");
        return false;
      }
      bytes_.append(bytes);
    }
    if (!lines.take(bytes)) return fileFailed();
  }
  // Checked before the last part is handed on: a file cut or edited in
  // place stops before one more wall of it is.
  if (again && seen != first_) return changed();
  if (!lines.end()) return fileFailed();
  if (!again) first_ = seen;
  kept_ = keep;
  ++readings_;
  return true;
}
