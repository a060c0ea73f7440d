/*
 * Tracks, for each of the six channels, either the identity of the file it holds open or a path
 * named for reading but not yet opened, and answers whether a new file would put a writer on
 * another channel's file. The three update methods replace one slot under the lock; identityOf
 * copies a slot under the lock and resolves it afterwards, looking up a named path afresh on each
 * call. Both clashes and readsFile walk every slot through identityOf, so no lookup holds the lock
 * during a system call.
 */
#include "run/channel_files.h"

namespace {

// Only the three output channels write; the input file and the two console inputs only read.
bool writes(ChannelFile file) {
  return file == ChannelFile::kConsoleOutput || file == ChannelFile::kReportRedirect ||
         file == ChannelFile::kReport;
}

}  // namespace

void ChannelFiles::named(ChannelFile which, const std::string& path) {
  std::lock_guard<std::mutex> guard(lock_);
  entries_[static_cast<int>(which)] = Entry{std::nullopt, path};
}

void ChannelFiles::connected(ChannelFile which, int fd) {
  Entry entry;
  FileIdentity id;
  // A descriptor whose identity cannot be read leaves the slot empty, so it clashes with nothing.
  if (identifyDescriptor(fd, &id)) entry.open = id;
  std::lock_guard<std::mutex> guard(lock_);
  entries_[static_cast<int>(which)] = entry;
}

void ChannelFiles::disconnected(ChannelFile which) {
  std::lock_guard<std::mutex> guard(lock_);
  entries_[static_cast<int>(which)] = Entry{};
}

std::optional<FileIdentity> ChannelFiles::identityOf(int which) const {
  Entry entry;
  {
    std::lock_guard<std::mutex> guard(lock_);
    entry = entries_[which];
  }
  if (entry.open) return entry.open;
  FileIdentity id;
  if (!entry.namedPath.empty() && identifyPath(entry.namedPath, &id)) return id;
  return std::nullopt;
}

bool ChannelFiles::clashes(ChannelFile which, const std::string& path) const {
  FileIdentity candidate;
  if (!identifyPath(path, &candidate)) return false;
  for (int index = 0; index < kEntries; ++index) {
    const auto other = static_cast<ChannelFile>(index);
    // A pair is skipped only when neither side writes, so two readers may share one file, as FORT5
    // and FOR_READ naming the same answers file do.
    if (other == which || (!writes(which) && !writes(other))) continue;
    const std::optional<FileIdentity> id = identityOf(index);
    if (id && sameFile(candidate, *id)) return true;
  }
  return false;
}

bool ChannelFiles::readsFile(const FileIdentity& file) const {
  for (int index = 0; index < kEntries; ++index) {
    if (writes(static_cast<ChannelFile>(index))) continue;
    const std::optional<FileIdentity> id = identityOf(index);
    if (id && sameFile(file, *id)) return true;
  }
  return false;
}
