// The program's five channels and its two files. Channels connect on first
// use; the report channel writes to standard output until the report file
// is created or replaced, then to that file with first-character carriage
// control. Every failure raises a Condition on the channel concerned.
#ifndef PAWEDGE_RUN_CHANNELS_H_
#define PAWEDGE_RUN_CHANNELS_H_

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "condition/condition.h"
#include "input/line_source.h"
#include "report/record_sink.h"
#include "run/channel_files.h"

// Unit numbers, as diagnostics show them.
inline constexpr int kConsoleInputUnit = 5;     // standard input, "CONIN$"
inline constexpr int kDefaultInputUnit = -4;    // standard input, "CONIN$"
inline constexpr int kConsoleOutputUnit = -1;   // standard output, "CONOUT$"
inline constexpr int kReportUnit = 6;           // "CONOUT$", then the report file
// kInputFileUnit (7), the input file, comes with input/line_source.h.

// What the channels are connected to when they are first used: the
// standard streams, or the files that the environment names instead.
struct ChannelSetting {
  int standardInput = 0;
  int standardOutput = 1;
  // The values of FORT5, FOR_READ, FOR_PRINT and FORT6; empty or blank:
  // the standard stream.
  std::string fort5, forRead, forPrint, fort6;

  // The standard descriptors and the process's environment.
  static ChannelSetting fromEnvironment();
};

class ConsoleInputChannel;
class InputChannel;
class OutputChannel;

// The channel table. It lives from start-up to the end of the process: the
// signal thread may close it at any moment, so it must never be destroyed
// while the process runs on (the process entry makes one and never frees
// it). Its operations are for the run's thread, except closeAll.
//
// Lock discipline: no lock that closeAll takes is ever held across a
// system call that can block for ever. Files are opened before any lock
// is taken (the open of a FIFO waits for its other end), and a write that
// can wait for a stalled reader waits in poll(2) with the wake descriptor,
// which the ending path rouses before it closes. The input channels belong
// to the run's thread alone; the end of the process closes their
// descriptors.
class Channels {
 public:
  explicit Channels(const ChannelSetting& setting);
  // Closes the channels first, as closeAll does.
  ~Channels();
  Channels(const Channels&) = delete;
  Channels& operator=(const Channels&) = delete;

  RecordSink& consoleOutput();        // unit -1, plain handling
  RecordSink& report();               // unit 6: plain on standard output, carriage control in the file
  LineSource& consoleInput();         // unit 5
  LineSource& defaultConsoleInput();  // unit -4
  LineSource& input();                // unit 7; connected by connectInputFile

  // answer: the user's 24-character answer; blanks are trimmed and the name
  // resolved against the current directory. The first connection also
  // releases the records that the console output holds for a regular file
  // (OutputChannel): that file is not the input.
  void connectInputFile(std::string_view answer);
  // The run reads no input file (one problem typed at the console): the
  // held records are released as above.
  void noInputFile();
  static bool reportFileExists(std::string_view answer);
  void createReportFile(std::string_view answer);
  void replaceReportFile(std::string_view answer);
  // No channel writes over a file that another channel reads or writes
  // (ChannelFiles): connecting the input file, the report file, or a file
  // of FORT5, FOR_READ, FOR_PRINT or FORT6 that is the file of another
  // channel, by any name, raises cannot-overwrite-existing-file on the
  // channel being connected, before its file is touched.

  // Closes every connected output channel once, whichever path gets here
  // first (normal stop, a raised condition, a signal); the report file
  // receives its pending line end. Later calls, and record writes after the
  // close, do nothing. Returns false and fills *failure when the report
  // file's last write fails. Safe to call from any thread.
  bool closeAll(Condition* failure);

  bool closed() const { return closed_; }

  // True when fd holds a file that a channel reads, or is named to read:
  // the input file, or the file FORT5 or FOR_READ names. Safe to call from
  // any thread.
  bool readsFile(int fd) const;

  // Writes the records held for a regular file (connectInputFile) now,
  // before a diagnostic that may go into the same file; failures are not
  // reported. Safe to call from any thread, before closeAll.
  void writeHeldOutput();

 private:
  void connectReportFile(std::string_view answer, bool replace);
  void releaseHeldRecords();

  std::mutex lock_;  // held around closeAll
  std::atomic<bool> closed_{false};
  ChannelFiles files_;  // the run's thread's; made before the channels that use it
  std::unique_ptr<ConsoleInputChannel> consoleInput_;
  std::unique_ptr<ConsoleInputChannel> defaultInput_;
  std::unique_ptr<OutputChannel> consoleOutput_;
  std::unique_ptr<OutputChannel> report_;
  std::unique_ptr<InputChannel> input_;
};

// Claims the end of the process (or waits for the thread that has it),
// closes all channels and ends the process with status 0. A failure of the
// report file's last write is raised.
[[noreturn]] void normalStop(Channels& channels);

#endif  // PAWEDGE_RUN_CHANNELS_H_
