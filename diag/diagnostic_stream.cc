#include "diag/diagnostic_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace {

std::mutex streamMutex;
int streamFd = STDERR_FILENO;  // guarded by streamMutex
bool streamChosen = false;     // guarded by streamMutex

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

int openForAppend(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
}

// The diagnostic stream is chosen once, at the first diagnostic of the run;
// a FORT0 file that cannot be opened leaves it on standard error.
void chooseStream(const DiagnosticSettings& settings) {
  if (streamChosen) return;
  streamChosen = true;
  if (settings.diagnosticFile.empty()) return;
  const int fd = openForAppend(settings.diagnosticFile);
  if (fd >= 0) streamFd = fd;
}

}  // namespace

void writeDiagnostic(std::string_view systemTextLine, std::string_view block,
                     const DiagnosticSettings& settings) {
  std::lock_guard<std::mutex> lock(streamMutex);
  chooseStream(settings);
  if (!systemTextLine.empty()) writeAll(streamFd, systemTextLine);
  if (!settings.logFile.empty()) {
    const int log = openForAppend(settings.logFile);
    if (log >= 0) {
      writeAll(log, block);
      ::close(log);
    }
  }
  if (!settings.displayDisabled) writeAll(streamFd, block);
}
