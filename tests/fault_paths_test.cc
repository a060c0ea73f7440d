// End-to-end runs on the paths where a run could hang or leave a torn
// file: FIFOs as input, report and console files, a signal while the run
// waits in one of them, and writes cut short by a file-size limit.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/process_runner.h"
#include "tests/program_run.h"

namespace {

// Holds a FIFO's read end open without reading: once the pipe is full,
// every write to it waits.
class StalledReader {
 public:
  explicit StalledReader(const std::string& path)
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK)) {}
  ~StalledReader() {
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

TEST(FifoRun, ASignalEndsTheRunWhereverItWaitsForTheOtherEnd) {
  enum class Reader { kNone, kStalled };
  static const struct {
    const char* name;
    const char* fifo;       // the FIFO made in the run directory
    const char* stdinData;
    const char* variable;   // names the FIFO, or nullptr
    Reader reader;
    bool reportWhole;       // report.txt holds whole records and its line end
  } cases[] = {
      {"input file with no writer", "in.fifo", "in.fifo\n", nullptr, Reader::kNone, false},
      {"report file with no reader", "out.fifo", "long.dat\nout.fifo\nY\n", nullptr,
       Reader::kNone, false},
      {"report file whose reader stalls", "out.fifo", "long.dat\nout.fifo\nY\n", nullptr,
       Reader::kStalled, false},
      {"FOR_PRINT file with no reader", "out.fifo", "long.dat\nreport.txt\n", "FOR_PRINT",
       Reader::kNone, false},
      {"FOR_PRINT file whose reader stalls", "out.fifo", "long.dat\nreport.txt\n", "FOR_PRINT",
       Reader::kStalled, true},
      {"FORT6 file with no reader", "out.fifo", "long.dat\nexists.txt\nY\n", "FORT6",
       Reader::kNone, false},
  };
  static const struct {
    int signal;
    const char* event;  // nullptr: SIGTERM, which writes nothing
    int status;         // exit status, or the signal that ends the process
  } events[] = {
      {SIGINT, "control-C", 130},
      {SIGTERM, nullptr, SIGTERM},
  };
  const std::string longFile = longInputFile(3000);
  for (const auto& e : events) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (e.event ? ", control-C" : ", SIGTERM"));
      RunDir run;
      writeFile(run.file("long.dat"), longFile);
      ASSERT_EQ(mkfifo(run.file(c.fifo).c_str(), 0600), 0);
      StalledReader reader(c.reader == Reader::kStalled ? run.file(c.fifo) : "");
      ASSERT_EQ(reader.ok(), c.reader == Reader::kStalled);
      Env env;
      if (c.variable) env = {{c.variable, c.fifo}};
      ProcessOptions options = programIn(run, c.stdinData, env);
      options.signalToSend = e.signal;
      // With no other end the program waits in the open; with a reader
      // that never reads, in a write once the FIFO is full.
      options.signalWhenWaiting =
          c.reader == Reader::kNone ? WaitPoint::kOpen : WaitPoint::kWrite;
      const ProcessResult r = runProcess(options);
      EXPECT_FALSE(r.timedOut);
      if (e.event) {
        EXPECT_EQ(r.exitStatus, e.status);
        EXPECT_EQ(r.err, eventLine(e.event));
      } else {
        EXPECT_EQ(r.termSignal, e.status);
        EXPECT_EQ(r.err, "");
      }
      if (c.reportWhole) {
        const std::string report = readFile(run.file("report.txt"));
        ASSERT_GE(report.size(), 2u);
        EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
      }
    }
  }
}

// Reads a FIFO to its end on a thread of its own, from before the program
// opens it until after the program has ended.
class FifoDrain {
 public:
  explicit FifoDrain(const std::string& path)
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK)), thread_([this] { drain(); }) {}
  ~FifoDrain() { finish(); }
  // Call once the writer has ended; returns everything read.
  const std::string& finish() {
    writerDone_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    return bytes_;
  }

 private:
  void drain() {
    char buf[65536];
    for (;;) {
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n > 0) {
        bytes_.append(buf, static_cast<std::size_t>(n));
      } else if (writerDone_) {
        if (n == 0) return;  // no writer and nothing left
      } else {
        // No writer yet, or nothing to read yet: wait until there is, or
        // for the test to say the writer is done.
        pollfd in{fd_, POLLIN, 0};
        poll(&in, 1, 100);
      }
    }
  }

  int fd_;
  std::atomic<bool> writerDone_{false};
  std::string bytes_;
  std::thread thread_;
};

