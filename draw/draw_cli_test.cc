// pawedge-draw run as a user runs it: files in, drawings out, statuses and
// one-line messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/process_runner.h"

namespace {

// The three worked examples, in fixed columns (first field "   4000" is
// 4.000 ft) and with commas, as an input file has them.
const char kProblem1[] = "   4000  20000  22000  10000  27000  120 300000 265650   250";
const char kProblem2[] = "4.,40.,22.,60.,52.,.12,30.,26.565,.25";
const char kProblem3[] = "4.,20.,22.,40.,42.,.12,30.,26.565,.25";

std::string inputFile(const std::vector<std::string>& problems, bool finalSeparator = true) {
  std::string text;
  for (const std::string& p : problems) text += "---- separator ----\n" + p + "\n";
  if (finalSeparator) text += "----\n";
  return text;
}

// Runs pawedge-draw in the directory, as from a shell there.
ProcessResult drawIn(const TempDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), PAWEDGE_DRAW_BIN);
  ProcessOptions o;
  o.argv = args;
  o.cwd = dir.path();
  return runProcess(o);
}

class DrawCliTest : public testing::Test {
 protected:
  ProcessResult run(std::vector<std::string> args) { return drawIn(dir_, std::move(args)); }
  std::string path(const std::string& name) const { return dir_.file(name); }
  void write(const std::string& name, const std::string& text) { writeFile(path(name), text); }

  TempDir dir_;
};

int lineCount(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

// Well-formed XML: one root element, every tag closed in order, attribute
// values quoted, no stray '<' or '&' in text.
bool wellFormedXml(const std::string& s, std::string* why) {
  std::vector<std::string> open;
  bool sawRoot = false;
  std::size_t i = 0;
  const auto fail = [&](const std::string& m) {
    *why = m + " at byte " + std::to_string(i);
    return false;
  };
  while (i < s.size()) {
    if (s[i] == '&') {
      const std::size_t end = s.find(';', i);
      if (end == std::string::npos || end - i > 10) return fail("bad reference");
      i = end + 1;
      continue;
    }
    if (s[i] != '<') {
      if (open.empty() && s[i] != ' ' && s[i] != '\n' && s[i] != '\t' && s[i] != '\r') {
        return fail("text outside the root");
      }
      ++i;
      continue;
    }
    if (s.compare(i, 4, "<!--") == 0 || s.compare(i, 2, "<?") == 0) {
      const std::size_t end = s.find(s[i + 1] == '?' ? "?>" : "-->", i);
      if (end == std::string::npos) return fail("unclosed comment or declaration");
      i = end + 2;
      continue;
    }
    const bool closing = s[i + 1] == '/';
    std::size_t j = i + (closing ? 2 : 1);
    const std::size_t nameStart = j;
    while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == ':' ||
                            s[j] == '-' || s[j] == '_' || s[j] == '.')) {
      ++j;
    }
    const std::string name = s.substr(nameStart, j - nameStart);
    if (name.empty()) return fail("tag without a name");
    bool selfClosing = false;
    while (j < s.size() && s[j] != '>') {
      if (s[j] == '"' || s[j] == '\'') {
        const std::size_t end = s.find(s[j], j + 1);
        if (end == std::string::npos) return fail("unclosed attribute value");
        j = end + 1;
        continue;
      }
      if (s[j] == '<') return fail("'<' inside a tag");
      if (s[j] == '=' && (j + 1 >= s.size() || (s[j + 1] != '"' && s[j + 1] != '\''))) {
        return fail("unquoted attribute");
      }
      selfClosing = s[j] == '/';
      ++j;
    }
    if (j >= s.size()) return fail("unclosed tag");
    if (closing) {
      if (open.empty() || open.back() != name) return fail("mismatched </" + name + ">");
      open.pop_back();
    } else if (!selfClosing) {
      if (open.empty() && sawRoot) return fail("second root element");
      sawRoot = true;
      open.push_back(name);
    } else if (open.empty()) {
      if (sawRoot) return fail("second root element");
      sawRoot = true;
    }
    i = j + 1;
  }
  if (!open.empty()) return fail("unclosed <" + open.back() + ">");
  if (!sawRoot) return fail("no root element");
  return true;
}

// n parts of a dotted TOML name.
std::string dottedName(int n) {
  std::string name = "a";
  for (int i = 1; i < n; ++i) name += ".a";
  return name;
}

std::uint32_t bigEndian32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(s[at + k]);
  return v;
}

