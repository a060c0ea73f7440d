#include "diag/traceback.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

namespace {

const char kUnknown[] = "Unknown";

// printf into a std::string.
__attribute__((format(printf, 1, 2))) std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  text.pop_back();
  return text;
}

const char* orUnknown(const std::string& text) {
  return text.empty() ? kUnknown : text.c_str();
}

std::string lineText(int line) { return line > 0 ? std::to_string(line) : kUnknown; }

// The table shows eight hexadecimal digits; an image is never that large.
unsigned tablePc(std::uint64_t pc) { return static_cast<unsigned>(pc & 0xFFFFFFFFu); }

}  // namespace

std::string formatTracebackTable(const TraceCapture& capture) {
  std::string text = formatText("%-19.19s%-10.10s%-19.19s%-12.12s%-19.19s\n", "Image",
                                "PC", "Routine", "Line", "Source");
  for (const TraceFrame& frame : capture.frames) {
    text += formatText("%-17.17s  %8.8X  %-17.17s  %10.10s  %s\n", orUnknown(frame.image),
                       tablePc(frame.pc), orUnknown(frame.routine),
                       lineText(frame.line).c_str(), orUnknown(frame.source));
  }
  if (capture.walkFailed) text += "\nStack trace terminated abnormally.\n";
  return text;
}

std::string formatVerboseTraceback(const TraceCapture& capture) {
  std::string text = "\n\nTraceback symbolic or hex stack dump follows:\n\n";
  int number = 0;
  for (const TraceFrame& frame : capture.frames) {
    text += formatText("--------- Frame # %s ---------------------------------------\n",
                       std::to_string(number++).c_str());
    text += formatText("Image:          %s\n", orUnknown(frame.image));
    text += formatText("PC:             %8.8X\n", tablePc(frame.pc));
    text += formatText("Routine name:   %s\n", orUnknown(frame.routine));
    text += formatText("Source file:    %s\n", orUnknown(frame.source));
    text += formatText("Line number:    %s\n", lineText(frame.line).c_str());
    text += formatText("Address:        0x%016" PRIX64 "\n", frame.address);
    text += formatText("Module base:    0x%016" PRIX64 "\n", frame.moduleBase);
    text += formatText("Frame address:  0x%016" PRIX64 "\n", frame.frameAddress);
    text += formatText("Inlined:        %s\n\n", frame.inlined ? "yes" : "no");
  }
  if (capture.walkFailed) text += "Stack trace terminated abnormally.\n";
  return text;
}

std::string limitDiagnosticBlock(std::string text) {
  if (text.size() <= kDiagnosticBlockLimit) return text;
  const std::size_t lastEnd = text.rfind('\n', kDiagnosticBlockLimit - 1);
  text.resize(lastEnd == std::string::npos ? kDiagnosticBlockLimit : lastEnd + 1);
  return text;
}
