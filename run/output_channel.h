// The channels that write: the console output (unit -1) and the report
// channel (unit 6), on standard output, on the file that their variable
// names, or (the report channel) on the report file.
#ifndef PAWEDGE_RUN_OUTPUT_CHANNEL_H_
#define PAWEDGE_RUN_OUTPUT_CHANNEL_H_

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "condition/condition.h"
#include "report/record_sink.h"
#include "run/channel_files.h"
#include "run/output_file.h"

// Unit -1 and unit 6. Each record write holds the channel's own lock; a
// refused write raises its condition after the lock is released, so that
// the condition handler can close the channels.
class OutputChannel final : public RecordSink {
 public:
  // tableClosed: the channel table's flag, set once the channels are
  // closed; files: the table's files. Both outlive the channel.
  // redirectSlot: the place in files of the file that variableValue names.
  OutputChannel(const std::atomic<bool>& tableClosed, int unit, int standardOutput,
                std::string variableValue, ChannelFiles* files, ChannelFile redirectSlot)
      : tableClosed_(tableClosed),
        unit_(unit),
        standardOutput_(standardOutput),
        variableValue_(std::move(variableValue)),
        files_(files),
        redirectSlot_(redirectSlot) {}
  void writeRecord(std::string_view record) override;

  // Replaces the connection (the report file takes over from standard
  // output); next is open already. Returns false and fills *failure when
  // the old connection's close fails.
  bool reconnect(OutputFile next, Condition* failure);

  // Closes the connection. A connection to standard output itself has
  // nothing to write or close, so its close does not wait for the lock:
  // a record write held up by a full pipe must not hold up the end of the
  // process.
  bool close(Condition* failure);

 private:
  void connected(OutputFile next) {
    file_ = std::move(next);
    onStandardOutput_ = file_.fd >= 0 && !file_.owned;
  }

  // The channel's first record: opens its file, without the lock.
  void connectAtFirstUse();

  const std::atomic<bool>& tableClosed_;
  int unit_;
  int standardOutput_;
  std::string variableValue_;
  ChannelFiles* files_;        // used by the run's thread only
  ChannelFile redirectSlot_;
  bool everConnected_ = false;  // used by the run's thread only
  std::mutex lock_;  // held around each record write and the close
  OutputFile file_;  // guarded by lock_
  std::atomic<bool> onStandardOutput_{false};
};

#endif  // PAWEDGE_RUN_OUTPUT_CHANNEL_H_
