// Code addresses of the running process described from its own image
// files: the image, the address within it, the routine (and the routines
// inlined at that place), the source file and the line.
#ifndef PAWEDGE_DIAG_FRAME_DESCRIPTION_H_
#define PAWEDGE_DIAG_FRAME_DESCRIPTION_H_

#include <cstdint>
#include <vector>

#include "diag/traceback.h"

typedef struct Dwfl Dwfl;

// The images now loaded in the process, with their symbol tables and debug
// information; nullptr when they cannot be read (no file descriptor left,
// say). Release with releaseProcessImages.
Dwfl* reportProcessImages();
void releaseProcessImages(Dwfl* images);

// The symbol table name of the routine that holds `address`, and where the
// routine starts; nullptr when no symbol holds it.
const char* routineSymbolAt(Dwfl* images, std::uint64_t address, std::uint64_t* start);

// Appends the frames of the call at `address` (inside the call
// instruction): the routines inlined there, innermost first, then the
// routine that holds the code. With `images` nullptr, or for an address in
// no reported image, only the dynamic loader is asked, which knows the
// image and the exported names.
void describeCallAt(Dwfl* images, std::uint64_t address, std::uint64_t frameAddress,
                    std::vector<TraceFrame>& out);

#endif  // PAWEDGE_DIAG_FRAME_DESCRIPTION_H_
