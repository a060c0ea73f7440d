#include "report/problem_records.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "report/layouts.h"
#include "report/memory_sink.h"

namespace {

std::string readFixture(const std::string& name) {
  const char* source = std::getenv("PAWEDGE_SOURCE");
  const std::string dir =
      source ? std::string(source) + "/report/testdata" : PAWEDGE_REPORT_TESTDATA;
  std::ifstream file(dir + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << "cannot open " << dir << "/" << name;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

const ProblemInput kExample = {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25};

// One problem as the run writes it: the header and the echo to the report
// file, every failed trial and the result block to the console and then the
// report file, the echo on the console last; then the report file is closed.
TEST(ProblemRecords, ExampleReportAndConsoleByteForByte) {
  PlainBytes console;
  CarriageControlBytes report;
  writeReportHeader(report, "29-JUN-08", "    ", "14:05:09");
  const SearchOutcome outcome = writeProblemRecords(console, report, 1, kExample);
  ASSERT_TRUE(outcome.result.has_value());
  EXPECT_EQ(outcome.failedTrials, 17);
  report.close();

  EXPECT_EQ(report.bytes, readFixture("example_report.txt"));
  EXPECT_EQ(console.bytes, readFixture("example_console.txt"));
}

}  // namespace