TEST(FifoRun, AReportFifoWithAReaderReceivesTheWholeReport) {
  // Far more than a pipe holds, so the writes wait for room now and then.
  const std::string longFile = longInputFile(1000);
  RunDir reference;
  writeFile(reference.file("long.dat"), longFile);
  ASSERT_EQ(runProcess(programIn(reference, "long.dat\nreport.txt\n")).exitStatus, 0);
  RunDir run;
  writeFile(run.file("long.dat"), longFile);
  ASSERT_EQ(mkfifo(run.file("out.fifo").c_str(), 0600), 0);
  FifoDrain drain(run.file("out.fifo"));
  const ProcessResult r = runProcess(programIn(run, "long.dat\nout.fifo\nY\n"));
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(maskRunDateAndTime(drain.finish()),
            maskRunDateAndTime(readFile(reference.file("report.txt"))));
}

// The offsets just after each whole record of bytes: a record ends with
// `recordEnd` ("\r" in a report file, whose line feed opens the next
// record; "\r\n" in a plain file). 0 counts as the end of no record.
std::vector<std::size_t> recordEnds(const std::string& bytes, const std::string& recordEnd) {
  std::vector<std::size_t> ends = {0};
  for (std::size_t at = bytes.find(recordEnd); at != std::string::npos;
       at = bytes.find(recordEnd, at + 1)) {
    ends.push_back(at + recordEnd.size());
  }
  return ends;
}

TEST(ShortWrite, TheFileEndsAtItsLastWholeRecordAndOneConditionIsReported) {
  static const struct {
    const char* name;
    const char* stdinData;
    const char* variable;  // the plain file's variable, or nullptr for the report
    const char* file;
    int unit;
  } files[] = {
      {"report file", "three.dat\nreport.txt\n", nullptr, "report.txt", 6},
      {"FOR_PRINT file", "three.dat\n/dev/null\nY\n", "FOR_PRINT", "console.txt", -1},
      {"FORT6 file", "three.dat\nexists.txt\nN\n", "FORT6", "console.txt", 6},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    Env env;
    if (f.variable) env = {{f.variable, f.file}};
    RunDir reference;
    ASSERT_EQ(runProcess(programIn(reference, f.stdinData, env)).exitStatus, 0);
    const std::string full = readFile(reference.file(f.file));
    const bool report = f.variable == nullptr;
    const std::vector<std::size_t> ends = recordEnds(full, report ? "\r" : "\r\n");
    ASSERT_GE(ends.size(), 2u);
    // Limits inside the first record, inside and at the edges of later
    // ones, and one that falls exactly on a record's end; those that leave
    // room for the whole file are no test here.
    const std::size_t middle = ends[ends.size() / 2];
    const std::size_t limits[] = {1, ends[1] + 1, middle - 1, middle, middle + 1,
                                  middle + 7, full.size() - 1};
    // SIGXFSZ as the system leaves it, and inherited as ignored: the same.
    for (const bool ignored : {false, true}) {
      for (const std::size_t limit : limits) {
        if (limit >= full.size()) continue;
        SCOPED_TRACE("limit " + std::to_string(limit) + (ignored ? ", SIGXFSZ ignored" : ""));
        RunDir run;
        ProcessOptions options = programIn(run, f.stdinData, env);
        options.fileSizeLimit = static_cast<long long>(limit);
        if (ignored) options.ignoredSignals = {SIGXFSZ};
        const ProcessResult r = runProcess(options);
        EXPECT_EQ(r.exitStatus, 38);
        EXPECT_TRUE(startsWith(r.err, "runmsg: File too large\n" +
                                          severe(38, "error during write, unit " +
                                                         std::to_string(f.unit) + ", file " +
                                                         run.real + "/" + f.file) +
                                          kHeader))
            << r.err;
        EXPECT_EQ(occurrences(r.err, "runmsg: "), 2) << r.err;
        // The last whole record that fits, then the report's line end where
        // there is room for it.
        std::size_t end = 0;
        for (const std::size_t e : ends) {
          if (e <= limit) end = e;
        }
        std::string expected = full.substr(0, end);
        if (report && end > 0 && end < limit) expected += "\n";
        EXPECT_EQ(maskRunDateAndTime(readFile(run.file(f.file))), maskRunDateAndTime(expected));
      }
    }
  }
}

}  // namespace
