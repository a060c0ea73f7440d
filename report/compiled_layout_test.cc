#include "report/compiled_layout.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "report/memory_sink.h"
#include "report/record_writer.h"

namespace {

using Records = std::vector<std::string>;

// Skips before text and at the end of a record, breaks at both ends and in
// a row, and every kind of field, repeated.
constexpr FormatItem kMixed[] = {
    recordBreak(), skip(3),     literal("AB"), skip(2),       fixed(6, 2, 2),
    recordBreak(), recordBreak(), integer(4),  literal("|"),  text(3),
    skip(5),       recordBreak(), skip(1),     fixed(9, 4),   skip(4),
    recordBreak(),
};
constexpr CompiledLayout kMixedLayout = compileLayout(kMixed);

// What the walk of the format gives for the same values.
template <typename... Values>
Records walked(RecordFormat format, const Values&... values) {
  const FieldValue fieldValues[] = {FieldValue(values)...};
  RecordLog log;
  writeFormatted(format, fieldValues, log);
  return log.records;
}

TEST(CompiledLayout, GivesTheRecordsOfTheWalk) {
  static const struct {
    double a, b;
    std::int32_t n;
    std::string_view t;
    double c;
  } cases[] = {
      {1.255, -0.5, 42, "XYZW", 24.45},
      {1e9, NAN, -1234, "", -INFINITY},
      {-0.0, 999.995, 0, "Q", 9999.99995},
  };
  for (const auto& c : cases) {
    RecordLog console, report;
    writeCompiled<kMixedLayout>(console, &report, c.a, c.b, c.n, c.t, c.c);
    const Records expected = walked(kMixed, c.a, c.b, c.n, c.t, c.c);
    EXPECT_EQ(console.records, expected) << c.a;
    EXPECT_EQ(report.records, expected) << c.a;
  }
  // The walk itself, for the first case.
  EXPECT_EQ(walked(kMixed, 1.255, -0.5, std::int32_t{42}, std::string_view("XYZW"), 24.45),
            (Records{"", "   AB    1.25 -0.50", "", "  42|XYZ", "   24.4500", ""}));
}

// Records the order in which records reach the sinks.
class OrderLog final : public RecordSink {
 public:
  OrderLog(char name, std::string* order) : name_(name), order_(order) {}
  void writeRecord(std::string_view) override { *order_ += name_; }

 private:
  char name_;
  std::string* order_;
};

TEST(CompiledLayout, AllRecordsGoToTheFirstSinkThenToTheSecond) {
  std::string order;
  OrderLog console('C', &order), report('R', &order);
  writeCompiled<kMixedLayout>(console, &report, 1.0, 2.0, std::int32_t{3},
                              std::string_view("T"), 4.0);
  EXPECT_EQ(order, "CCCCCCRRRRRR");
}

}  // namespace
