// Reads back the CSV that the companions write, for their tests: RFC 4180,
// records ending in CRLF, a quoted field holding commas, quotes (doubled)
// and line ends, an unquoted one none of them. Each breach of that is a
// test failure, so a writer that leaves a line end unquoted is caught.
#ifndef PAWEDGE_TESTS_CSV_RECORDS_H_
#define PAWEDGE_TESTS_CSV_RECORDS_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// The records of text, each a list of its fields.
inline std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = records.back().back();
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.emplace_back(1);
      ++i;
    } else {
      EXPECT_NE(c, '\n') << "an unquoted line feed at byte " << i;
      EXPECT_NE(c, '\r') << "an unquoted carriage return at byte " << i;
      field += c;
    }
  }
  EXPECT_EQ(records.back(), std::vector<std::string>(1)) << "the last record lacks its CRLF";
  records.pop_back();
  return records;
}

#endif  // PAWEDGE_TESTS_CSV_RECORDS_H_