TEST_F(DrawCliTest, WritesOneDrawingPerProblemInEachFormat) {
  write("walls.txt", inputFile({kProblem1, kProblem2, kProblem3}));
  for (const char* format : {"svg", "png", "pdf"}) {
    const ProcessResult r = run({"--format", format, "walls.txt"});
    ASSERT_EQ(r.exitStatus, 0) << format << ": " << r.err;
    EXPECT_EQ(r.err, "");
    for (int n = 1; n <= 3; ++n) {
      const std::string name = "walls-" + std::to_string(n) + "." + format;
      ASSERT_TRUE(fileExists(path(name))) << name;
      const std::string bytes = readFile(path(name));
      if (std::string(format) == "svg") {
        std::string why;
        EXPECT_TRUE(wellFormedXml(bytes, &why)) << name << ": " << why;
        EXPECT_NE(bytes.find("<svg"), std::string::npos);
      } else if (std::string(format) == "png") {
        ASSERT_GT(bytes.size(), 24u);
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
        EXPECT_EQ(bytes.substr(12, 4), "IHDR");
        EXPECT_EQ(bigEndian32(bytes, 16), 1684u);  // 842 x 595 points at 2 pixels each
        EXPECT_EQ(bigEndian32(bytes, 20), 1190u);
      } else {
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-") << name;
        EXPECT_NE(bytes.find("%%EOF", bytes.size() - 16), std::string::npos);
      }
    }
    EXPECT_FALSE(fileExists(path(std::string("walls-4.") + format)));
  }
}

TEST_F(DrawCliTest, SeparatorLineIsTheTitleInEachFormat) {
  // A CR line end, trailing blanks, markup, a control byte and a Latin-1
  // byte in the first title; the second problem's title is plain.
  write("walls.txt", std::string("WALL 1 <north> & \x1b\xc9 \r\n") + kProblem1 +
                         "\nWALL 2\n" + kProblem2 + "\nEND\n");
  for (const char* format : {"svg", "png", "pdf"}) {
    ASSERT_EQ(run({"--format", format, "walls.txt"}).exitStatus, 0) << format;
  }
  const std::string svg1 = readFile(path("walls-1.svg"));
  std::string why;
  EXPECT_TRUE(wellFormedXml(svg1, &why)) << why;
  EXPECT_NE(svg1.find("<title>WALL 1 &lt;north&gt; &amp; \uFFFD\uFFFD</title>"), std::string::npos);
  EXPECT_NE(readFile(path("walls-2.svg")).find("<title>WALL 2</title>"), std::string::npos);
  const std::string png = readFile(path("walls-2.png"));
  EXPECT_EQ(png.substr(37, 4), "iTXt");  // the chunk right after IHDR
  EXPECT_NE(png.find(std::string("Title\0\0\0\0\0WALL 2", 16)), std::string::npos);
  EXPECT_NE(readFile(path("walls-2.pdf")).find("/Title (WALL 2)"), std::string::npos);
}

