/*
 * Closes the channels through the closer set at start-up, then ends the process by status or by
 * signal; the closer's result and any failure it fills are dropped.
 */
#include "diag/channel_close.h"

#include <utility>

#include "platform/process_ending.h"

namespace {

// Set once at start-up, before the signal thread exists.
ChannelClose channelClose;

void closeChannels() {
  Condition ignored;
  if (channelClose) channelClose(&ignored);
}

}  // namespace

void setChannelClose(ChannelClose close) { channelClose = std::move(close); }

void closeChannelsAndEnd(int status) {
  closeChannels();
  endProcess(status);
}

void closeChannelsAndEndBySignal(int signalNumber) {
  closeChannels();
  endProcessBySignal(signalNumber);
}
