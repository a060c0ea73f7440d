/*
 * Checks the CSV writer byte for byte: which texts get quoted and how a quote inside is doubled,
 * then a header and two records that together use every kind of Field.
 */
#include "tabular/csv_writer.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(CsvField, QuotedOnlyForACommaAQuoteOrALineEnd) {
  static const struct {
    std::string text;
    std::string field;
  } cases[] = {
      {"WALL 1; sand", "WALL 1; sand"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"6\" drain", "\"6\"\" drain\""},  // a quote inside is doubled
      {"\"", "\"\"\"\""},
      {"a\rb", "\"a\rb\""},
      {"a\nb", "\"a\nb\""},
      {"a\r\n", "\"a\r\n\""},
      {"tab\there", "tab\there"},
  };
  for (const auto& c : cases) {
    // Starting from "x," shows that the field is appended to what the string already holds and
    // does not replace it.
    std::string out = "x,";
    appendCsvField(&out, c.text);
    EXPECT_EQ(out, "x," + c.field) << c.text;
  }
}

TEST(CsvRecord, EachKindOfFieldAndTheRecordEnds) {
  const std::vector<std::string> codes = {"W01", "W07"};
  const std::vector<std::string> noCodes;
  std::string out;
  // Seven names for seven fields: the header is not checked against the records, so the test keeps
  // their counts in step itself.
  appendCsvHeader(&out, {"file", "section", "ok", "thrust", "angle", "codes", "none"});
  appendCsvRecord(&out, {Field::Text("in.dat"), Field::Integer(-3), Field::Boolean(true),
                         Field::Number(26.565), Field::Absent(), Field::List(&codes),
                         Field::List(&noCodes)});
  // This first field mixes a comma with bytes that are not UTF-8, so repair and quoting meet in
  // one field.
  appendCsvRecord(&out, {Field::Text("caf\xC3\xA9,\xFF"), Field::Integer(0),
                         Field::Boolean(false),
                         Field::Number(std::numeric_limits<double>::quiet_NaN()),
                         Field::Number(-std::numeric_limits<double>::infinity()),
                         Field::Number(-0.0), Field::Text("\xC3")});
  EXPECT_EQ(out,
            "file,section,ok,thrust,angle,codes,none\r\n"
            "in.dat,-3,true,26.565,,W01;W07,\r\n"
            // bytes that are not UTF-8 become U+FFFD, quoted all the same
            "\"caf\xC3\xA9,\xEF\xBF\xBD\",0,false,NaN,-Infinity,-0,\xEF\xBF\xBD\r\n");
}

}  // namespace
