/*
 * Tests that every output form writes the shared columns, in order, and that its output reads
 * back. CSV is read through parseCsv, JSON through nlohmann, and the TOML, wide and text forms are
 * searched for expected lines. fixtureRows covers three branches with one awkward file name: a
 * converged row with warnings and a title that needs quoting and repair, an unconverged row, and a
 * row with non-finite results. The written helper drives a CheckWriter through begin, one row call
 * per problem, then end, the same sequence for every form.
 */
#include "check/check_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "check/columns.h"
#include "input/problem_line.h"
#include "tests/csv_records.h"

namespace {

// The expected header, 28 names in column order; the tests below index records by position, so 11
// is WSC, 13 trials, 14 THETA and 24 warnings.
const std::vector<std::string> kNames = {
    "file",  "problem", "title", "XA",    "YA",    "YC",        "XG",      "YG",
    "GAMMA", "PHI",     "BETA",  "WSC",   "converged", "trials", "THETA", "PAH",
    "PAV",   "ANGPA",   "MOT",   "XB",    "plane_deg", "max_PAH", "max_plane_deg",
    "deviation_pct", "warnings", "max_ybar", "max_MOT", "mot_deviation_pct"};

// The whole output of the rows in one form, written a row at a time.
std::string written(OutputFormat format, const std::vector<CheckedProblem>& rows,
                    TextWidths widths = {}) {
  // The tolerance is the same default that checkProblem uses, so the rows and the writer agree on
  // it.
  CheckWriter writer(format, kDefaultTolerancePct, widths);
  std::string out;
  writer.begin(&out);
  for (const CheckedProblem& p : rows) writer.row(&out, p);
  writer.end(&out);
  return out;
}

CheckedProblem checked(const std::string& separator, const std::string& line, int number) {
  ProblemRecord r;
  r.separator = separator;
  r.line = line;
  r.lineNumber = 2 * number;
  EXPECT_TRUE(parseProblemLine(line, FileLayout, &r.values)) << line;
  // Every row shares one file name that holds a byte that is not UTF-8 and an escape byte, so each
  // form's handling of names is exercised.
  return checkProblem(r, "w\xE9lls\033.dat", number);
}

// A converged problem with warnings and a title that needs quoting and
// repair; one that did not converge; one with results that are not finite.
// The last two titles hold a bare carriage return and a bare line feed.
std::vector<CheckedProblem> fixtureRows() {
  // The first line's WSC field "250" has no decimal point and reads as 0.25 with implied decimals.
  // The second line's XG field "-1.E300" fills its seven columns, and its search does not
  // converge. The third has BETA -45, which comes back as ANGPA -45 and yields an infinite
  // maximum.
  return {
      checked(" WALL \"A\", caf\xE9 \033[31m ", "    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565   250", 1),
      checked("up\rstairs", "    4.0   20.0   22.0-1.E300   22.0 .120   30.0    0.0 1.000", 2),
      checked("down\nstairs", "    4.0   20.0   22.0   10.0   12.0 .120   30.0  -45.0 0.000", 3),
  };
}

// The text block places columns by name, each once: a column renamed is
// caught here, not shown without its unit.
TEST(OutputFormatsTest, TheTextBlockPlacesColumnsOfTheRowOnce) {
  const std::vector<std::string_view>& columns = columnNames();
  const std::vector<std::string_view> placed = blockColumnNames();
  for (const std::string_view name : placed) {
    // The name must exist exactly once among the row's columns.
    EXPECT_EQ(std::count(columns.begin(), columns.end(), name), 1) << name;
    // The block must not place the same column twice.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), name), 1) << name;
  }
}

TEST(OutputFormatsTest, CsvReadsBackAsWritten) {
  const std::vector<CheckedProblem> rows = fixtureRows();
  const auto records = parseCsv(written(OutputFormat::kCsv, rows));
  // One header record plus one record per fixture row.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], kNames);
  // Unconverged rows keep the full width, with empty fields rather than missing ones.
  for (const auto& r : records) ASSERT_EQ(r.size(), kNames.size());

  const auto& first = records[1];
  EXPECT_EQ(first[0], "w\xEF\xBF\xBDlls\033.dat");  // repaired, control bytes as they are
  EXPECT_EQ(first[1], "1");
  EXPECT_EQ(first[2], "WALL \"A\", caf\xEF\xBF\xBD \033[31m");
  // The implied-decimal field "250" read as 0.25.
  EXPECT_EQ(first[11], "0.25");
  EXPECT_EQ(first[12], "true");
  // 17 failed trials plus the converged one.
  EXPECT_EQ(first[13], "18");
  // Shortest round-trip: every number reads back as the very double.
  EXPECT_EQ(first[14], "24.450000000000014");
  // The shortest form reads back exactly, so exact comparison after stod is valid.
  EXPECT_EQ(std::stod(first[15]), rows[0].result->PAH);
  EXPECT_EQ(std::stod(first[21]), rows[0].maxPAH);
  EXPECT_EQ(std::stod(first[23]), rows[0].deviationPct);
  EXPECT_EQ(first[24], "implied-decimals:WSC;below-max-wedge;below-max-moment");
  EXPECT_EQ(std::stod(first[25]), rows[0].maxYbar);
  EXPECT_EQ(std::stod(first[26]), rows[0].maxMOT);
  EXPECT_EQ(std::stod(first[27]), rows[0].motDeviationPct);

  const auto& unconverged = records[2];
  EXPECT_EQ(unconverged[2], "up\rstairs");
  // The input -1.E300 is written in shortest form.
  EXPECT_EQ(unconverged[6], "-1e+300");
  EXPECT_EQ(unconverged[12], "false");
  EXPECT_EQ(unconverged[13], "1000");
  // Every result column is empty without convergence; only warnings, at 24, holds text.
  for (int i = 14; i <= 27; ++i) {
    if (i != 24) {
      EXPECT_EQ(unconverged[i], "") << kNames[i];
    }
  }
  EXPECT_EQ(unconverged[24], "no-convergence");

  const auto& infinite = records[3];
  EXPECT_EQ(infinite[2], "down\nstairs");
  // A converged row writes non-finite values by name, not as empty fields.
  EXPECT_EQ(infinite[21], "Infinity");
  EXPECT_EQ(infinite[23], "NaN");
}

TEST(OutputFormatsTest, JsonReadsBackAsWritten) {
  const std::vector<CheckedProblem> rows = fixtureRows();
  const nlohmann::ordered_json parsed =
      nlohmann::ordered_json::parse(written(OutputFormat::kJson, rows));
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), 3u);
  for (const auto& object : parsed) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    // ordered_json keeps the written key order, so each object must list keys in column order.
    EXPECT_EQ(keys, kNames);
  }
  const auto& first = parsed[0];
  EXPECT_EQ(first["file"], "w\xEF\xBF\xBDlls\033.dat");
  EXPECT_EQ(first["title"], "WALL \"A\", caf\xEF\xBF\xBD \033[31m");
  // The problem number is a JSON integer and converged is a boolean, not strings.
  EXPECT_EQ(first["problem"], 1);
  EXPECT_EQ(first["converged"], true);
  EXPECT_EQ(first["THETA"].get<double>(), 24.450000000000014);
  EXPECT_EQ(first["PAH"].get<double>(), rows[0].result->PAH);
  EXPECT_EQ(first["max_plane_deg"].get<double>(), rows[0].maxPlaneDeg);
  EXPECT_EQ(first["warnings"], nlohmann::json({"implied-decimals:WSC", "below-max-wedge",
                                               "below-max-moment"}));
  EXPECT_EQ(first["max_MOT"].get<double>(), rows[0].maxMOT);

  EXPECT_EQ(parsed[1]["converged"], false);
  // Results of an unconverged search are null.
  EXPECT_TRUE(parsed[1]["PAH"].is_null());
  EXPECT_TRUE(parsed[1]["deviation_pct"].is_null());
  EXPECT_EQ(parsed[2]["ANGPA"].get<double>(), -45.0);
  EXPECT_TRUE(parsed[2]["max_PAH"].is_null());  // Infinity
  EXPECT_TRUE(parsed[2]["deviation_pct"].is_null());  // NaN

  // No rows still gives a valid, empty array.
  EXPECT_EQ(nlohmann::json::parse(written(OutputFormat::kJson, {})), nlohmann::json::array());
}

