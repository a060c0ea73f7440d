// The companions on the same files: pawedge-check and pawedge-draw flag
// the same problems, a batch taken to pawedge-solve by
// pawedge-check --format toml gives pawedge-check's maximum-thrust wedge,
// hostile titles pass through every output of the three, and hostile names
// reach no terminal raw.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tabular/text_table.h"
#include "tests/csv_records.h"
#include "tests/process_runner.h"
#include "text/grapheme_clusters.h"

namespace {

ProcessResult runIn(const TempDir& dir, std::vector<std::string> argv) {
  ProcessOptions o;
  o.argv = std::move(argv);
  o.cwd = dir.path();
  return runProcess(o);
}

// The records as maps from the header's names.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& text) {
  const auto records = parseCsv(text);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < records.size(); ++i) {
    std::map<std::string, std::string> row;
    for (std::size_t k = 0; k < records[0].size() && k < records[i].size(); ++k) {
      row[records[0][k]] = records[i][k];
    }
    rows.push_back(row);
  }
  return rows;
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
  return n;
}

TEST(Companions, CheckAndDrawFlagTheSameProblems) {
  TempDir dir;
  writeFile(dir.file("warnings.dat"), readFile(sourcePath("tests/testdata/companions/warnings.dat")));
  const ProcessResult check =
      runIn(dir, {PAWEDGE_CHECK_BIN, "--format", "csv", "warnings.dat"});
  ASSERT_EQ(check.exitStatus, 1) << check.err;
  const ProcessResult draw = runIn(dir, {PAWEDGE_DRAW_BIN, "warnings.dat"});
  ASSERT_EQ(draw.exitStatus, 0) << draw.err;

  const auto rows = csvRows(check.out);
  ASSERT_EQ(rows.size(), 13u);
  bool someClean = false, someSeveral = false;
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    const std::string& codes = rows[n - 1].at("warnings");
    const std::size_t flagged = codes.empty() ? 0 : countOf(codes, ";") + 1;
    // The sheet's warning box is the one thing filled in its pale red.
    const std::string svg = readFile(dir.file("warnings-" + std::to_string(n) + ".svg"));
    const bool boxed = countOf(svg, "rgb(100%,90%,88%)") > 0;
    EXPECT_EQ(boxed, flagged > 0) << "problem " << n << " (" << rows[n - 1].at("title")
                                  << "): " << codes;
    someClean = someClean || flagged == 0;
    someSeveral = someSeveral || flagged > 1;
  }
  EXPECT_TRUE(someClean && someSeveral);
  // The problem the two used to disagree on: XA infinite, every result finite.
  EXPECT_EQ(rows[1].at("warnings"), "non-finite");
}

TEST(Companions, ABatchTakenToPawedgeSolveGivesTheMaximumThrustWedge) {
  TempDir dir;
  writeFile(dir.file("walls.dat"), readFile(sourcePath("examples/walls.dat")));
  const ProcessResult toml = runIn(dir, {PAWEDGE_CHECK_BIN, "--format", "toml", "-o", "walls.toml",
                                         "walls.dat"});
  ASSERT_NE(toml.exitStatus, 2) << toml.err;
  const ProcessResult check = runIn(dir, {PAWEDGE_CHECK_BIN, "--format", "csv", "walls.dat"});
  ASSERT_NE(check.exitStatus, 2) << check.err;
  const ProcessResult solve = runIn(dir, {PAWEDGE_SOLVE_BIN, "--format", "csv", "walls.toml"});
  ASSERT_NE(solve.exitStatus, 2) << solve.err << readFile(dir.file("walls.toml"));

  const auto checked = csvRows(check.out);
  const auto solved = csvRows(solve.out);
  ASSERT_EQ(checked.size(), 3u);
  ASSERT_EQ(solved.size(), checked.size());
  for (std::size_t i = 0; i < checked.size(); ++i) {
    const auto& c = checked[i];
    const auto& s = solved[i];
    SCOPED_TRACE(c.at("title"));
    EXPECT_EQ(s.at("title"), c.at("title"));
    // The same doubles, written in their shortest form by both.
    EXPECT_EQ(s.at("PAH"), c.at("max_PAH"));
    EXPECT_EQ(s.at("plane_deg"), c.at("max_plane_deg"));
    EXPECT_EQ(s.at("ybar"), c.at("max_ybar"));
    EXPECT_EQ(s.at("MOT"), c.at("max_MOT"));
    // P is the thrust along ANGPA, of which max_PAH is the horizontal part.
    const double angpa = std::stod(c.at("ANGPA")) * M_PI / 180;
    EXPECT_NEAR(std::stod(s.at("P")) * std::cos(angpa), std::stod(c.at("max_PAH")), 1e-12);
  }
  // Each wall names the problem it came from.
  const std::string walls = readFile(dir.file("walls.toml"));
  for (const char* origin : {"# walls.dat, problem 1 (line 2)", "# walls.dat, problem 3 (line 6)"}) {
    EXPECT_NE(walls.find(origin), std::string::npos) << origin << "\n" << walls;
  }
}

