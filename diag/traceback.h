// The layout of the traceback that follows a severe diagnostic: the table
// of call frames, innermost first, or its verbose form, and the size limit
// of a whole diagnostic block. Pure text forming; the frames come from
// trace_capture.h.
#ifndef PAWEDGE_DIAG_TRACEBACK_H_
#define PAWEDGE_DIAG_TRACEBACK_H_

#include <cstdint>
#include <string>
#include <vector>

// One active call, as far as the program's own information tells. Empty
// texts and a zero line are shown as "Unknown".
struct TraceFrame {
  std::string image;     // file name of the executable or shared object
  std::uint64_t pc = 0;  // address within the image, as the image's file numbers it
  std::string routine;   // unqualified, without parameters
  int line = 0;          // source line
  std::string source;    // source file name and extension, no directory
  // Raw fields shown only by the verbose form.
  std::uint64_t address = 0;     // the pc in the running process
  std::uint64_t moduleBase = 0;  // where the image was loaded
  std::uint64_t frameAddress = 0;  // the frame's canonical frame address
  bool inlined = false;  // the routine was inlined into the next frame's routine
};

struct TraceCapture {
  std::vector<TraceFrame> frames;  // innermost first
  bool walkFailed = false;         // the walk stopped before the stack's end
};

// The header line and one line per frame; after an empty line, the notice
// of a walk that failed.
std::string formatTracebackTable(const TraceCapture& capture);

// The heading "Traceback symbolic or hex stack dump follows:" and one
// labelled block per frame.
std::string formatVerboseTraceback(const TraceCapture& capture);

// A diagnostic line and its traceback together never exceed this many
// bytes.
inline constexpr std::size_t kDiagnosticBlockLimit = 16384;

// Cuts text to the limit, dropping whole lines so that every line written
// still ends with its line feed.
std::string limitDiagnosticBlock(std::string text);

#endif  // PAWEDGE_DIAG_TRACEBACK_H_
