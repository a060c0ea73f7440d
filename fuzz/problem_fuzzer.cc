// libFuzzer target for one whole problem. The input's first 72 bytes are
// nine doubles in host byte order (little-endian on x86-64), XA YA YC XG YG
// GAMMA PHI BETA WSC, taken as raw bit patterns, so NaNs, infinities,
// subnormals, huge and negative values all occur; a shorter input is padded
// with zero bytes and bytes past the 72nd are ignored.
//
// The problem goes through the program's own code as run/pawedge.cc's
// ReportSetup and Analyse states take it, into memory sinks: the report
// header and the input echo to the report file, every failed trial's
// iteration line to the console and then the report file, the result block
// or the no-convergence line likewise, the input echo to the console; then
// the report file is closed. Every property checked below holds for every
// input; a failed one prints what failed and aborts:
// - the search (analysis/search.h): failedTrials is within
//   0..kMaxFailedTrials and is the number of iteration lines; THETA walks
//   from 10 in steps of 10, stepping back with a tenth of the step whenever
//   WACGB does not exceed WABD; every observed trial fails trialAgrees and
//   is evaluateTrial at its THETA; a converged result passes trialAgrees,
//   comes within the bound and is evaluateTrial and computeThrust at its
//   THETA; a search that gives up below the bound does so because the step
//   no longer moves THETA;
// - the records (report/layouts.cc): each has its layout's literal text and
//   fixed length, and each field shows its value as report/field_editing.h
//   describes (the value rounded, its sign, NaN, Infinity, or asterisks
//   exactly when it is too wide);
// - the bytes (report/carriage_control.h): the console and the report file
//   get the same records, each write to the console first; the console holds
//   each record and CR LF; the report file holds the records under
//   first-character carriage control, so only printable ASCII and the
//   bytes CR, LF and FF.
//
// Run:    bash scripts/fuzz.sh SECONDS
// Replay: build-fuzz/problem_fuzzer CRASH-FILE
// Seeds:  fuzz/problem_seeds/, each the nine values packed as
//   python3 -c 'import struct,sys; sys.stdout.buffer.write(
//     struct.pack("<9d", 4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25))' >FILE
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/problem.h"
#include "analysis/search.h"
#include "analysis/wedge.h"
#include "report/layouts.h"
#include "report/memory_sink.h"
#include "report/record_sink.h"

// The checks below are left out of the coverage instrumentation: libFuzzer
// is guided by the program's code alone, and the checks cost less.
#define NO_COVERAGE __attribute__((no_sanitize("coverage")))

