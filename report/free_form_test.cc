/*
 * Checks writeFreeForm against a table of cases, each a list of texts and the exact records a
 * RecordLog should receive, wrapping included.
 */
#include "report/free_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/memory_sink.h"

namespace {

TEST(FreeForm, TextsJoinAfterOneBlankAndWrapAtEighty) {
  // The lengths sit around the 80 limit: 1 + 40 + 39 is exactly 80, one more c no longer fits, and
  // 200 d's are cut 79, 79 and 42.
  const std::string a40(40, 'a'), b39(39, 'b'), c(1, 'c'), d200(200, 'd');
  static const struct {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> lines;
  } cases[] = {
      {"kept as given", {" x ", "y"}, {"  x y"}},
      {"no text", {}, {" "}},
      {"exactly eighty", {a40, b39}, {" " + a40 + b39}},
      {"next text starts a line", {a40, b39, c}, {" " + a40 + b39, " c"}},
      {"a text that does not fit moves whole", {a40, a40}, {" " + a40, " " + a40}},
      {"a text longer than a line",
       {c, d200},
       {" c", " " + std::string(79, 'd'), " " + std::string(79, 'd'),
        " " + std::string(42, 'd')}},
  };
  for (const auto& c : cases) {
    RecordLog log;
    // writeFreeForm takes views, so these view the strings of the static cases, which outlive the
    // call.
    const std::vector<std::string_view> texts(c.texts.begin(), c.texts.end());
    writeFreeForm(log, texts);
    EXPECT_EQ(log.records, c.lines) << c.name;
  }
}

}  // namespace
