#include "report/layouts.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "method/search.h"
#include "report/memory_sink.h"

namespace {

using Records = std::vector<std::string>;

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
TEST(Layouts, ExampleReportAndConsoleByteForByte) {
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

TEST(Layouts, FullWidthFirstFieldIsCarriageControlInTheReport) {
  static const struct {
    double XA;
    const char* console;  // the value line on the console, without its line end
    const char* report;   // the same record in the report file
  } cases[] = {
      {12345.6789, "12345.6789   20.0000", "\f2345.6789   20.0000"},
      {-1234.5678, "-1234.5678   20.0000", "\n1234.5678   20.0000"},
      {100000, "**********   20.0000", "\n*********   20.0000"},
      {4, "    4.0000   20.0000", "\n   4.0000   20.0000"},
  };
  for (const auto& c : cases) {
    ProblemInput in = kExample;
    in.XA = c.XA;
    PlainBytes console;
    CarriageControlBytes report;
    report.lineOpen = true;  // the header came before
    writeInputEcho(console, 1, in);
    writeInputEcho(report, 1, in);
    const std::string tail = "   22.0000   10.0000   27.0000";
    EXPECT_NE(console.bytes.find(c.console + tail + "\r\n"), std::string::npos) << c.XA;
    EXPECT_NE(report.bytes.find(c.report + tail + "\r"), std::string::npos) << c.XA;
  }
}

TEST(Layouts, ResultValuesTooWideForTheirFields) {
  RecordLog console;
  writeResultBlock(console, nullptr,
                   {24.45, 10000, -1000, 12.5, 1000, 91.42, -99.5, 19.29, 100});
  EXPECT_EQ(console.records,
            (Records{" THETA.....  24.4500", " WABD......*********",
                     " WACGB.....*********",
                     " PAH.......  12.5000        ANGLE OF PA =********",
                     " MOT.......  91.4200        PAV = -99.5000",
                     " XB........  19.2900        RATIO =******"}));
  // The iteration line still shows such a RATIO in full.
  RecordLog line;
  writeIterationLine(line, nullptr, 10, 1, 2, 100, 3);
  EXPECT_EQ(line.records,
            (Records{" THETA=  10.0000 WABD=   1.0000 WACGB=   2.0000 RATIO="
                     " 100.0000 XB=   3.0000"}));
}

TEST(Layouts, NoConvergenceTakesThePlaceOfTheResultBlock) {
  RecordLog console, report;
  writeNoConvergence(console, &report, kMaxFailedTrials);
  EXPECT_EQ(console.records, (Records{" NO CONVERGENCE AFTER  1000 TRIALS"}));
  EXPECT_EQ(report.records, console.records);
}

// The dialogue layouts: record lengths and where the texts stand, as the
// console shows them; trailing blanks count.
TEST(Layouts, DialogueLines) {
  static const struct {
    const char* name;
    std::function<void(RecordSink&)> write;
    Records records;
  } cases[] = {
      {"input-source prompt", writeSourcePrompt,
       {"",
        "      SIMPLY <RETURN> IN ORDER TO INPUT VALUES HERE AT  THE SCREEN.",
        "  IF YOU'RE GOING WITH THE INPUT FILE THOUGH,  ENTER THE INPUT FILE NAME:"}},
      {"screen-entry prompt", writeScreenEntryPrompt,
       {" ENTER VALUES FOR XA,YA,YC,XG,YG,GAMMA,PHI,BETA,WSC",
        "                        FT.      K/FT3   DEG.   KSF",
        " XAXA&XA--YA---YCYC&YC--XG---YG&YGYG--G--PHI&PHI--BETA-WSCWSC"}},
      {"report-file prompt", writeReportFilePrompt, {" ENTER OUTPUT FILE NAME:"}},
      {"overwrite question", writeOverwriteQuestion,
       {" OUTPUT FILE ALREADY EXISTS.  DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) "}},
      {"exit message", writeExitMessage, {" EXITING PROGRAM"}},
      {"closing line", writeClosingLine, {"       UNLESS NO FURTHER INPUT "}},
  };
  for (const auto& c : cases) {
    RecordLog console;
    c.write(console);
    EXPECT_EQ(console.records, c.records) << c.name;
  }
  RecordLog question;
  writeOverwriteQuestion(question);
  EXPECT_EQ(question.records.at(0).size(), 77u);
}

}  // namespace
