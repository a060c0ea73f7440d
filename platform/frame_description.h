// Code addresses of the running process described from its own image
// files: the image, the address within it, the routine (and the routines
// inlined at that place), the source file and the line.
#ifndef PAWEDGE_PLATFORM_FRAME_DESCRIPTION_H_
#define PAWEDGE_PLATFORM_FRAME_DESCRIPTION_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct LibdwFunctions;

// One routine at a code address, as the images tell it. Empty texts and a
// zero line are not known.
struct CodeFrame {
  std::string image;     // file name of the executable or shared object, no directory
  std::uint64_t pc = 0;  // address within the image, as the image's file numbers it
  std::uint64_t address = 0;       // in the running process
  std::uint64_t moduleBase = 0;    // where the image was loaded
  std::uint64_t frameAddress = 0;  // the frame's canonical frame address, as passed in
  std::string debugName;  // the routine's name in the debug information
  // The symbol table name, as the image holds it (mangled), of the routine
  // that holds the code; filled only where debugName is empty.
  std::string symbol;
  int line = 0;        // source line
  std::string source;  // source file name and extension, no directory
  bool inlined = false;  // the routine was inlined into the next frame's routine
};

// The images loaded in the process when it is made, with their symbol
// tables and debug information, read through libdw. Reads files and
// allocates: make it in an ordinary thread context, not in a signal
// handler.
class ProcessImages {
 public:
  // Through libdw.so.1, loaded on the first use in the process.
  ProcessImages();
  // Through `libdw`, which outlives this; with nullptr, or when the images
  // cannot be read (no file descriptor left, say), only the dynamic loader
  // is asked, which knows the image and the exported names.
  explicit ProcessImages(const LibdwFunctions* libdw);
  ~ProcessImages();
  ProcessImages(const ProcessImages&) = delete;
  ProcessImages& operator=(const ProcessImages&) = delete;

  // Whether the symbol tables and debug information could be read.
  bool symbolTablesRead() const { return reader_ != nullptr; }

  // The symbol table name of the routine that holds `address`, and where
  // the routine starts; nullptr when no symbol holds it or the tables were
  // not read. The name lives as long as this.
  const char* routineSymbolAt(std::uint64_t address, std::uint64_t* start) const;

  // Appends the frames of the call at `address` (inside the call
  // instruction): the routines inlined there, innermost first, then the
  // routine that holds the code. Always appends at least one frame.
  void describeCallAt(std::uint64_t address, std::uint64_t frameAddress,
                      std::vector<CodeFrame>& out) const;

 private:
  struct Reader;
  std::unique_ptr<Reader> reader_;  // nullptr: not read
};

#endif  // PAWEDGE_PLATFORM_FRAME_DESCRIPTION_H_