// Titles that stopped a companion or broke its table: wide and zero-width
// characters, accents, emoji sequences, noncharacters (which cairo
// refuses), controls that act on a terminal or reorder a line.
struct HostileTitle {
  const char* name;
  std::string title;    // as a separator line or a title key holds it
  std::string shown;    // the wide tables' title cell: escaped, cut to 60 columns
  std::size_t columns;  // the columns a terminal gives `shown`
  std::string drawn;    // the drawings' title
};

const HostileTitle kHostileTitles[] = {
    {"wide CJK characters", "\u64c1\u58c1 \u4e00\u53f7", "\u64c1\u58c1 \u4e00\u53f7", 9,
     "\u64c1\u58c1 \u4e00\u53f7"},
    {"emoji, a joined family and a flag",
     "WALL \U0001F9F1 \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7",
     "WALL \U0001F9F1 \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7", 13,
     "WALL \U0001F9F1 \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7"},
    {"combining accents", "cafe\u0301 re\u0301sume\u0301", "cafe\u0301 re\u0301sume\u0301", 11,
     "cafe\u0301 re\u0301sume\u0301"},
    {"the cut falls on an accent", std::string(58, 'x') + "e\u0301yyy",
     std::string(58, 'x') + "e\u0301\u2026", 60, std::string(58, 'x') + "e\u0301yyy"},
    {"wide characters past the cut",
     [] { std::string s; for (int i = 0; i < 31; ++i) s += "\u64c1"; return s; }(),
     [] { std::string s; for (int i = 0; i < 29; ++i) s += "\u64c1"; return s + "\u2026"; }(), 59,
     [] { std::string s; for (int i = 0; i < 31; ++i) s += "\u64c1"; return s; }()},
    {"longer than the cut", std::string(100, 'T'), std::string(59, 'T') + "\u2026", 60,
     std::string(100, 'T')},
    {"noncharacters", "WALL \uFFFE \uFDD0 \U0010FFFF", "WALL \uFFFE \uFDD0 \U0010FFFF", 10,
     "WALL \uFFFD \uFFFD \uFFFD"},
    {"C1 and bidirectional controls", "A\u009B2J \u202EB\u2066C",
     "A\\u{9b}2J \\u{202e}B\\u{2066}C", 28, "A\uFFFD2J \u202EB\u2066C"},
    {"an escape sequence", "WALL\033[31m RED", "WALL\\033[31m RED", 16, "WALL\uFFFD[31m RED"},
};

// The README's first worked example: with delta 0 pawedge-solve's P is 12.9451.
const char kProblemLine[] = "    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250";
const char kWallKeys[] =
    "height = 22.0\nground = [[10.0, 27.0]]\ngamma = 0.12\nphi = 30.0\ndelta = 0.0\n";