namespace {

[[noreturn]] void fail(const char* what, std::string_view record = {}) {
  std::fprintf(stderr, "problem_fuzzer: property failed: %s\n", what);
  if (!record.empty()) {
    std::fprintf(stderr, "  record: \"%.*s\"\n", static_cast<int>(record.size()),
                 record.data());
  }
  std::abort();
}

NO_COVERAGE void require(bool holds, const char* what, std::string_view record = {}) {
  if (!holds) fail(what, record);
}

// Equal bit for bit, any NaN equal to any NaN.
NO_COVERAGE bool same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

NO_COVERAGE bool isPrintable(char c) { return c >= 0x20 && c <= 0x7e; }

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

// ---------------------------------------------------------------------------
// Fields, as report/field_editing.h describes them.

// 10^0 .. 10^19, exact in long double.
constexpr long double kPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

enum class Fit { kFits, kTooWide, kBorderline };

// Whether value has a Fixed w.d field of its own or gets asterisks. A
// finite value fits when its rounded magnitude needs at most w - 1 digits
// (w - 2 with a minus sign). Values within a relative 1e-12 of the limit
// are not judged: there the rounding decides, which field_editing_test pins.
NO_COVERAGE Fit fixedFit(double value, int w, int d) {
  if (std::isnan(value)) return w >= 4 ? Fit::kFits : Fit::kTooWide;
  if (std::isinf(value)) {
    return w >= (value < 0 ? 10 : 9) ? Fit::kFits : Fit::kTooWide;
  }
  const int digits = std::signbit(value) ? w - 2 - d : w - 1 - d;
  const long double limit = kPowersOfTen[digits] - 0.5L / kPowersOfTen[d];
  const long double magnitude = std::fabs(static_cast<long double>(value));
  if (magnitude < limit * (1 - 1e-12L)) return Fit::kFits;
  if (magnitude > limit * (1 + 1e-12L)) return Fit::kTooWide;
  return Fit::kBorderline;
}

NO_COVERAGE bool allOf(std::string_view s, char c) {
  return s.find_first_not_of(c) == std::string_view::npos;
}

// " WORD" then blanks to the end of the field.
NO_COVERAGE bool isWord(std::string_view field, std::string_view word) {
  return field.size() >= word.size() + 1 && field[0] == ' ' &&
         field.substr(1, word.size()) == word &&
         allOf(field.substr(word.size() + 1), ' ');
}

// A Fixed w.d field (w <= 19, d < w) against the value it shows.
NO_COVERAGE void checkFixedField(std::string_view field, int w, int d, double value,
                     std::string_view record) {
  const Fit fit = fixedFit(value, w, d);
  if (allOf(field, '*')) {
    require(fit != Fit::kFits, "Fixed field: asterisks for a value that fits", record);
    return;
  }
  require(fit != Fit::kTooWide, "Fixed field: a value too wide for it shown", record);
  if (std::isnan(value)) {
    require(isWord(field, "NaN"), "Fixed field: NaN not shown as NaN", record);
    return;
  }
  if (std::isinf(value)) {
    require(isWord(field, value < 0 ? "-Infinity" : "Infinity"),
            "Fixed field: infinity not shown as Infinity", record);
    return;
  }
  // Blanks, an optional minus, integer digits, the point, d decimals.
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  const std::size_t blanks = i;
  const bool minus = i < field.size() && field[i] == '-';
  if (minus) ++i;
  const std::size_t intBegin = i;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
  const std::string_view intDigits = field.substr(intBegin, i - intBegin);
  require(i < field.size() && field[i] == '.', "Fixed field: no point", record);
  const std::string_view decimals = field.substr(i + 1);
  require(decimals.size() == static_cast<std::size_t>(d) &&
              decimals.find_first_not_of("0123456789") == std::string_view::npos,
          "Fixed field: not d decimal digits after the point", record);
  // The 0 before the point only when the field has room for it; no other
  // leading zero.
  if (intDigits.empty()) {
    require(blanks == 0, "Fixed field: 0 before the point left out with room for it", record);
  } else {
    require(intDigits.size() == 1 || intDigits[0] != '0',
            "Fixed field: leading zero", record);
  }
  std::uint64_t units = 0;
  for (char c : intDigits) units = units * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : decimals) units = units * 10 + static_cast<std::uint64_t>(c - '0');
  // A minus sign exactly on a negative value that does not round to zero.
  require(minus == (std::signbit(value) && units != 0),
          "Fixed field: wrong sign", record);
  // The magnitude rounded to d decimals.
  const long double scaled = std::fabs(static_cast<long double>(value)) * kPowersOfTen[d];
  require(std::fabs(static_cast<long double>(units) - scaled) <= 0.5L + 1e-6L,
          "Fixed field: digits not the value rounded to d decimals", record);
}

// An Integer w field: the decimal digits right-aligned, or asterisks when
// they do not fit.
NO_COVERAGE void checkIntegerField(std::string_view field, int w, int value,
                       std::string_view record) {
  const std::string digits = std::to_string(value);
  if (digits.size() > static_cast<std::size_t>(w)) {
    require(allOf(field, '*'), "Integer field: too wide but not asterisks", record);
    return;
  }
  require(field == std::string(w - digits.size(), ' ') + digits,
          "Integer field: not the value right-aligned", record);
}

// ---------------------------------------------------------------------------
// Records, as report/layouts.cc lays them out: literals and fields in a
// fixed order, so every record of a layout has the layout's fixed length.

struct Piece {
  enum class Kind { kLiteral, kFixed, kInteger } kind;
  std::string_view text;
  int w = 0, d = 0;
  double real = 0;
  int integer = 0;
};
Piece lit(std::string_view text) { return {Piece::Kind::kLiteral, text}; }
Piece fix(int w, int d, double value) {
  return {Piece::Kind::kFixed, {}, w, d, value};
}
Piece num(int w, int value) { return {Piece::Kind::kInteger, {}, w, 0, 0, value}; }

NO_COVERAGE void checkRecord(std::string_view record, std::initializer_list<Piece> pieces) {
  for (char c : record) require(isPrintable(c), "record has a non-printable character", record);
  std::size_t at = 0;
  for (const Piece& p : pieces) {
    const std::size_t width = p.kind == Piece::Kind::kLiteral ? p.text.size() : p.w;
    require(at + width <= record.size(), "record shorter than its layout", record);
    const std::string_view part = record.substr(at, width);
    switch (p.kind) {
      case Piece::Kind::kLiteral:
        require(part == p.text, "record's literal text differs from its layout", record);
        break;
      case Piece::Kind::kFixed:
        checkFixedField(part, p.w, p.d, p.real, record);
        break;
      case Piece::Kind::kInteger:
        checkIntegerField(part, p.w, p.integer, record);
        break;
    }
    at += width;
  }
  require(at == record.size(), "record longer than its layout", record);
}

