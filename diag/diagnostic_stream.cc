#include "diag/diagnostic_stream.h"

#include <mutex>
#include <string>
#include <utility>

#include "platform/file_open.h"
#include "platform/file_system.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"

namespace {

// Set once at start-up, before the signal thread exists.
DiagnosticFiles programFiles;

std::mutex streamMutex;
int streamFd = kStandardError;  // guarded by streamMutex
bool streamChosen = false;     // guarded by streamMutex

// Failures to write are ignored: there is nowhere left to report them.
void writeText(int fd, std::string_view text) {
  writeAllDroppingFailure(fd, text.data(), text.size());
}

// Opens path for appending a diagnostic: -1 when it cannot be opened, or
// when it is a file the program reads. Opening it writes nothing.
int openDiagnosticFile(const std::string& path) {
  const int fd = openForAppend(path);
  if (fd < 0 || !programFiles.readByProgram || !programFiles.readByProgram(fd)) return fd;
  closeDescriptor(fd);
  return -1;
}

// The diagnostic stream is chosen once, at the first diagnostic of the run;
// a FORT0 file that cannot be opened leaves it on standard error.
void chooseStream(const DiagnosticSettings& settings) {
  if (streamChosen) return;
  streamChosen = true;
  if (settings.diagnosticFile.empty()) return;
  const int fd = openDiagnosticFile(settings.diagnosticFile);
  if (fd >= 0) streamFd = fd;
}

}  // namespace

void setDiagnosticFiles(DiagnosticFiles files) { programFiles = std::move(files); }

void writeDiagnostic(std::string_view systemTextLine, std::string_view block,
                     const DiagnosticSettings& settings) {
  std::lock_guard<std::mutex> lock(streamMutex);
  if (programFiles.writeHeldOutput) programFiles.writeHeldOutput();
  chooseStream(settings);
  if (!systemTextLine.empty()) writeText(streamFd, systemTextLine);
  if (!settings.logFile.empty()) {
    const int log = openDiagnosticFile(settings.logFile);
    if (log >= 0) {
      writeText(log, block);
      closeDescriptor(log);
    }
  }
  if (!settings.displayDisabled) writeText(streamFd, block);
}