// A separator line longer than the reader keeps: every form holds the
// title that was kept, whole, and says that it was cut.
TEST(OutputFormatsTest, EveryFormFlagsATitleCutFromItsSeparatorLine) {
  // The kept bytes end in 'e'; the cut part may have held a combining accent for it, so the title
  // drops that last letter.
  const std::string kept = std::string(kKeptSeparatorBytes - 1, 'T') + "e";
  const std::string title(kKeptSeparatorBytes - 1, 'T');  // the e may have lost its accent
  ProblemRecord r;
  r.separator = kept;
  // Only this flag, not the length, raises the title-cut warning.
  r.separatorCut = true;
  r.line = "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250";
  r.lineNumber = 2;
  ASSERT_TRUE(parseProblemLine(r.line, FileLayout, &r.values));
  const std::vector<CheckedProblem> rows = {checkProblem(r, "long.dat", 1)};

  const auto records = parseCsv(written(OutputFormat::kCsv, rows));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][2], title);
  EXPECT_EQ(records[1][24], "title-cut");

  const auto json = nlohmann::json::parse(written(OutputFormat::kJson, rows));
  EXPECT_EQ(json[0]["title"], title);
  EXPECT_EQ(json[0]["warnings"], nlohmann::json({"title-cut"}));

  const std::string toml = written(OutputFormat::kToml, rows);
  // Inside the wall table, the title-cut comment sits directly above the title key. The 4096 in
  // the expected text must agree with kKeptSeparatorBytes.
  EXPECT_NE(toml.find("\n# title-cut: the title holds the whole characters of the first 4096 "
                      "bytes of a longer separator line\ntitle = \"" + title + "\"\n"),
            std::string::npos)
      << toml.substr(0, 600);

  const std::string wide = written(OutputFormat::kWide, rows);
  // The wide form explains the warning on a line naming the file and the problem's line.
  EXPECT_NE(wide.find("\n  long.dat, line 2, title-cut: the separator line is longer than 4096 "
                      "bytes; the title holds the whole characters of its first 4096 bytes\n"),
            std::string::npos)
      << wide;
  const std::string text = written(OutputFormat::kText, rows);
  // The text form prefixes the same explanation with "warning:".
  EXPECT_NE(text.find("\n  warning: title-cut: the separator line is longer than 4096 bytes; "),
            std::string::npos)
      << text;
}