// A TOML basic string holding the UTF-8 text, in ASCII: every other
// character as a \u or \U escape.
std::string tomlEscaped(const std::string& utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    i += length;
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
      continue;
    }
    char escape[16];
    std::snprintf(escape, sizeof escape, c > 0xFFFF ? "\\U%08X" : "\\u%04X",
                  static_cast<unsigned>(c));
    out += escape;
  }
  return out + "\"";
}

// Each row of `file` in a wide table: the title cell padded to the widest
// one, two blanks, then `next`, the cell after it (right-aligned).
void expectTitleColumn(const std::string& text, const std::string& file, const std::string& next) {
  std::size_t widest = 0;
  for (const HostileTitle& t : kHostileTitles) widest = std::max(widest, t.columns);
  std::istringstream lines(text);
  std::string line;
  std::size_t row = 0;
  while (std::getline(lines, line)) {
    if (!line.starts_with(file + " ")) continue;
    ASSERT_LT(row, std::size(kHostileTitles)) << line;
    const HostileTitle& t = kHostileTitles[row++];
    EXPECT_NE(line.find("  " + t.shown + std::string(widest - t.columns + 2, ' ') + next),
              std::string::npos)
        << t.name << "\n" << line;
  }
  EXPECT_EQ(row, std::size(kHostileTitles)) << text;
}

// Every hostile title through every output of the three companions: whole in
// CSV, JSON and TOML, in its columns in the wide tables, and drawn.
TEST(Companions, HostileTitlesPassThroughEveryOutput) {
  TempDir dir;
  std::string dat, toml = "units = \"ft-kip\"\n";
  for (const HostileTitle& t : kHostileTitles) {
    dat += t.title + "\n" + kProblemLine + "\n";
    toml += "\n[[wall]]\ntitle = " + tomlEscaped(t.title) + "\n" + kWallKeys;
  }
  writeFile(dir.file("hostile.dat"), dat + "END\n");
  writeFile(dir.file("hostile.toml"), toml);
  const std::size_t n = std::size(kHostileTitles);

  const auto expectTitles = [&](const std::vector<std::string>& titles, const char* output) {
    SCOPED_TRACE(output);
    ASSERT_EQ(titles.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(titles[i], kHostileTitles[i].title) << kHostileTitles[i].name;
    }
  };
  const auto csvTitles = [](const std::string& csv) {
    std::vector<std::string> titles;
    for (const auto& row : csvRows(csv)) titles.push_back(row.at("title"));
    return titles;
  };
  const auto jsonTitles = [](const nlohmann::json& rows) {
    std::vector<std::string> titles;
    for (const auto& row : rows) titles.push_back(row.at("title"));
    return titles;
  };

  for (const char* format : {"csv", "json", "wide", "toml"}) {
    const ProcessResult check =
        runIn(dir, {PAWEDGE_CHECK_BIN, "--format", format, "-o", std::string("check.") + format,
                    "hostile.dat"});
    ASSERT_EQ(check.exitStatus, 1) << format << ": " << check.err;  // below-max-wedge
  }
  expectTitles(csvTitles(readFile(dir.file("check.csv"))), "pawedge-check --format csv");
  expectTitles(jsonTitles(nlohmann::json::parse(readFile(dir.file("check.json")))),
               "pawedge-check --format json");
  expectTitleColumn(readFile(dir.file("check.wide")), "hostile.dat", "    4.0000");
  const ProcessResult roundTrip = runIn(dir, {PAWEDGE_SOLVE_BIN, "--format", "csv", "check.toml"});
  ASSERT_EQ(roundTrip.exitStatus, 0) << roundTrip.err;
  expectTitles(csvTitles(roundTrip.out), "pawedge-check --format toml, read by pawedge-solve");

  for (const char* format : {"csv", "json", "wide"}) {
    const ProcessResult solve =
        runIn(dir, {PAWEDGE_SOLVE_BIN, "--format", format, "-o", std::string("solve.") + format,
                    "hostile.toml"});
    ASSERT_EQ(solve.exitStatus, 0) << format << ": " << solve.err;
  }
  expectTitles(csvTitles(readFile(dir.file("solve.csv"))), "pawedge-solve --format csv");
  expectTitles(jsonTitles(nlohmann::json::parse(readFile(dir.file("solve.json"))).at("walls")),
               "pawedge-solve --format json");
  expectTitleColumn(readFile(dir.file("solve.wide")), "hostile.toml", "active  ");

  for (const char* input : {"hostile.dat", "hostile.toml"}) {
    SCOPED_TRACE(input);
    const ProcessResult draw = runIn(dir, {PAWEDGE_DRAW_BIN, input});
    ASSERT_EQ(draw.exitStatus, 0) << draw.err;
    const std::string stem = std::string(input).substr(0, std::string(input).find('.'));
    for (std::size_t i = 0; i < n; ++i) {
      const std::string svg = readFile(dir.file(stem + "-" + std::to_string(i + 1) + ".svg"));
      EXPECT_NE(svg.find("<title>" + kHostileTitles[i].drawn + "</title>"), std::string::npos)
          << kHostileTitles[i].name;
    }
  }
}