struct Trial {
  double THETA, WABD, WACGB, RATIO, XB;
};

constexpr int kEchoRecords = 11;
constexpr int kHeaderRecords = 6;
constexpr int kResultRecords = 6;

NO_COVERAGE void checkIterationLine(std::string_view r, const Trial& t) {
  checkRecord(r, {lit(" THETA="), fix(9, 4, t.THETA), lit(" WABD="), fix(9, 4, t.WABD),
                  lit(" WACGB="), fix(9, 4, t.WACGB), lit(" RATIO="), fix(9, 4, t.RATIO),
                  lit(" XB="), fix(9, 4, t.XB)});
}

// records[at...] hold the result block, or the no-convergence line. Returns
// the record count.
NO_COVERAGE int checkOutcomeRecords(const std::vector<std::string>& records, std::size_t at,
                        const SearchOutcome& outcome) {
  if (!outcome.result) {
    require(records.size() >= at + 1, "no-convergence line missing");
    checkRecord(records[at], {lit(" NO CONVERGENCE AFTER"), num(6, outcome.failedTrials),
                              lit(" TRIALS")});
    return 1;
  }
  const WedgeResult& r = *outcome.result;
  require(records.size() >= at + kResultRecords, "result block incomplete");
  checkRecord(records[at + 0], {lit(" THETA....."), fix(9, 4, r.THETA)});
  checkRecord(records[at + 1], {lit(" WABD......"), fix(9, 4, r.WABD)});
  checkRecord(records[at + 2], {lit(" WACGB....."), fix(9, 4, r.WACGB)});
  checkRecord(records[at + 3], {lit(" PAH......."), fix(9, 4, r.PAH),
                                lit("        ANGLE OF PA ="), fix(8, 4, r.ANGPA)});
  checkRecord(records[at + 4], {lit(" MOT......."), fix(9, 4, r.MOT),
                                lit("        PAV ="), fix(9, 4, r.PAV)});
  checkRecord(records[at + 5], {lit(" XB........"), fix(9, 4, r.XB),
                                lit("        RATIO ="), fix(6, 3, r.RATIO)});
  return kResultRecords;
}

NO_COVERAGE void checkInputEcho(const std::vector<std::string>& records, std::size_t at,
                    int problemNumber, const ProblemInput& in) {
  require(records.size() >= at + kEchoRecords, "input echo incomplete");
  const std::string* r = &records[at];
  checkRecord(r[0], {});
  checkRecord(r[1], {lit("       CHECK OF INPUT VALUES"), num(10, problemNumber)});
  checkRecord(r[2], {lit("     XA        YA        YC        XG        YG")});
  checkRecord(r[3], {fix(10, 4, in.XA), fix(10, 4, in.YA), fix(10, 4, in.YC),
                     fix(10, 4, in.XG), fix(10, 4, in.YG)});
  checkRecord(r[4], {});
  checkRecord(r[5], {lit("     GAMMA     PHI       BETA       WSC")});
  checkRecord(r[6], {fix(10, 4, in.GAMMA), fix(10, 4, in.PHI), fix(10, 4, in.BETA),
                     fix(10, 4, in.WSC)});
  checkRecord(r[7], {});
  checkRecord(r[8], {});
  checkRecord(r[9], {});
  checkRecord(r[10], {lit("       BEGIN AGAIN")});
}

// The header of a report written on 29-JUN-08 at 14:05:09.
NO_COVERAGE void checkReportHeader(const std::vector<std::string>& records) {
  require(records.size() >= kHeaderRecords, "report header incomplete");
  checkRecord(records[0], {lit("029-JUN-08              VARDELL DEPARTMENT OF TRANSPORTATION"
                               "          PROB. NO.     ")});
  checkRecord(records[1], {lit(" 14:05:09  HALVERIN")});
  checkRecord(records[2], {lit("             HORIZONTAL COMPONENT - COEFFICIENT OF ACTIVE"
                               " SOIL PRESSURE")});
  checkRecord(records[3], {lit("                              REVISED:  JUNE 10, 2008")});
  checkRecord(records[4], {});
  checkRecord(records[5], {});
}

// ---------------------------------------------------------------------------
// Record handling, as report/carriage_control.h describes it.

NO_COVERAGE std::string plainBytesOf(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& r : records) bytes.append(r).append("\r\n");
  return bytes;
}

