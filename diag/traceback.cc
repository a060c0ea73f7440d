/*
 * Forms the traceback text from captured frames, either as a fixed-column table or as one labelled
 * block per frame, each followed by a notice when the walk failed, and cuts a whole diagnostic
 * block to its byte limit at a line end.
 */
#include "diag/traceback.h"

#include <cinttypes>

#include "diag/string_printf.h"

namespace {

const char kUnknown[] = "Unknown";

// The result points into `text`, so it is valid only while that string lives.
const char* orUnknown(const std::string& text) {
  return text.empty() ? kUnknown : text.c_str();
}

// Zero or negative line numbers show as Unknown.
std::string lineText(int line) { return line > 0 ? std::to_string(line) : kUnknown; }

// The table shows eight hexadecimal digits; an image is never that large.
unsigned tablePc(std::uint64_t pc) { return static_cast<unsigned>(pc & 0xFFFFFFFFu); }

}  // namespace

std::string formatTracebackTable(const TraceCapture& capture) {
  // Each heading field is as wide as the frame line's field plus the two spaces after it: 17+2 =
  // 19, 8+2 = 10, 17+2 = 19, 10+2 = 12.
  std::string text = stringPrintf("%-19.19s%-10.10s%-19.19s%-12.12s%-19.19s\n", "Image",
                                  "PC", "Routine", "Line", "Source");
  for (const TraceFrame& frame : capture.frames) {
    // The precisions cut overlong text to the column width; the line number is right-aligned, and
    // the source, in the last column, is never cut.
    text += stringPrintf("%-17.17s  %8.8X  %-17.17s  %10.10s  %s\n", orUnknown(frame.image),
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
    // Frames are numbered from 0, innermost first.
    text += stringPrintf("--------- Frame # %s ---------------------------------------\n",
                         std::to_string(number++).c_str());
    text += stringPrintf("Image:          %s\n", orUnknown(frame.image));
    text += stringPrintf("PC:             %8.8X\n", tablePc(frame.pc));
    text += stringPrintf("Routine name:   %s\n", orUnknown(frame.routine));
    text += stringPrintf("Source file:    %s\n", orUnknown(frame.source));
    text += stringPrintf("Line number:    %s\n", lineText(frame.line).c_str());
    text += stringPrintf("Address:        0x%016" PRIX64 "\n", frame.address);
    text += stringPrintf("Module base:    0x%016" PRIX64 "\n", frame.moduleBase);
    text += stringPrintf("Frame address:  0x%016" PRIX64 "\n", frame.frameAddress);
    text += stringPrintf("Inlined:        %s\n\n", frame.inlined ? "yes" : "no");
  }
  if (capture.walkFailed) text += "Stack trace terminated abnormally.\n";
  return text;
}

std::string limitDiagnosticBlock(std::string text) {
  if (text.size() <= kDiagnosticBlockLimit) return text;
  // The search runs back from the last byte allowed, index 16383; keeping text up to and including
  // that line feed leaves at most 16384 bytes. With 257 lines of 64 bytes, the line feed at 16383
  // is found and 256 lines remain. If no line feed is found, the text is cut at the limit itself.
  const std::size_t lastEnd = text.rfind('\n', kDiagnosticBlockLimit - 1);
  text.resize(lastEnd == std::string::npos ? kDiagnosticBlockLimit : lastEnd + 1);
  return text;
}