// Titles a text block has to wrap: words, wide characters, one endless word.
const std::string kLongTitles[] = {
    [] {
      std::string s;
      for (int i = 1; i <= 30; ++i) s += "SECTION " + std::to_string(i) + " ";
      return s + "END";
    }(),
    [] { std::string s; for (int i = 0; i < 150; ++i) s += "\u64c1"; return s; }(),
    std::string(250, 'T'),
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The blocks of a text output: its groups of lines between blank lines, but
// the first (the tool's opening line) and the last (the count).
std::vector<std::vector<std::string>> textBlocks(const std::string& text) {
  std::vector<std::vector<std::string>> groups(1);
  for (const std::string& line : linesOf(text)) {
    if (line.empty()) {
      groups.emplace_back();
    } else {
      groups.back().push_back(line);
    }
  }
  if (groups.size() < 2) return {};
  return {groups.begin() + 1, groups.end() - 1};
}

std::string withoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

// The block shows the item "NAME VALUE", the value as CSV writes it or to 4
// decimals, after two blanks and before a blank or the line's end.
bool showsItem(const std::string& block, const std::string& name, const std::string& value) {
  std::vector<std::string> forms = {value};
  char* end = nullptr;
  const double v = std::strtod(value.c_str(), &end);
  if (*end == '\0') {
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.4f", v);
    forms.push_back(fixed);
  }
  for (const std::string& form : forms) {
    const std::string item = "  " + name + " " + form;
    for (std::size_t at = block.find(item); at != std::string::npos;
         at = block.find(item, at + 1)) {
      const char next = block[at + item.size()];  // the block ends in a line feed
      if (next == ' ' || next == '\n') return true;
    }
  }
  return false;
}

// The text form of every example, of the hostile titles and of long ones:
// no line wider than a terminal of 100 columns, a block for each row of the
// CSV holding every value of the row, each title whole in its block's
// header, and each warning told under it.
TEST(Companions, TextBlocksFitAHundredColumnsAndHoldTheirRows) {
  TempDir dir;
  std::string dat, toml = "units = \"ft-kip\"\n";
  std::vector<std::string> titles;
  for (const HostileTitle& t : kHostileTitles) titles.push_back(t.title);
  titles.insert(titles.end(), std::begin(kLongTitles), std::end(kLongTitles));
  for (const std::string& title : titles) {
    dat += title + "\n" + kProblemLine + "\n";
    toml += "\n[[wall]]\ntitle = " + tomlEscaped(title) + "\n" + kWallKeys;
  }
  writeFile(dir.file("titles.dat"), dat + "END\n");
  writeFile(dir.file("titles.toml"), toml);
  std::vector<std::string> inputs = {dir.file("titles.dat"), dir.file("titles.toml"),
                                     sourcePath("docs/walls.toml"),
                                     sourcePath("tests/testdata/companions/warnings.dat")};
  for (const auto& e : std::filesystem::directory_iterator(sourcePath("examples"))) {
    inputs.push_back(e.path().string());
  }
  // A value the block leaves out is one it shows already: the seismic
  // parts of a wall without kh or kv, the passive ones of an active wall.
  static const std::map<std::string, std::string> kSameAs = {
      {"P_static", "P"}, {"ybar_static", "ybar"}, {"P_planar", "P"}};
  static const std::map<std::string, std::string> kSaysNothing = {
      {"dP_seismic", "0"}, {"psi_deg", "0"}, {"governs", "planar"}};
  static const std::set<std::string> kInHeader = {"file", "wall", "problem", "title", "line",
                                                  "warnings"};
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    const bool solve = input.ends_with(".toml");
    const char* bin = solve ? PAWEDGE_SOLVE_BIN : PAWEDGE_CHECK_BIN;
    const ProcessResult text = runIn(dir, {bin, input});
    const ProcessResult csv = runIn(dir, {bin, "--format", "csv", input});
    ASSERT_NE(text.exitStatus, 2) << text.err;
    for (const std::string& line : linesOf(text.out)) {
      EXPECT_LE(displayWidth(line), 100u) << line;
    }
    const auto rows = csvRows(csv.out);
    const auto blocks = textBlocks(text.out);
    ASSERT_EQ(blocks.size(), rows.size()) << text.out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      const std::vector<std::string>& lines = blocks[i];
      std::string block;
      for (const std::string& line : lines) block += line + "\n";
      const std::string number = row.at(solve ? "wall" : "problem");
      if (number.empty()) {  // a file without any
        EXPECT_NE(block.find(row.at("warnings") + ": "), std::string::npos) << block;
        continue;
      }
      // The header: its first line and the lines continued under the title.
      const std::string lead = (solve ? "wall " : "problem ") + number + "  ";
      ASSERT_TRUE(lines[0].starts_with(lead)) << block;
      std::string header = lines[0];
      for (std::size_t k = 1; k < lines.size() && lines[k].starts_with(std::string(lead.size(), ' '));
           ++k) {
        header += lines[k];
      }
      EXPECT_TRUE(withoutBlanks(header).starts_with(withoutBlanks(lead + shownText(row.at("title")))))
          << block;
      for (const auto& [name, value] : row) {
        if (value.empty() || kInHeader.contains(name) || showsItem(block, name, value)) continue;
        const bool shownAlready = (kSameAs.contains(name) && row.at(kSameAs.at(name)) == value) ||
                                  (kSaysNothing.contains(name) && kSaysNothing.at(name) == value);
        EXPECT_TRUE(solve && shownAlready) << name << " " << value << "\n" << block;
      }
      const std::string& codes = row.at("warnings");
      const std::size_t warnings = codes.empty() ? 0 : countOf(codes, ";") + 1;
      EXPECT_EQ(countOf("\n" + block, "\n  warning: "), warnings) << block;
    }
  }
}