NO_COVERAGE std::string carriageControlBytesOf(const std::vector<std::string>& records) {
  std::string bytes;
  bool lineOpen = false;
  for (const std::string& r : records) {
    const char control = r.empty() ? ' ' : r[0];
    const std::string_view rest = r.empty() ? std::string_view() : std::string_view(r).substr(1);
    const std::string_view newLine = lineOpen ? "\n" : "";
    switch (control) {
      case '0': bytes.append(newLine).append("\n").append(rest).append("\r"); break;
      case '1': bytes.append("\f").append(rest).append("\r"); break;
      case '+': bytes.append(rest).append("\r"); break;
      case '$': bytes.append(newLine).append(rest); break;
      case '\0': bytes.append(rest); break;
      default: bytes.append(newLine).append(rest).append("\r"); break;
    }
    lineOpen = true;
  }
  if (lineOpen) bytes.append("\n");
  return bytes;
}

// ---------------------------------------------------------------------------
// The search, as analysis/search.h describes it.

NO_COVERAGE void checkSearch(const ProblemInput& in, const std::vector<Trial>& trials,
                 const SearchOutcome& outcome) {
  require(outcome.failedTrials >= 0 && outcome.failedTrials <= kMaxFailedTrials,
          "failedTrials outside 0..kMaxFailedTrials");
  require(static_cast<std::size_t>(outcome.failedTrials) == trials.size(),
          "failedTrials is not the number of observed trials");
  const double PSI = computePSI(in);

  // THETA starts at 10 with a step of 10; the step goes on while WACGB
  // exceeds WABD, otherwise THETA steps back and the step becomes a tenth.
  double THETA = 10.0;
  double STEP = 10.0;
  for (const Trial& t : trials) {
    require(t.THETA == THETA, "observed THETA is not the walk's next THETA");
    require(!trialAgrees(t.RATIO), "an observed trial passes the agreement test");
    // The observer sees the trial at THETA as evaluateTrial gives it.
    const TrialWedge again = evaluateTrial(in, t.THETA, PSI);
    require(same(again.WABD, t.WABD) && same(again.WACGB, t.WACGB) &&
                same(again.RATIO, t.RATIO) && same(again.XB, t.XB),
            "an observed trial differs from evaluateTrial at its THETA");
    if (t.WACGB > t.WABD) {
      THETA = THETA + STEP;
    } else {
      THETA = THETA - STEP;
      STEP = STEP / 10.0;
      THETA = THETA + STEP;
    }
  }

  if (outcome.result) {
    const WedgeResult& r = *outcome.result;
    require(outcome.failedTrials < kMaxFailedTrials, "converged after the bound");
    require(trialAgrees(r.RATIO), "a converged RATIO fails the agreement test");
    require(r.THETA == THETA, "converged THETA is not the walk's next THETA");
    const TrialWedge trial = evaluateTrial(in, r.THETA, PSI);
    const Thrust thrust = computeThrust(in, trial);
    require(same(trial.WABD, r.WABD) && same(trial.WACGB, r.WACGB) &&
                same(trial.XB, r.XB) && same(trial.RATIO, r.RATIO) &&
                same(thrust.PAH, r.PAH) && same(thrust.ANGPA, r.ANGPA) &&
                same(thrust.MOT, r.MOT) && same(thrust.PAV, r.PAV),
            "the result differs from evaluateTrial and computeThrust at its THETA");
  } else {
    require(outcome.failedTrials >= 1, "unconverged without a failed trial");
    // Below the bound the search stops only when a step no longer moves THETA.
    if (outcome.failedTrials < kMaxFailedTrials) {
      require(THETA == trials.back().THETA,
              "stopped below the bound while the step still moves THETA");
    }
  }
}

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

  // As run/pawedge.cc's ReportSetup and Analyse states.
  writeReportHeader(report, "29-JUN-08", "    ", "14:05:09");
  writeInputEcho(report, kProblemNumber, in);
  std::vector<Trial> trials;
  const SearchOutcome outcome = runWedgeSearch(
      in, [&](double THETA, double WABD, double WACGB, double RATIO, double XB) {
        trials.push_back({THETA, WABD, WACGB, RATIO, XB});
        writeIterationLine(console, &report, THETA, WABD, WACGB, RATIO, XB);
      });
  if (outcome.result) {
    writeResultBlock(console, &report, *outcome.result);
  } else {
    writeNoConvergence(console, &report, outcome.failedTrials);
  }
  writeInputEcho(console, kProblemNumber, in);
  report.bytes.close();

  // The search.
  checkSearch(in, trials, outcome);

  // The console: one iteration line per failed trial, the result block or
  // the no-convergence line, the input echo; nothing else.
  const std::size_t n = trials.size();
  const std::vector<std::string>& c = console.records;
  require(c.size() >= n, "fewer console iteration lines than failed trials");
  for (std::size_t i = 0; i < n; ++i) checkIterationLine(c[i], trials[i]);
  const int outcomeRecords = checkOutcomeRecords(c, n, outcome);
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
