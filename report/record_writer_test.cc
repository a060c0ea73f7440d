/*
 * Checks record layout through writeFormatted and layOutRecords: how breaks split records, how
 * fields consume values and stop the write once none remain, how a Skip blanks without
 * lengthening, and the order in which records reach two sinks. walk gathers a write's records from
 * a RecordLog sink so they can be compared as strings.
 */
#include "report/record_writer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/memory_sink.h"

namespace {

using Records = std::vector<std::string>;

Records walk(RecordFormat format, std::vector<FieldValue> values) {
  RecordLog log;
  writeFormatted(format, values, log);
  return log.records;
}

TEST(RecordWriter, BreaksAndTheEndOfTheWrite) {
  constexpr FormatItem kLeadingBreak[] = {recordBreak(), literal("A")};
  constexpr FormatItem kThreeBreaks[] = {literal("A"), recordBreak(), recordBreak(),
                                         recordBreak(), literal("B")};
  constexpr FormatItem kTrailingBreak[] = {literal("A"), recordBreak()};
  constexpr FormatItem kNothing[] = {recordBreak()};
  EXPECT_EQ(walk(kLeadingBreak, {}), (Records{"", "A"}));
  EXPECT_EQ(walk(kThreeBreaks, {}), (Records{"A", "", "", "B"}));
  EXPECT_EQ(walk(kTrailingBreak, {}), (Records{"A", ""}));
  // A lone Break finishes one empty record, and the end of the write finishes a second.
  EXPECT_EQ(walk(kNothing, {}), (Records{"", ""}));
}

TEST(RecordWriter, FieldsTakeValuesInOrderUntilNoneIsLeft) {
  constexpr FormatItem kFormat[] = {literal("N"), integer(3), fixed(5, 1, 2),
                                    literal("|"), recordBreak(), text(3),
                                    literal("Z")};
  const std::string_view abc = "ABC";
  // First "N", then 7 in width 3, then 1.25 and -2.0 in two width-5 fields with one decimal, then
  // "|"; after the Break come "ABC" in width 3 and "Z".
  EXPECT_EQ(walk(kFormat, {7, 1.25, -2.0, abc}),
            (Records{"N  7  1.2 -2.0|", "ABCZ"}));
  // A field that finds no value ends the write at once: what follows it,
  // literals and breaks included, is not written, but the record so far is.
  EXPECT_EQ(walk(kFormat, {7, 1.25}), (Records{"N  7  1.2"}));
  // The integer(3) field finds no value right after the literal, so only "N" is written.
  EXPECT_EQ(walk(kFormat, {}), (Records{"N"}));
}

TEST(RecordWriter, SkipLengthensOnlyWhenTextFollows) {
  constexpr FormatItem kSkipThenText[] = {skip(3), literal("B"), skip(2), integer(2)};
  constexpr FormatItem kSkipAtEnd[] = {literal("A"), skip(5), recordBreak(), skip(4)};
  EXPECT_EQ(walk(kSkipThenText, {42}), (Records{"   B  42"}));
  // The trailing skip(5) and skip(4) set positions that nothing writes, so the records stay "A"
  // and empty.
  EXPECT_EQ(walk(kSkipAtEnd, {}), (Records{"A", ""}));

  // Skipped positions are blank even where an earlier write left text.
  constexpr FormatItem kFill[] = {literal("XXXXXXXX")};
  const FieldValue value[] = {42};
  LaidOutRecords records;
  layOutRecords(kFill, {}, records);
  // The same buffer is reused here, so the second write's skipped positions must be blanked over
  // the earlier XXXXXXXX.
  layOutRecords(kSkipThenText, value, records);
  ASSERT_EQ(records.count, 1);
  EXPECT_EQ(records.record(0), "   B  42");
}

// Records the order in which records reach the sinks.
class OrderLog final : public RecordSink {
 public:
  // Each record is prefixed with the sink's name, so one shared list shows how the two sinks'
  // records interleave.
  OrderLog(std::string name, Records* order) : name_(std::move(name)), order_(order) {}
  void writeRecord(std::string_view record) override {
    order_->push_back(name_ + ":" + std::string(record));
  }

 private:
  std::string name_;
  Records* order_;
};

TEST(RecordWriter, AllRecordsGoToTheFirstSinkThenToTheSecond) {
  constexpr FormatItem kTwoRecords[] = {integer(2), recordBreak(), integer(2)};
  const FieldValue values[] = {1, 2};
  Records order;
  OrderLog console("console", &order), report("report", &order);
  writeFormatted(kTwoRecords, values, console, &report);
  EXPECT_EQ(order, (Records{"console: 1", "console: 2", "report: 1", "report: 2"}));
}

}  // namespace