// File names and key names reach standard error with their C1, bidirectional
// formatting characters and stray bytes escaped, as the tables show them.
TEST(Companions, MessagesShowHostileNamesEscaped) {
  TempDir dir;
  writeFile(dir.file("key.toml"),
            "[[wall]]\n\"k\\u202E\\u009Bx\" = 1\n" + std::string(kWallKeys));
  static const struct {
    const char* name;
    std::vector<std::string> argv;
    const char* shown;
  } cases[] = {
      {"pawedge-solve, a file name", {PAWEDGE_SOLVE_BIN, "x\u202E\u009B.toml"},
       "x\\u{202e}\\u{9b}.toml: "},
      {"pawedge-check, a file name", {PAWEDGE_CHECK_BIN, "x\u202E\u009B.dat"},
       "cannot open x\\u{202e}\\u{9b}.dat: "},
      {"pawedge-draw, a file name", {PAWEDGE_DRAW_BIN, "x\u202E\u009B.dat"},
       "cannot open x\\u{202e}\\u{9b}.dat: "},
      {"a lone byte that is CSI on an 8-bit terminal", {PAWEDGE_CHECK_BIN, "x\x9B" "2J.dat"},
       "cannot open x\\2332J.dat: "},
      {"pawedge-solve, a key name", {PAWEDGE_SOLVE_BIN, "key.toml"},
       "key.toml:2:1: k\\u{202e}\\u{9b}x: unknown key"},
      {"pawedge-draw, a key name", {PAWEDGE_DRAW_BIN, "key.toml"},
       "key.toml:2:1: k\\u{202e}\\u{9b}x: unknown key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult r = runIn(dir, c.argv);
    EXPECT_NE(r.exitStatus, 0);
    EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x9B'), std::string::npos) << r.err;  // U+009B's second byte too
    EXPECT_EQ(r.err.find("\u202E"), std::string::npos) << r.err;
  }
}

}  // namespace

