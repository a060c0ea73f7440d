/*
 * Checks the exact text of both traceback layouts, and the block limit, against hand-built frames:
 * one fully known, one whose names are longer than their columns and whose PC is over 32 bits, and
 * one with only a line and a source.
 */
#include "diag/traceback.h"

#include <gtest/gtest.h>

namespace {

// Titles are left-aligned in columns of 19, 10, 19, 12 and 19; the last column keeps its padding,
// so the trailing spaces are part of the expected text.
const char kHeader[] =
    "Image              PC        Routine            Line        Source             \n";

TraceCapture threeFrames() {
  TraceCapture capture;
  TraceFrame known;
  known.image = "pawedge";
  known.pc = 0x1A2B;
  known.routine = "readFileProblem";
  known.line = 123;
  known.source = "problem_line.cc";
  TraceFrame longNames;
  longNames.image = "libsomething_really_long.so.6";
  longNames.pc = 0x123456789;
  longNames.routine = "aVeryLongRoutineNameIndeed";
  TraceFrame bare;
  bare.line = 1234567890;
  bare.source = "a_source_file_with_a_long_name.cc";
  capture.frames = {known, longNames, bare};
  return capture;
}

TEST(TracebackTable, LaysOutHeaderAndFramesInFixedColumns) {
  // Second row: the image and routine are cut to 17 characters, the PC 0x123456789 keeps only its
  // low eight digits, 23456789, and the missing line and source show as Unknown. Third row: the
  // ten-digit line exactly fills its right-aligned column, and the long source is printed whole.
  EXPECT_EQ(formatTracebackTable(threeFrames()),
            std::string(kHeader) +
                "pawedge            00001A2B  readFileProblem           123  problem_line.cc\n"
                "libsomething_real  23456789  aVeryLongRoutineN     Unknown  Unknown\n"
                "Unknown            00000000  Unknown            1234567890  "
                "a_source_file_with_a_long_name.cc\n");
}

TEST(TracebackTable, AFailedWalkEndsWithItsNotice) {
  TraceCapture capture = threeFrames();
  capture.frames.resize(1);
  capture.walkFailed = true;
  EXPECT_EQ(formatTracebackTable(capture),
            std::string(kHeader) +
                "pawedge            00001A2B  readFileProblem           123  problem_line.cc\n"
                "\nStack trace terminated abnormally.\n");
}

TEST(VerboseTraceback, HeadingThenOneLabelledBlockPerFrame) {
  TraceCapture capture = threeFrames();
  // Addresses print as sixteen zero-padded hexadecimal digits: 0x55550000101A2B becomes
  // 0x0055550000101A2B, and the unset frame address prints as sixteen zeros.
  capture.frames[0].address = 0x55550000101A2B;
  capture.frames[0].moduleBase = 0x55550000100000;
  capture.frames[0].inlined = true;
  const std::string text = formatVerboseTraceback(capture);
  const std::string firstBlock =
      "\n\nTraceback symbolic or hex stack dump follows:\n\n"
      "--------- Frame # 0 ---------------------------------------\n"
      "Image:          pawedge\n"
      "PC:             00001A2B\n"
      "Routine name:   readFileProblem\n"
      "Source file:    problem_line.cc\n"
      "Line number:    123\n"
      "Address:        0x0055550000101A2B\n"
      "Module base:    0x0055550000100000\n"
      "Frame address:  0x0000000000000000\n"
      "Inlined:        yes\n\n"
      "--------- Frame # 1 ---------------------------------------\n"
      "Image:          libsomething_really_long.so.6\n";
  // Only the first block and the start of the second are compared exactly; the third frame is
  // checked by its distinctive lines.
  EXPECT_EQ(text.substr(0, firstBlock.size()), firstBlock);
  EXPECT_NE(text.find("--------- Frame # 2 ----"), std::string::npos);
  EXPECT_NE(text.find("Routine name:   Unknown\nSource file:    a_source_file_with_a_long_name.cc\n"
                      "Line number:    1234567890\n"),
            std::string::npos);
}

TEST(DiagnosticBlockLimit, KeepsWholeLinesWithinTheLimit) {
  static const struct {
    std::size_t lineLength;  // including its line feed
    std::size_t lines;
  } cases[] = {
      {80, 204},   // 16320 bytes: under the limit, unchanged
      {64, 256},   // exactly 16384 bytes: unchanged
      {64, 257},   // one line over: that line is dropped
      {100, 200},  // the limit falls inside a line, which is dropped whole
      {70, 1000},
  };
  for (const auto& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.lines; ++i) {
      // Each line uses its own letter, so a cut at the wrong place shows up as different text.
      text += std::string(c.lineLength - 1, static_cast<char>('a' + i % 26)) + "\n";
    }
    const std::string limited = limitDiagnosticBlock(text);
    // The expected result is as many whole lines as fit: 16384 / 100 gives 163 lines, or 16300
    // bytes, and 16384 / 70 gives 234 lines, or 16380 bytes.
    const std::size_t wholeLines = std::min(c.lines, kDiagnosticBlockLimit / c.lineLength);
    EXPECT_EQ(limited, text.substr(0, wholeLines * c.lineLength))
        << c.lineLength << " x " << c.lines;
  }
}

TEST(DiagnosticBlockLimit, CutsASingleOverlongLineAtTheLimit) {
  // When there is no line feed within the first 16384 bytes, the text is cut at the limit instead
  // of being emptied.
  const std::string text(20000, 'x');
  EXPECT_EQ(limitDiagnosticBlock(text), std::string(kDiagnosticBlockLimit, 'x'));
}

}  // namespace
