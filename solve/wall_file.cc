#include "solve/wall_file.h"

#include <string_view>

#include "platform/block_reader.h"
#include "solve/byte_order_mark.h"
#include "solve/wall_chunker.h"
#include "solve/wall_parser.h"

namespace {

// Collects the parts of a document from its lines and parses each.
class Parts {
 public:
  Parts(const std::string& path, std::string* units, const WallFile::WallHandler& onWall,
        std::string* error)
      : path_(path), units_(units), onWall_(onWall), error_(error) {}

  // One line without its line feed.
  bool line(std::string_view text) {
    ++number_;
    if (number_ == 1) text = withoutByteOrderMark(text);
    if (chunker_.beginsWall(text)) {
      if (!finish()) return false;
      first_ = number_;
    }
    part_.append(text);
    part_ += '\n';
    return true;
  }

  // The part in hand: the preamble or a wall.
  bool finish() {
    bool ok;
    if (first_ == 0) {
      ok = parsePreamble(part_, path_, units_, error_);
    } else {
      ok = parseWall(part_, first_, path_, &wall_, error_) && onWall_(wall_, error_);
    }
    part_.clear();
    return ok;
  }

 private:
  const std::string& path_;
  std::string* units_;
  const WallFile::WallHandler& onWall_;
  std::string* error_;
  WallChunker chunker_;
  std::string part_;
  int number_ = 0;  // lines so far
  int first_ = 0;   // the first line of the part in hand; 0 for the preamble
  WallInput wall_;
};

// Hands each line of bytes to parts; a last line without its line feed too.
class Lines {
 public:
  explicit Lines(Parts* parts) : parts_(parts) {}
  bool take(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t feed = bytes.find('\n');
      if (feed == std::string_view::npos) {
        pending_.append(bytes);
        return true;
      }
      pending_.append(bytes.substr(0, feed));
      bytes.remove_prefix(feed + 1);
      if (!parts_->line(pending_)) return false;
      pending_.clear();
    }
    return true;
  }
  bool end() { return (pending_.empty() || parts_->line(pending_)) && parts_->finish(); }

 private:
  Parts* parts_;
  std::string pending_;
};

}  // namespace

bool readWallText(std::string_view text, const std::string& name, std::string* units,
                  const WallFile::WallHandler& onWall, std::string* error) {
  Parts parts(name, units, onWall, error);
  Lines lines(&parts);
  return lines.take(text) && lines.end();
}

bool WallFile::read(std::string* units, const WallHandler& onWall, std::string* error) {
  if (kept_) return readWallText(bytes_, path_, units, onWall, error);
  Parts parts(path_, units, onWall, error);
  Lines lines(&parts);

  BlockReader reader;
  Status status;
  if (!reader.open(path_, &status)) {
    *error = path_ + ": cannot open: " + status.message();
    return false;
  }
  const bool keep = !reader.regular();
  char block[65536];
  for (;;) {
    std::size_t got;
    if (!reader.read(block, sizeof block, &got, &status)) {
      *error = path_ + ": cannot read: " + status.message();
      return false;
    }
    if (got == 0) break;
    if (keep) bytes_.append(block, got);
    if (!lines.take(std::string_view(block, got))) return false;
  }
  kept_ = keep;
  return lines.end();
}