// The same failure reads the same in each companion, whichever of its
// parts met it: the message after "TOOL: ", once the tool's own name and
// its own list of formats are set aside, is the same text for all three.
TEST(Companions, TellTheSameFailureInTheSameWords) {
  static const struct {
    const char* bin;
    const char* name;
    const char* formats;
  } kTools[] = {
      {PAWEDGE_CHECK_BIN, "pawedge-check", "text, wide, csv, json or toml"},
      {PAWEDGE_SOLVE_BIN, "pawedge-solve", "text, wide, csv or json"},
      {PAWEDGE_DRAW_BIN, "pawedge-draw", "svg, png or pdf"},
  };
  static const struct {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // TOOL: the tool's name; FORMATS: its formats
    bool asNobody = false;
  } cases[] = {
      {"missing file", {"missing.dat"}, "cannot open missing.dat: No such file or directory"},
      {"missing wall file", {"missing.toml"}, "cannot open missing.toml: No such file or directory"},
      {"a directory", {"adir"}, "cannot read adir: Is a directory"},
      {"a directory named as walls", {"adir.toml"}, "cannot read adir.toml: Is a directory"},
      {"unreadable file", {"locked.dat"}, "cannot open locked.dat: Permission denied", true},
      {"unreadable wall file", {"locked.toml"}, "cannot open locked.toml: Permission denied", true},
      {"bad option", {"--bogus", "w.dat"}, "unknown option '--bogus' (see TOOL --help)"},
      {"bad format", {"--format", "gif", "w.dat"},
       "unknown format 'gif' (FORMATS) (see TOOL --help)"},
      {"empty -o", {"-o", "", "w.dat"}, "the output name is empty (see TOOL --help)"},
  };
  TempDir dir;
  // Open to nobody, who is refused only the locked files.
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.file("adir").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.file("adir.toml").c_str(), 0755), 0);
  for (const char* locked : {"locked.dat", "locked.toml"}) {
    writeFile(dir.file(locked), "");
    ASSERT_EQ(chmod(dir.file(locked).c_str(), 0), 0);
  }
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
    return text;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& tool : kTools) {
      SCOPED_TRACE(tool.name);
      ProcessOptions o;
      o.argv = {tool.bin};
      o.argv.insert(o.argv.end(), c.args.begin(), c.args.end());
      o.cwd = dir.path();
      o.asNobody = c.asNobody;
      const ProcessResult r = runProcess(o);
      if (r.err.starts_with("process_runner: ")) GTEST_SKIP() << r.err;
      EXPECT_NE(r.exitStatus, 0);
      const std::string prefix = std::string(tool.name) + ": ";
      ASSERT_TRUE(r.err.starts_with(prefix)) << r.err;
      ASSERT_TRUE(r.err.ends_with("\n")) << r.err;
      const std::string message = r.err.substr(prefix.size(), r.err.size() - prefix.size() - 1);
      EXPECT_EQ(replaced(replaced(message, tool.formats, "FORMATS"), tool.name, "TOOL"), c.message);
    }
  }
}
