// What each companion tool (pawedge-check, pawedge-draw, pawedge-solve)
// does first thing in main, so that its failures end it as the tools
// promise:
//  - SIGXFSZ ignored: a file-size limit makes a write fail with EFBIG, which
//    the tool reports, instead of killing it with a torn file;
//  - the signals that end a process by default first remove the temporary
//    file of every output not yet committed (platform/atomic_output.h);
//  - memory that runs out gives one line, "NAME: out of memory", removes
//    those temporary files and ends the process with outOfMemoryStatus,
//    without unwinding or allocating.
#ifndef PAWEDGE_PLATFORM_COMPANION_PROCESS_H_
#define PAWEDGE_PLATFORM_COMPANION_PROCESS_H_

// name: the tool's name as its messages begin, a string that lives for the
// process (a literal). Call once, before anything else.
void prepareCompanionProcess(const char* name, int outOfMemoryStatus);

#endif  // PAWEDGE_PLATFORM_COMPANION_PROCESS_H_