// pawedge-solve's walls, under a name that says nothing of TOML: one
// drawing each, titled, with the thrust drawn; a fault of the file ends
// the run with its place after the walls before it are drawn.
TEST_F(DrawCliTest, WallsOfPawedgeSolveAreToldByTheirContent) {
  const std::string wall =
      "[[wall]]\ntitle = \"W%\"\nheight = 10.0\ngamma = 0.12\nphi = 30.0\ndelta = 0.0\n";
  const auto walls = [&](int n, const std::string& tail) {
    std::string text = "# walls\nunits = \"ft-kip\"\n";
    for (int i = 1; i <= n; ++i) {
      std::string w = wall;
      w.replace(w.find('%'), 1, std::to_string(i));
      text += w;
    }
    return text + tail;
  };
  write("walls.txt", walls(2, ""));
  const ProcessResult r = run({"walls.txt"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string svg = readFile(path("walls-2.svg"));
  EXPECT_NE(svg.find("<title>W2</title>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path("walls-3.svg")));

  write("bad.txt", walls(1, "[[wall]]\nheight = 10.0\nheigth = 3\n"));
  const ProcessResult bad = run({"bad.txt"});
  EXPECT_EQ(bad.exitStatus, 1);
  EXPECT_NE(bad.err.find("bad.txt:"), std::string::npos) << bad.err;
  EXPECT_EQ(lineCount(bad.err), 1) << bad.err;
  EXPECT_TRUE(std::filesystem::exists(path("bad-1.svg")));
  EXPECT_FALSE(std::filesystem::exists(path("bad-2.svg")));
}

TEST_F(DrawCliTest, InputFromAPipeIsDrawnWhole) {
  // The titles come from the one reader, on a pipe as on a file.
  // Separators longer than a read buffer make it read more than once.
  ProcessOptions o;
  o.argv = {PAWEDGE_DRAW_BIN, "/dev/stdin"};
  o.cwd = dir_.path();
  const std::string separator(40000, '-');
  for (const char* problem : {kProblem1, kProblem2, kProblem3}) {
    o.stdinData += separator + "\n" + problem + "\n";
  }
  o.stdinData += "END\n";
  const ProcessResult r = runProcess(o);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(fileExists(path("stdin-" + std::to_string(n) + ".svg"))) << n;
  }
  EXPECT_NE(readFile(path("stdin-1.svg")).find("<title>----------"), std::string::npos);
}

TEST_F(DrawCliTest, InputNameIsAnOrdinaryPath) {
  // Longer than the 24 characters of a typed answer, blanks and dots included.
  const std::string name = "retaining walls, north abutment.v2.txt";
  write(name, inputFile({kProblem1}));
  const ProcessResult r = run({"--format=pdf", dir_.file(name)});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(fileExists(path("retaining walls, north abutment.v2-1.pdf")));
}

TEST_F(DrawCliTest, WarningsStillGiveADrawingAndStatusZero) {
  write("odd.txt", inputFile({"4.,20.,22.,10.,37.,.12,30.,26.565,.25",   // G off the slope
                              "4.,20.,22.,10.,27.,.12,0.,26.565,.25",    // PHI 0: no convergence
                              "4.,20.,NAN,10.,27.,.12,30.,26.565,.25"}));  // NaN YC
  const ProcessResult r = run({"odd.txt"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  for (int n = 1; n <= 3; ++n) {
    std::string why;
    EXPECT_TRUE(wellFormedXml(readFile(path("odd-" + std::to_string(n) + ".svg")), &why)) << why;
  }
}

TEST_F(DrawCliTest, OutputDirectoryAndReplacedDrawing) {
  write("walls.txt", inputFile({kProblem1}));
  ASSERT_EQ(run({"-o", "missing-yet", "walls.txt"}).exitStatus, 1);  // not created for you
  ASSERT_TRUE(std::filesystem::create_directory(path("out")));
  // An earlier drawing of the same name, longer than any drawing, is replaced whole.
  write("out/walls-1.svg", std::string(2000000, 'x'));
  const ProcessResult r = run({"-o", "out", "walls.txt"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  std::string why;
  EXPECT_TRUE(wellFormedXml(readFile(path("out/walls-1.svg")), &why)) << why;
  EXPECT_FALSE(fileExists(path("walls-1.svg")));
}

TEST(DrawCliFailureTest, FailuresGiveOneLineAndKeepEarlierDrawings) {
  static const struct {
    const char* name;
    std::string input;  // empty: no file; " ": an empty file
    std::vector<std::string> args;
    int status;
    int drawings;                       // walls-1.svg ... walls-N.svg written
    std::vector<const char*> message;   // parts of the one line on standard error
  } cases[] = {
      {"missing final separator", inputFile({kProblem1, kProblem2}, false), {"walls.txt"}, 1, 2,
       {"walls.txt", "after line 4", "without its final separator line"}},
      {"empty file", " ", {"walls.txt"}, 1, 0,
       {"walls.txt: no-problems: the file holds no problem: it is empty"}},
      {"unconvertible field", inputFile({kProblem1, "   4000  20000 1.2.30  10000"}),
       {"walls.txt"}, 1, 1, {"walls.txt:4:", "field 3 (YC)"}},
      {"missing input", "", {"walls.txt"}, 1, 0, {"cannot open walls.txt"}},
      {"input is a directory", "", {"."}, 1, 0, {"cannot read .: Is a directory"}},
      {"output directory is a file", inputFile({kProblem1}), {"-o", "walls.txt/sub", "walls.txt"},
       1, 0, {"cannot write walls.txt/sub/walls-1.svg"}},
      {"a table name of 150,000 parts", "[[wall]]\n[" + dottedName(150000) + "]\n",
       {"walls.txt"}, 1, 0, {"walls.txt:2:2: syntax: a dotted key or table name of more than 32"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    if (!c.input.empty()) writeFile(dir.file("walls.txt"), c.input == " " ? "" : c.input);
    const ProcessResult r = drawIn(dir, c.args);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("pawedge-draw: ", 0), 0u) << r.err;
    for (const char* part : c.message) EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(fileExists(dir.file("walls-" + std::to_string(n) + ".svg")), n <= c.drawings)
          << n;
    }
  }
}

// A file with nothing to draw is flagged in the words of pawedge-check
// and pawedge-solve (no-problems, no-walls), status 1. A file of walls
// whose walls are all gone is still a file of walls.
TEST_F(DrawCliTest, AFileWithNothingToDrawIsFlaggedAsTheOtherToolsFlagIt) {
  static const struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"none.dat", "", "none.dat: no-problems: the file holds no problem: it is empty"},
      {"none.dat", "A SEPARATOR LINE ALONE\n", "none.dat: no-problems: the file holds no problem: "
                                               "it is a single line"},
      {"none.toml", "", "none.toml: no-walls: the file holds no wall: it is empty"},
      {"none.toml", "units = \"m-kN\"\n",
       "none.toml: no-walls: the file holds no wall: no [[wall]] table begins in it"},
      {"none.toml", "# walls to come\n",
       "none.toml: no-walls: the file holds no wall: no [[wall]] table begins in it"},
      {"none.txt", "# walls to come\nunits = \"ft-kip\"",
       "none.txt: no-walls: the file holds no wall: no [[wall]] table begins in it"},
  };
  for (const auto& c : cases) {
    const TempDir dir;
    writeFile(dir.file(c.file), c.text);
    const ProcessResult r = drawIn(dir, {c.file});
    EXPECT_EQ(r.exitStatus, 1) << c.file << " '" << c.text << "'";
    EXPECT_EQ(r.err.rfind("pawedge-draw: " + std::string(c.message), 0), 0u) << r.err;
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing drawn";
  }
}

// Zeros without a line feed, as /dev/zero gives them, in a file of 256 MiB
// that takes no room on the disk: as a pawedge file, read through as one
// long line that holds no problem; as a wall file, refused at its first
// line. Either way in memory that does not grow with the file.
TEST_F(DrawCliTest, AFileOfZerosIsReadInLittleMemory) {
  static const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"zeros.dat", "pawedge-draw: zeros.dat: no-problems: the file holds no problem: it is a "
                    "single line"},
      {"zeros.toml", "pawedge-draw: zeros.toml:1: a line longer than 1 MiB: too long for a wall "
                     "file\n"},
  };
  for (const auto& c : cases) {
    write(c.file, "");
    std::filesystem::resize_file(path(c.file), std::uintmax_t{256} << 20);
    ProcessOptions o;
    o.argv = {PAWEDGE_DRAW_BIN, c.file};
    o.cwd = dir_.path();
    long peakKb = -1;
    const ProcessResult r = runMeasuringPeakMemory(o, &peakKb);
    EXPECT_EQ(r.exitStatus, 1) << c.file;
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    EXPECT_GT(peakKb, 0) << c.file;
    EXPECT_LT(peakKb, 96 << 10) << c.file << " (KiB)";
    std::filesystem::remove(path(c.file));
  }
}

TEST_F(DrawCliTest, UsageErrorsExitTwoAndHelpExitsZero) {
  static const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{}, 2},
      {{"--format", "gif", "walls.txt"}, 2},
      {{"--bogus", "walls.txt"}, 2},
      {{"a.txt", "b.txt"}, 2},
      {{"--help"}, 0},
      {{"--version"}, 0},
  };
  for (const auto& c : cases) {
    const ProcessResult r = run(c.args);
    EXPECT_EQ(r.exitStatus, c.status) << (c.args.empty() ? "" : c.args[0]);
    if (c.status == 2) {
      EXPECT_EQ(lineCount(r.err), 1) << r.err;
      EXPECT_EQ(r.out, "");
    } else if (c.args[0] == "--help") {
      EXPECT_NE(r.out.find("Usage: pawedge-draw [options] INPUT"), std::string::npos);
      EXPECT_NE(r.out.find("--version"), std::string::npos);
      EXPECT_EQ(r.err, "");
    } else {
      // One line, the number from the build's single version setting.
      EXPECT_EQ(r.out, "pawedge-draw " PAWEDGE_VERSION "\n");
      EXPECT_EQ(r.err, "");
    }
  }
}

}  // namespace
