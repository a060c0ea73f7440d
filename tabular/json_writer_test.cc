/*
 * Checks that jsonString escapes and repairs text, and checks the exact text JsonRowsWriter gives
 * for rows and for an empty array, whether bare or inside an enclosing object.
 */
#include "tabular/json_writer.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(JsonString, EscapedAndRepairedToUtf8) {
  static const struct {
    std::string bytes;
    std::string json;
  } cases[] = {
      {"WALL 1", "\"WALL 1\""},
      {"6\" \\ drain", "\"6\\\" \\\\ drain\""},
      {"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
      {"\x01\x1F\0"s, "\"\\u0001\\u001f\\u0000\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},          // UTF-8 stays as it is
      {"a\xFF" "b\xC3", "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\""},  // the rest is U+FFFD
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jsonString(c.bytes), c.json) << c.bytes;
  }
}

TEST(JsonRows, MembersInColumnOrderNullForNonFiniteAndAbsent) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const std::vector<std::string> codes = {"W01", "W07"};
  // "zeta" is named and placed first, so a writer that sorted members by name would move it last
  // and fail.
  const std::vector<std::string_view> names = {"zeta", "file", "n", "ok", "list",
                                               "nan", "inf", "minusInf", "absent"};
  JsonRowsWriter writer("{\"walls\":[", "}");
  std::string out;
  writer.appendBegin(&out);
  writer.appendRow(&out, names,
                   {Field::Number(26.565), Field::Text("in\xFF.dat"), Field::Integer(-3),
                    Field::Boolean(true), Field::List(&codes),
                    Field::Number(std::numeric_limits<double>::quiet_NaN()),
                    Field::Number(kInf), Field::Number(-kInf), Field::Absent()});
  // A second row with one member shows that rows need not share columns, and it puts the ",\n"
  // separator between two rows.
  writer.appendRow(&out, {"zeta"}, {Field::Number(0.1)});
  writer.appendEnd(&out);
  EXPECT_EQ(out,
            "{\"walls\":[\n"
            "{\"zeta\":26.565,\"file\":\"in\xEF\xBF\xBD.dat\",\"n\":-3,\"ok\":true,"
            "\"list\":[\"W01\",\"W07\"],\"nan\":null,\"inf\":null,\"minusInf\":null,"
            "\"absent\":null},\n"
            "{\"zeta\":0.1}\n"
            "]}\n");
}

TEST(JsonRows, AnEmptyArrayBareOrEnclosed) {
  static const struct {
    const char* opening;
    const char* closing;
    const char* text;
  } cases[] = {
      {"[", "", "[]\n"},
      {"{\"walls\":[", "}", "{\"walls\":[]}\n"},
  };
  for (const auto& c : cases) {
    // appendBegin and then appendEnd with no row between leaves empty_ true, so the array closes
    // as "[]" with no line break inside it.
    const JsonRowsWriter writer(c.opening, c.closing);
    std::string out;
    writer.appendBegin(&out);
    writer.appendEnd(&out);
    EXPECT_EQ(out, c.text);
  }
}

}  // namespace