// A TOML comment is read in an editor: a control or bidirectional
// formatting character in the file's name is shown as an escape there too.
TEST(OutputFormatsTest, TomlNamesTheFileWithItsControlsEscaped) {
  ProblemRecord r;
  r.separator = "WALL";
  r.line = "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250";
  r.lineNumber = 2;
  ASSERT_TRUE(parseProblemLine(r.line, FileLayout, &r.values));
  const std::string toml =
      written(OutputFormat::kToml, {checkProblem(r, "a\u202e\u009b\033\xE9.dat", 1)});
  // A bidirectional override, a C1 control and ESC each appear as an escape, and the invalid byte
  // is replaced.
  EXPECT_NE(toml.find("\n# a\\u{202e}\\u{9b}\\033\uFFFD.dat, problem 1 (line 2)\n"),
            std::string::npos)
      << toml;
}

TEST(OutputFormatsTest, WideTextEscapesNamesAndExplainsEachWarning) {
  const std::string out = written(OutputFormat::kWide, fixtureRows());
  // No raw escape byte may reach a terminal.
  EXPECT_EQ(out.find('\033'), std::string::npos);
  EXPECT_NE(out.find("w\xEF\xBF\xBDlls\\033.dat"), std::string::npos);
  EXPECT_NE(out.find("WALL \"A\", caf\xEF\xBF\xBD \\033[31m"), std::string::npos);
  // Values as pawedge prints them.
  EXPECT_NE(out.find(" 24.4500 "), std::string::npos);
  // Each warning gets its own explanation line, prefixed by the file name and the line of its
  // problem.
  for (const char* line : {
           "w\xEF\xBF\xBDlls\\033.dat, line 2, field WSC: implied-decimals: ",
           "w\xEF\xBF\xBDlls\\033.dat, line 2, below-max-wedge: PAH 12.4664 ",
           "w\xEF\xBF\xBDlls\\033.dat, line 4, no-convergence: ",
           "w\xEF\xBF\xBDlls\\033.dat, line 6, non-finite: not finite: max_PAH Infinity",
           "w\xEF\xBF\xBDlls\\033.dat, line 6, upward-thrust: the angle of PA, ANGPA -45.0000 deg, "
           "is below 0: PAV -14.5200 acts upward on the wall",
       }) {
    EXPECT_NE(out.find(std::string("\n  ") + line), std::string::npos) << line;
  }
  // All three fixture rows carry at least one warning.
  EXPECT_TRUE(out.ends_with("\n3 problems, 3 with warnings\n")) << out;
}

}  // namespace
