// libFuzzer target for one whole problem. The input's first 72 bytes are
// nine doubles in host byte order (little-endian on x86-64), XA YA YC XG YG
// GAMMA PHI BETA WSC, taken as raw bit patterns, so NaNs, infinities,
// subnormals, huge and negative values all occur; a shorter input is padded
// with zero bytes and bytes past the 72nd are ignored.
//
// The problem is written by the program's own writeProblemRecords, as the
// run writes it, into memory sinks, after the report header that the run
// writes before the first problem; then the report file is closed. The
// oracles (each described in its header) judge what came out, and a failed
// property prints what failed and aborts:
// - the search (search_oracle.h), observed in a second search of its own;
// - the records (layout_oracle.h and field_oracle.h): the console gets one
//   iteration line per failed trial, the result block or the no-convergence
//   line, and the input echo; the report file the header, the input echo
//   and the same iteration and result records, each write to the console
//   first;
// - the bytes (carriage_control_oracle.h): the console holds each record
//   and CR LF; the report file holds the records under first-character
//   carriage control, so only printable ASCII and the bytes CR, LF and FF.
//
// Run:    bash scripts/fuzz.sh SECONDS
// Replay: build-fuzz/problem_fuzzer CRASH-FILE
// Seeds:  fuzz/problem_seeds/, each the nine values packed as
//   python3 -c 'import struct,sys; sys.stdout.buffer.write(
//     struct.pack("<9d", 4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25))' >FILE
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "method/problem.h"
#include "method/search.h"
#include "fuzz/carriage_control_oracle.h"
#include "fuzz/layout_oracle.h"
#include "fuzz/oracle.h"
#include "fuzz/search_oracle.h"
#include "report/layouts.h"
#include "report/memory_sink.h"
#include "report/record_sink.h"

namespace {

// A sink that keeps every record it is handed, forwards it to the memory
// sink of its channel, and notes in a shared log which channel got it.
template <class Bytes>
class LoggedSink final : public RecordSink {
 public:
  LoggedSink(char tag, std::string& order) : tag_(tag), order_(order) {}
  void writeRecord(std::string_view record) override {
    records.emplace_back(record);
    order_ += tag_;
    bytes.writeRecord(record);
  }
  std::vector<std::string> records;
  Bytes bytes;

 private:
  char tag_;
  std::string& order_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  double values[9] = {};
  std::memcpy(values, data, size < sizeof values ? size : sizeof values);
  const ProblemInput in{values[0], values[1], values[2], values[3], values[4],
                        values[5], values[6], values[7], values[8]};
  constexpr int kProblemNumber = 1;

  std::string order;  // 'C' per console record, 'R' per report record
  LoggedSink<PlainBytes> console('C', order);
  LoggedSink<CarriageControlBytes> report('R', order);
  writeReportHeader(report, "29-JUN-08", "    ", "14:05:09");
  const SearchOutcome outcome = writeProblemRecords(console, report, kProblemNumber, in);
  report.bytes.close();

  // The search, observed by a search of the oracle's own: the same trials
  // and the same outcome, bit for bit.
  std::vector<ObservedTrial> trials;
  const SearchOutcome observed = runWedgeSearch(
      in, [&](double THETA, double WABD, double WACGB, double RATIO, double XB) {
        trials.push_back({THETA, WABD, WACGB, RATIO, XB});
      });
  checkSearch(in, trials, observed);
  require(outcome.stop == observed.stop && outcome.failedTrials == observed.failedTrials &&
              outcome.result.has_value() == observed.result.has_value(),
          "the written problem's search differs from the observed one");

  // The console: one iteration line per failed trial, the result block or
  // the no-convergence line, the input echo; nothing else.
  const std::size_t n = trials.size();
  const std::vector<std::string>& c = console.records;
  require(c.size() >= n, "fewer console iteration lines than failed trials");
  for (std::size_t i = 0; i < n; ++i) checkIterationLine(c[i], trials[i]);
  const int outcomeRecords = checkOutcomeRecords(c, n, observed);
  checkInputEcho(c, n + outcomeRecords, kProblemNumber, in);
  require(c.size() == n + outcomeRecords + kEchoRecords, "extra console records");

  // The report file: header and input echo, then the same iteration lines
  // and result records as the console, each write to the console first.
  const std::vector<std::string>& r = report.records;
  checkReportHeader(r);
  checkInputEcho(r, kHeaderRecords, kProblemNumber, in);
  require(r.size() == kHeaderRecords + kEchoRecords + n + outcomeRecords,
          "report record count");
  for (std::size_t i = 0; i < n + outcomeRecords; ++i) {
    require(r[kHeaderRecords + kEchoRecords + i] == c[i],
            "report's iteration or result record differs from the console's");
  }
  for (int i = 0; i < kEchoRecords; ++i) {
    require(r[kHeaderRecords + i] == c[n + outcomeRecords + i],
            "report's input echo differs from the console's");
  }
  std::string expectedOrder(kHeaderRecords + kEchoRecords, 'R');
  for (std::size_t i = 0; i < n; ++i) expectedOrder += "CR";
  expectedOrder += std::string(outcomeRecords, 'C') + std::string(outcomeRecords, 'R');
  expectedOrder += std::string(kEchoRecords, 'C');
  require(order == expectedOrder,
          "records not handed to the console and then the report file, write by write");

  // The bytes: plain handling on the console; first-character carriage
  // control in the report file, which holds only printable characters and
  // the carriage-control bytes.
  require(console.bytes.bytes == plainBytesOf(c), "console bytes");
  require(report.bytes.bytes == carriageControlBytesOf(r), "report bytes");
  for (char b : report.bytes.bytes) {
    require(isPrintable(b) || b == '\r' || b == '\n' || b == '\f',
            "a report byte that no record holds");
  }
  return 0;
}
