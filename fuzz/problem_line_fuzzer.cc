// libFuzzer target for the problem-line readers. The input is taken as the
// lines of a console session and of an input file: every line must give
// nine values or an input conversion error, and nothing else.
//
// Run:    bash scripts/fuzz.sh SECONDS
// Replay: build-fuzz/problem_line_fuzzer CRASH-FILE
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "condition/condition.h"
#include "input/numeric_field.h"
#include "input/problem_line.h"
#include "input/readers.h"
#include "tests/raised_condition.h"
#include "tests/string_line_source.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::array<double, kProblemFieldCount> valuesOf(const ProblemInput& p) {
  std::array<double, kProblemFieldCount> values{};
  for (int i = 0; i < kProblemFieldCount; ++i) values[i] = p.*kProblemFields[i].member;
  return values;
}

// A raised condition must be the one the readers may raise, on the source.
void requireRaisedOn(const Raised& raised, const StringLineSource& in,
                     ConditionKind kind) {
  require(raised.condition.kind == kind);
  require(raised.condition.unit == in.unit());
  require(raised.condition.fileName == in.fileName());
  require(!raised.condition.hasOsError);
}

// Columns past the last field never change the outcome: a reader that
// keeps only the first kProblemLineColumns characters reads the same.
void checkLine(std::string_view line, LineLayout layout) {
  ProblemInput whole{}, kept{};
  int wholeField = 0, keptField = 0;
  const bool wholeOk = parseProblemLine(line, layout, &whole, &wholeField);
  const bool keptOk = parseProblemLine(line.substr(0, kProblemLineColumns),
                                       layout, &kept, &keptField);
  require(wholeOk == keptOk);
  if (!wholeOk) {
    require(wholeField >= 1 && wholeField <= kProblemFieldCount && wholeField == keptField);
    return;
  }
  const std::array<double, kProblemFieldCount> a = valuesOf(whole);
  const std::array<double, kProblemFieldCount> b = valuesOf(kept);
  for (int i = 0; i < kProblemFieldCount; ++i) {
    require(sameBits(a[i], b[i]) || (std::isnan(a[i]) && std::isnan(b[i])));
  }
}

void readConsole(std::string_view text, int lineLimit) {
  StringLineSource in(text, 5, "CONIN$");
  for (;;) {
    require(in.linesRead() <= lineLimit);
    try {
      readScreenProblem(in);
    } catch (const Raised& raised) {
      if (raised.condition.kind == ConditionKind::kEndOfFile) {
        requireRaisedOn(raised, in, ConditionKind::kEndOfFile);
        return;
      }
      requireRaisedOn(raised, in, ConditionKind::kInputConversion);
    }
    require(in.largestKeep() <= kProblemLineColumns);
  }
}

void readFile(std::string_view text, int lineLimit) {
  StringLineSource in(text, kInputFileUnit, "/fuzz/input.dat");
  for (;;) {
    require(in.linesRead() <= lineLimit);
    try {
      ProblemInput problem{};
      if (!readFileProblem(in, &problem)) return;
    } catch (const Raised& raised) {
      requireRaisedOn(raised, in, ConditionKind::kInputConversion);
    }
    require(in.largestKeep() <= kProblemLineColumns);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // Raised conditions come back here as Raised for the whole run.
  static const ThrowRaisedConditions throwing;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every read consumes a line, and a text of n bytes has at most n lines.
  const int lineLimit = static_cast<int>(size);

  readConsole(text, lineLimit);
  readFile(text, lineLimit);

  // The pure function on each whole line, as a drawing tool calls it.
  std::string line(size, '\0');
  StringLineSource lines(text, kInputFileUnit, "/fuzz/input.dat");
  std::size_t length = 0;
  while (lines.readLine(line.data(), line.size(), &length, kRaiseOnFailure)) {
    const std::string_view whole(line.data(), length);
    checkLine(whole, ScreenLayout);
    checkLine(whole, FileLayout);
    // The converter alone on text of any length, beyond what a field holds.
    // What it reads without scaling by the implied decimals, it reads the
    // same with none.
    double value = 0;
    bool scaled = true;
    if (convertNumericField(whole, static_cast<int>(length % 5), &value, &scaled) && !scaled) {
      double unscaled = 0;
      require(convertNumericField(whole, 0, &unscaled));
      require(sameBits(value, unscaled) || (std::isnan(value) && std::isnan(unscaled)));
    }
  }
  return 0;
}
