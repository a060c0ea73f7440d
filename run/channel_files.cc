#include "run/channel_files.h"

namespace {

bool writes(int which) {
  const auto file = static_cast<ChannelFile>(which);
  return file == ChannelFile::kConsoleOutput || file == ChannelFile::kReportRedirect ||
         file == ChannelFile::kReport;
}

}  // namespace

void ChannelFiles::named(ChannelFile which, const std::string& path) {
  entries_[static_cast<int>(which)] = Entry{std::nullopt, path};
}

void ChannelFiles::connected(ChannelFile which, int fd) {
  Entry& entry = entries_[static_cast<int>(which)];
  entry = Entry{};
  FileIdentity id;
  if (identifyDescriptor(fd, &id)) entry.open = id;
}

void ChannelFiles::disconnected(ChannelFile which) { entries_[static_cast<int>(which)] = Entry{}; }

bool ChannelFiles::clashes(ChannelFile which, const std::string& path) const {
  FileIdentity candidate;
  if (!identifyPath(path, &candidate)) return false;
  const int self = static_cast<int>(which);
  for (int other = 0; other < kEntries; ++other) {
    if (other == self || (!writes(self) && !writes(other))) continue;
    const Entry& entry = entries_[other];
    FileIdentity id;
    if (entry.open) {
      id = *entry.open;
    } else if (entry.namedPath.empty() || !identifyPath(entry.namedPath, &id)) {
      continue;
    }
    if (sameFile(candidate, id)) return true;
  }
  return false;
}
