// The end of a run that does not reach the normal stop. Whoever ends the
// process has claimed the end first (platform/process_ending.h), so only
// one path writes a diagnostic and chooses the status.
#ifndef PAWEDGE_DIAG_CHANNEL_CLOSE_H_
#define PAWEDGE_DIAG_CHANNEL_CLOSE_H_

#include <functional>

#include "condition/condition.h"

// Closes the program's channels; false with *failure filled when the
// closing fails. Called once, on whichever thread ends the process.
using ChannelClose = std::function<bool(Condition* failure)>;

// Sets what closes the channels. Call before the signal thread starts.
void setChannelClose(ChannelClose close);

// Closes every connected channel and ends the process with `status`,
// without running static destructors or exit handlers (another thread may
// still be running). A failure of the closing is not reported and does not
// change the status: the run reports the first thing that ended it.
[[noreturn]] void closeChannelsAndEnd(int status);

// Closes the channels as above, then ends the process by `signalNumber`
// under its default action, so that the parent sees the signal.
[[noreturn]] void closeChannelsAndEndBySignal(int signalNumber);

#endif  // PAWEDGE_DIAG_CHANNEL_CLOSE_H_
