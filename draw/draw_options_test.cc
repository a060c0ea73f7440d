/*
 * Table-driven checks of the pawedge-draw command line, drawing paths and drawing-name
 * recognition. Each command-line case prepends the program name, parses with
 * readCompanionCommandLine over a fresh drawCommandLine, and then checks one of two things. For a
 * refusal, the one-line message must contain the expected text. For success, it checks the filled
 * DrawOptions and the help and version requests. The name tests feed drawingPath and isDrawingName
 * directly, with no parsing.
 */
#include "draw/draw_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw/drawing_name.h"
#include "status/user_message.h"

namespace {

TEST(DrawOptionsTest, CommandLines) {
  // Defaults on every field let each case spell out only what differs from a plain successful run.
  static const struct {
    std::vector<const char*> args;  // after the program name
    bool ok = true;
    const char* input = "";
    const char* outputDir = "";
    DrawingFormat format = DrawingFormat::kSvg;
    bool help = false;
    bool version = false;
    const char* error = "";  // part of the message when !ok
  } cases[] = {
      {.args = {"walls.txt"}, .input = "walls.txt"},
      {.args = {"-o", "out", "--format", "png", "walls.txt"},
       .input = "walls.txt",
       .outputDir = "out",
       .format = DrawingFormat::kPng},
      {.args = {"walls.txt", "--output=out", "--format=pdf"},
       .input = "walls.txt",
       .outputDir = "out",
       .format = DrawingFormat::kPdf},
      {.args = {"-oout", "walls.txt"}, .input = "walls.txt", .outputDir = "out"},
      // A name longer than 24 characters is kept whole, blanks and all.
      {.args = {"a very long input file name indeed.txt"},
       .input = "a very long input file name indeed.txt"},
      {.args = {"--", "-walls.txt"}, .input = "-walls.txt"},
      {.args = {"--help"}, .help = true},
      {.args = {"--version"}, .version = true},
      {.args = {"--version", "walls.txt"}, .input = "walls.txt", .version = true},
      {.args = {"--vers"}, .ok = false, .error = "unknown option '--vers'"},
      {.args = {"--version=1"}, .ok = false, .error = "--version=1"},
      {.args = {}, .ok = false, .error = "no INPUT"},
      {.args = {"a.txt", "b.txt"}, .ok = false, .error = "more than one INPUT"},
      {.args = {"--format", "gif", "a.txt"}, .ok = false, .error = "gif"},
      {.args = {"--format"}, .ok = false, .error = "needs a value"},
      {.args = {"-o", "", "a.txt"}, .ok = false, .error = "the output name is empty"},
      {.args = {"--verbose", "a.txt"}, .ok = false, .error = "--verbose"},
      // Only options spelled in full, one to an argument.
      {.args = {"--form", "png", "a.txt"}, .ok = false, .error = "unknown option '--form'"},
      {.args = {"-ho", "out", "a.txt"}, .ok = false, .error = "unknown option '-ho'"},
      {.args = {"-help"}, .ok = false, .error = "unknown option '-help'"},
      // Judged in the order they stand, whatever follows.
      {.args = {"a.txt", "b.txt", "--verbose"}, .ok = false, .error = "more than one INPUT"},
      {.args = {"--", "a.txt", "--help"}, .ok = false, .error = "('a.txt', '--help')"},
      {.args = {"a.txt", "-o"}, .ok = false, .error = "option -o needs a value"},
  };
  for (const auto& c : cases) {
    // The program name goes first because readCompanionCommandLine takes argc and argv as main
    // receives them.
    std::vector<const char*> argv = {"pawedge-draw"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // A new DrawOptions and a new drawCommandLine per case, so the INPUT callback's "already have
    // one" flag never carries over between cases.
    DrawOptions o;
    CompanionRequests requests;
    Status status;
    const bool ok = readCompanionCommandLine(drawCommandLine(&o), static_cast<int>(argv.size()),
                                             argv.data(), &requests, &status);
    const std::string error = userMessage(status);
    // The first argument labels each failure; "(none)" marks the empty case.
    const std::string line = c.args.empty() ? "(none)" : c.args[0];
    // ASSERT, not EXPECT: the checks below assume the outcome matched, and the loop itself stops
    // at the first mismatch.
    ASSERT_EQ(ok, c.ok) << line << ": " << error;
    if (!ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      // A refusal must fit on one line.
      EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
      continue;
    }
    EXPECT_EQ(o.input, c.input) << line;
    EXPECT_EQ(o.outputDir, c.outputDir) << line;
    EXPECT_EQ(o.format, c.format) << line;
    EXPECT_EQ(requests.help, c.help) << line;
    EXPECT_EQ(requests.version, c.version) << line;
  }
}

// drawingPath fed with inputStem. For example, "walls.v2.txt" keeps "walls.v2" because only the
// last extension goes. "out/" gives "out/walls-1.svg" with a single slash.
TEST(DrawingNameTest, StemNumberAndFormat) {
  static const struct {
    const char* input;
    const char* dir;
    int number;
    DrawingFormat format;
    const char* path;
  } cases[] = {
      {"walls.txt", "", 1, DrawingFormat::kSvg, "walls-1.svg"},
      {"runs/2024/walls.dat", "", 12, DrawingFormat::kPng, "walls-12.png"},
      {"walls.v2.txt", "out", 3, DrawingFormat::kPdf, "out/walls.v2-3.pdf"},
      {"/abs/walls", "out/", 1, DrawingFormat::kSvg, "out/walls-1.svg"},
  };
  // The input path labels a mismatch.
  for (const auto& c : cases) {
    EXPECT_EQ(drawingPath(c.dir, inputStem(c.input), c.number, c.format), c.path) << c.input;
  }
}

// The names the refusal to replace the input looks at: exactly those that
// drawingPath gives.
TEST(DrawingName, KnowsTheNamesOfItsDrawings) {
  // For example, "walls-01.svg" is refused because std::to_string never writes a leading zero.
  // "walls-1-2.svg" under stem "walls-1" is accepted as number 2.
  static const struct {
    const char* name;
    const char* stem;
    bool isDrawing;
  } cases[] = {
      {"walls-1.svg", "walls", true},   {"walls-120.svg", "walls", true},
      {"walls-01.svg", "walls", false}, {"walls-.svg", "walls", false},
      {"walls-1.png", "walls", false},  {"walls-1a.svg", "walls", false},
      {"walls.svg", "walls", false},    {"walls-1-2.svg", "walls", false},
      {"walls-1-2.svg", "walls-1", true}, {"w.svg", "walls", false},
  };
  // Every case is checked against the svg extension only.
  for (const auto& c : cases) {
    EXPECT_EQ(isDrawingName(c.name, c.stem, DrawingFormat::kSvg), c.isDrawing) << c.name;
  }
}

}  // namespace
