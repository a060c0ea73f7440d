// The channels that write: the console output (unit -1) and the report
// channel (unit 6), on standard output, on the file that their variable
// names, or (the report channel) on the report file.
#ifndef PAWEDGE_RUN_OUTPUT_CHANNEL_H_
#define PAWEDGE_RUN_OUTPUT_CHANNEL_H_

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "condition/condition.h"
#include "report/record_sink.h"
#include "run/channel_files.h"
#include "run/output_file.h"

// Unit -1 and unit 6. Only the run's thread writes records and reconnects;
// the channel table's close may come from another thread (a control event
// on the signal thread). The run's thread therefore marks each record write
// and reconnection as under way, and gives up when the table is closed;
// the close, made once the table is marked closed, waits until no write is
// under way. A refused write raises its condition after its mark is
// cleared, so that the condition handler can close the channels.
//
// Until the run knows its input file (releaseHeldRecords), the records for
// a regular file that the channel may write are held, not written: the
// first record sets the file's end, and the input file may yet be named as
// this very file, which must then be found as it was. Only the console
// output writes that early (the input-source prompt); the wait lasts for
// one answer. A diagnostic written meanwhile may go into the same file
// (FORT0 naming it): writeHeldOutput, from whichever thread writes the
// diagnostic, puts the held records in first, as they would have been.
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

  // The run knows its input file (or that it has none): held records are
  // written, and later ones go straight to the file. Raises the condition
  // of a refused write, as writeRecord does. Run's thread.
  void releaseHeldRecords();

  // Writes the held records now (a diagnostic is about to be written); a
  // failure is not reported, the run reports what ended it. Any thread.
  void writeHeldOutput();

  // Closes the connection; call once the channel table is marked closed.
  // Waits for a record write under way on another thread to end: a write
  // to a regular file ends by itself, and one that waits for a stalled
  // reader gives up once wakeBlockedWrites has run. A connection to
  // standard output itself has nothing to write or close, so its close
  // does not wait: a record write held up by a full pipe must not hold up
  // the end of the process.
  bool close(Condition* failure);

 private:
  void connected(OutputFile next) {
    file_ = std::move(next);
    onStandardOutput_ = file_.fd >= 0 && !file_.owned;
  }

  // The channel's first record: opens its file, then connects it.
  void connectAtFirstUse();

  // Writes the held records, unless the file has become one that a channel
  // reads: they are then dropped and the file keeps its bytes. Returns
  // false and fills *failure when a write fails. Call with holdLock_ held.
  bool writeHeldRecords(Status* failure);
  // Writes the held records, then closes the connection; false with
  // *failure filled when either fails.
  bool closeConnection(Status* failure);

  // Marks a write or reconnection as under way on the run's thread. False,
  // with nothing marked, once the table is closed.
  bool beginUse() {
    // Both sides store, then load (sequentially consistent): either this
    // thread sees the table closed, or the close sees the mark and waits.
    inUse_.store(true);
    if (!tableClosed_.load()) return true;
    inUse_.store(false, std::memory_order_release);
    return false;
  }
  void endUse() { inUse_.store(false, std::memory_order_release); }

  const std::atomic<bool>& tableClosed_;
  int unit_;
  int standardOutput_;
  std::string variableValue_;
  ChannelFiles* files_;  // changed by the run's thread only
  ChannelFile redirectSlot_;
  bool everConnected_ = false;   // used by the run's thread only
  bool holdRegularFile_ = true;  // used by the run's thread only; until releaseHeldRecords
  // Set by the run's thread while it uses file_ (beginUse to endUse).
  std::atomic<bool> inUse_{false};
  // The run's thread's while the table is open; the closing thread's once
  // the table is closed and inUse_ is clear. While holding_ is set,
  // whoever holds holdLock_.
  OutputFile file_;
  // Set (by the run's thread) when file_ is a regular file whose records
  // wait in held_; cleared, with holdLock_ held, once they are written or
  // dropped.
  std::atomic<bool> holding_{false};
  std::mutex holdLock_;  // guards held_ and, while holding_ is set, file_
  std::vector<std::string> held_;
  std::atomic<bool> onStandardOutput_{false};
};

#endif  // PAWEDGE_RUN_OUTPUT_CHANNEL_H_
