// pawedge-solve run as a user runs it: TOML files in, rows out, statuses,
// messages and the output file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/process_runner.h"
#include "tests/csv_records.h"

namespace {

// A wall under the given keys: the rest of a dry, level 6 m wall.
std::string wall(const std::string& keys) {
  return "[[wall]]\ntitle = \"T\"\nheight = 6\ngamma = 18\n" + keys + "\n";
}

const std::string kClean = "units = \"m-kN\"\n" + wall("phi = 30\ndelta = 10");

class SolveCliTest : public testing::Test {
 protected:
  ProcessResult run(std::vector<std::string> args) {
    args.insert(args.begin(), PAWEDGE_SOLVE_BIN);
    ProcessOptions o;
    o.argv = args;
    o.cwd = dir_.path();
    return runProcess(o);
  }
  void write(const std::string& name, const std::string& text) { writeFile(dir_.file(name), text); }
  std::vector<std::string> dirEntries() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
};

TEST_F(SolveCliTest, EachWarningFromItsOwnWall) {
  static const struct {
    const char* name;
    const char* keys;
    const char* warnings;  // the warnings field of its CSV row
  } cases[] = {
      {"clean", "phi = 30\ndelta = 10", ""},
      {"clean, seismic", "phi = 30\ndelta = 15\nkh = 0.1", ""},
      {"unbounded", "phi = 30\ndelta = 15\nkh = 0.6", "unbounded;mo-no-root"},
      // The slope is steeper than PHI - PSI, but the critical plane runs
      // past it to the level beyond: Mononobe-Okabe does not describe the
      // wall (KAE_MO empty), so its missing root is no warning.
      {"mo not describing", "phi = 30\ndelta = 0\nkh = 0.2\nground = [[10.0, 11.0]]", ""},
      {"plane-below-phi", "phi = 30\ndelta = 15\nkh = 0.25\nground = [[1000, 273.9492]]",
       "plane-below-phi"},
      {"negative-thrust", "phi = 20\ndelta = 0\ncohesion = 30\ncrack = \"none\"",
       "negative-thrust;ybar-undefined"},
      // The Rankine crack, 2 * 40 / (18 tan 35) = 6.35 deep, reaches below
      // the heel of the 6 high wall under level ground: no wedge at all.
      {"crack-below-heel", "phi = 20\ndelta = 0\ncohesion = 40",
       "crack-below-heel;ybar-undefined"},
      {"delta-beyond-phi", "phi = 30\ndelta = 35", "delta-beyond-phi"},
      {"implausible-units", "phi = 0.52\ndelta = 0", "implausible-units"},
      {"kv-other-sign", "phi = 30\ndelta = 15\nkh = 0.2\nkv = 0.1", "kv-other-sign"},
  };
  for (const auto& c : cases) {
    write("w.toml", "units = \"m-kN\"\n" + wall(c.keys));
    const ProcessResult r = run({"--format", "csv", "w.toml"});
    EXPECT_EQ(r.exitStatus, *c.warnings == '\0' ? 0 : 1) << c.name << "\n" << r.err;
    EXPECT_EQ(r.err, "") << c.name;
    const std::size_t last = r.out.rfind(',', r.out.size() - 3);  // before line
    const std::size_t before = r.out.rfind(',', last - 1);
    EXPECT_EQ(r.out.substr(before + 1, last - before - 1), c.warnings) << c.name << "\n" << r.out;
  }
  // The text says what a negative thrust means, under the wall's header;
  // the wide table names the wall on the warning's line.
  write("w.toml", wall("phi = 20\ndelta = 0\ncohesion = 30\ncrack = \"none\""));
  const ProcessResult r = run({"w.toml"});
  std::string unwrapped = r.out;
  for (std::size_t at; (at = unwrapped.find("\n    ")) != std::string::npos;) {
    unwrapped.replace(at, 5, " ");
  }
  EXPECT_NE(unwrapped.find("\nwall 1  T  w.toml:1\n"), std::string::npos) << r.out;
  EXPECT_NE(unwrapped.find("\n  warning: negative-thrust: P -"), std::string::npos) << r.out;
  EXPECT_NE(unwrapped.find("the section needs no support under these assumptions"),
            std::string::npos);
  const ProcessResult wide = run({"--format", "wide", "w.toml"});
  EXPECT_NE(wide.out.find("  w.toml:1: wall 1, negative-thrust: P -"), std::string::npos)
      << wide.out;
  EXPECT_NE(r.out.find("\n1 wall, 1 with warnings\n"), std::string::npos);
}

TEST_F(SolveCliTest, ARunThatCannotUseAnInputWritesNothing) {
  // The error is in the last wall of the last file: neither the walls
  // before it nor the good file's are written, nor a header or a count,
  // in any form; the status is 2.
  static const struct {
    const char* name;
    const char* keys;
    const char* error;
  } cases[] = {
      {"unknown key", "phi = 30\ndelta = 10\ndelat = 5", "bad.toml:14:1: delat: unknown key"},
      {"missing delta", "phi = 30", "bad.toml:8:1: delta: required key missing"},
      {"wrong type", "phi = 30\ndelta = \"10\"", "bad.toml:13:9: delta: must be a number"},
      {"out of range", "phi = 95\ndelta = 10", "bad.toml:12:7: phi: must be at least 0 and below 90"},
      {"ground out of order", "phi = 30\ndelta = 10\nground = [[2, 7], [1, 8]]",
       "bad.toml:14:19: ground[2]: x must be greater"},
      {"strip from > to", "phi = 30\ndelta = 10\n[[wall.strip]]\nfrom = 5\nto = 4\nq = 1",
       "bad.toml:16:6: strip[1].to: must not lie before from"},
      {"kv", "phi = 30\ndelta = 10\nkv = 1", "bad.toml:14:6: kv: must be below 1"},
      {"gamma_sat < gamma_w",
       "phi = 30\ndelta = 10\n[wall.water]\nlevel = 1\ngamma_sat = 9\ngamma_w = 9.81",
       "bad.toml:16:13: water.gamma_sat: must be at least 9.81"},
  };
  write("good.toml", kClean);
  for (const auto& c : cases) {
    write("bad.toml", "units = \"m-kN\"\n" + wall("phi = 30\ndelta = 10") + wall(c.keys));
    for (const char* format : {"text", "csv", "json"}) {
      const ProcessResult r = run({"--format", format, "good.toml", "bad.toml"});
      EXPECT_EQ(r.exitStatus, 2) << c.name << ", " << format;
      // One line, which goes on to give the value.
      EXPECT_TRUE(r.err.starts_with("pawedge-solve: " + std::string(c.error)))
          << c.name << ", " << format << "\n" << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << "\n" << r.err;
      EXPECT_EQ(r.out, "") << c.name << ", " << format;
    }
  }
  // Every input is checked and each fault told, in order; no output file
  // appears, and an earlier one stays as it was.
  write("feet.toml", "units = \"ft-kip\"\n" + wall("phi = 30\ndelta = 10"));
  const ProcessResult r = run({"-o", "out.csv", "bad.toml", "good.toml", "missing.toml", "feet.toml"});
  EXPECT_EQ(r.exitStatus, 2);
  const std::size_t bad = r.err.find("pawedge-solve: bad.toml:16:13: water.gamma_sat: must be");
  const std::size_t missing = r.err.find("\npawedge-solve: cannot open missing.toml: ");
  const std::size_t feet = r.err.find(
      "\npawedge-solve: feet.toml: units ft-kip differ from the m-kN of the inputs before it\n");
  EXPECT_EQ(bad, 0u) << r.err;
  EXPECT_TRUE(missing != std::string::npos && feet != std::string::npos && missing < feet)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 3) << r.err;
  EXPECT_FALSE(fileExists(dir_.file("out.csv")));
  write("out.csv", "old");
  EXPECT_EQ(run({"-o", "out.csv", "good.toml", "missing.toml"}).exitStatus, 2);
  EXPECT_EQ(readFile(dir_.file("out.csv")), "old");
}

TEST_F(SolveCliTest, AFileWithoutWallsIsFlaggedInARowOfItsOwn) {
  static const struct {
    const char* name;
    const char* text;
    const char* why;
  } cases[] = {
      {"empty", "", "the file holds no wall: it is empty"},
      {"units alone", "units = \"m-kN\"\n", "the file holds no wall: no [[wall]] table begins in it"},
      {"comments alone", "# walls to come\n\n", "the file holds no wall: no [[wall]] table begins in it"},
      // Units that no wall uses stand against no other file's.
      {"other units alone", "units = \"ft-kip\"\n",
       "the file holds no wall: no [[wall]] table begins in it"},
  };
  write("clean.toml", kClean);
  for (const auto& c : cases) {
    write("none.toml", c.text);
    const ProcessResult csv = run({"--format", "csv", "clean.toml", "none.toml"});
    EXPECT_EQ(csv.exitStatus, 1) << c.name << "\n" << csv.err;
    EXPECT_EQ(csv.err, "") << c.name;
    const std::vector<std::vector<std::string>> records = parseCsv(csv.out);
    ASSERT_EQ(records.size(), 3u) << c.name << "\n" << csv.out;
    EXPECT_EQ(records[1][0], "clean.toml");
    std::vector<std::string> fileRow(records[0].size());
    fileRow[0] = "none.toml";
    fileRow[28] = "no-walls";
    EXPECT_EQ(records[0][28], "warnings");
    EXPECT_EQ(records[2], fileRow) << c.name;

    const ProcessResult json = run({"--format", "json", "none.toml"});
    EXPECT_EQ(json.exitStatus, 1) << c.name;
    const nlohmann::json walls = nlohmann::json::parse(json.out)["walls"];
    ASSERT_EQ(walls.size(), 1u) << c.name;
    EXPECT_EQ(walls[0]["file"], "none.toml");
    EXPECT_TRUE(walls[0]["wall"].is_null());
    EXPECT_TRUE(walls[0]["P"].is_null());
    EXPECT_EQ(walls[0]["warnings"], nlohmann::json::array({"no-walls"}));

    const ProcessResult text = run({"none.toml"});
    EXPECT_EQ(text.exitStatus, 1) << c.name;
    EXPECT_NE(text.out.find("\n  none.toml: no-walls: " + std::string(c.why) + "\n"),
              std::string::npos) << c.name << "\n" << text.out;
    EXPECT_TRUE(text.out.ends_with("\n0 walls, 0 with warnings, 1 file without any\n"))
        << c.name << "\n" << text.out;
  }
}

TEST_F(SolveCliTest, AFileThatChangesBetweenItsTwoReadingsStopsTheRun) {
  // The output is a FIFO, which the tool opens after its first reading and
  // where it waits for a reader: the input is changed there, then the
  // reading end opened.
  const std::string three = "units = \"m-kN\"\n" + wall("phi = 30\ndelta = 10") +
                            wall("phi = 31\ndelta = 10") + wall("phi = 32\ndelta = 10");
  static const struct {
    const char* name;
    std::string changed;
  } cases[] = {
      {"cut at a [[wall]] line", three.substr(0, three.rfind("[[wall]]"))},
      {"one digit, the same size", std::string(three).replace(three.find("phi = 31"), 8, "phi = 35")},
      {"grown by a wall", three + wall("phi = 33\ndelta = 10")},
  };
  ASSERT_EQ(mkfifo(dir_.file("out.fifo").c_str(), 0600), 0);
  for (const auto& c : cases) {
    write("in.toml", three);
    ProcessOptions o;
    o.argv = {PAWEDGE_SOLVE_BIN, "--format", "csv", "-o", "out.fifo", "in.toml"};
    o.cwd = dir_.path();
    bool changed = false;
    std::string written;
    const ProcessResult r = runWithOutputFifo(o, dir_.file("out.fifo"), [&] {
      write("in.toml", c.changed);
      changed = true;
    }, &written);
    ASSERT_TRUE(changed) << c.name << ": the tool never waited at its output";
    EXPECT_EQ(r.exitStatus, 2) << c.name;
    EXPECT_EQ(r.err,
              "pawedge-solve: in.toml: the file changed while it was read; the run stops, and "
              "nothing is written to out.fifo\n")
        << c.name;
    EXPECT_EQ(written, "") << c.name;
  }
}

// Lines of `width` '#' each, making `bytes` in all with their line feeds.
std::string commentBytes(std::size_t bytes, std::size_t width) {
  std::string line(width, '#');
  line += '\n';
  std::string text;
  while (text.size() + line.size() <= bytes) text += line;
  return text;
}

TEST_F(SolveCliTest, InputTooLongForAWallFileIsRefused) {
  static const struct {
    const char* name;
    std::string text;   // of long.toml, or of standard input for /dev/stdin
    const char* input;
    const char* error;
  } cases[] = {
      {"zeros through a pipe, as from /dev/zero", std::string(3 << 20, '\0'), "/dev/stdin",
       "/dev/stdin:1: a line longer than 1 MiB"},
      {"a title of 2 MiB",
       "units = \"m-kN\"\n[[wall]]\ntitle = \"" + std::string(2 << 20, 'x') + "\"\nheight = 6\n",
       "long.toml", "long.toml:3: a line longer than 1 MiB"},
      {"a wall of 17 MiB in lines of 64 KiB",
       "units = \"m-kN\"\n" + wall("phi = 30\ndelta = 10") + wall("phi = 30\ndelta = 10") +
           commentBytes(17 << 20, 65535),
       "long.toml", "long.toml:8: the wall that begins here runs past 16 MiB"},
      {"17 MiB before the first wall",
       commentBytes(17 << 20, 65535) + wall("phi = 30\ndelta = 10"), "long.toml",
       "long.toml:257: more than 16 MiB before the first [[wall]]"},
  };
  for (const auto& c : cases) {
    ProcessOptions o;
    o.argv = {PAWEDGE_SOLVE_BIN, c.input};
    o.cwd = dir_.path();
    if (std::string(c.input) == "/dev/stdin") {
      o.stdinData = c.text;
    } else {
      write(c.input, c.text);
    }
    const ProcessResult r = runProcess(o);
    EXPECT_EQ(r.exitStatus, 2) << c.name;
    EXPECT_EQ(r.err, "pawedge-solve: " + std::string(c.error) + ": too long for a wall file\n")
        << c.name;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

// Zeros without a line feed, as /dev/zero gives them, in a file of 256 MiB
// that takes no room on the disk: pawedge-solve refuses its first line,
// reading no more than a MiB or two of it, and does not grow.
TEST_F(SolveCliTest, AFileOfZerosIsRefusedInLittleMemory) {
  write("zeros.toml", "");
  std::filesystem::resize_file(dir_.file("zeros.toml"), std::uintmax_t{256} << 20);
  ProcessOptions o;
  o.argv = {PAWEDGE_SOLVE_BIN, "zeros.toml"};
  o.cwd = dir_.path();
  long peakKb = -1;
  const ProcessResult r = runMeasuringPeakMemory(o, &peakKb);
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err, "pawedge-solve: zeros.toml:1: a line longer than 1 MiB: too long for a wall file\n");
  EXPECT_GT(peakKb, 0);
  EXPECT_LT(peakKb, 96 << 10) << "KiB";
}

TEST_F(SolveCliTest, StatusesForUsageAndFiles) {
  static const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {"missing input", {"clean.toml", "missing.toml"}, 2,
       "pawedge-solve: cannot open missing.toml: No such file or directory\n"},
      {"units differ", {"clean.toml", "feet.toml"}, 2,
       "pawedge-solve: feet.toml: units ft-kip differ from the m-kN of the inputs before it\n"},
      {"unknown format", {"--format", "xml", "clean.toml"}, 2,
       "pawedge-solve: unknown format 'xml' (text, wide, csv or json) (see pawedge-solve --help)\n"},
      {"no input", {"--format", "csv"}, 2, "no INPUT given"},
      {"output is an input", {"-o", "./clean.toml", "clean.toml"}, 2,
       "pawedge-solve: cannot write ./clean.toml: it is the input file clean.toml\n"},
      {"output unwritable", {"-o", "no/such/dir.csv", "clean.toml"}, 2,
       "pawedge-solve: cannot write no/such/dir.csv: No such file or directory\n"},
      {"a table name of 150,000 parts", {"deep.toml"}, 2,
       "pawedge-solve: deep.toml:2:2: syntax: a dotted key or table name of more than 32 parts\n"},
      {"a key of 150,000 parts", {"deepkey.toml"}, 2,
       "pawedge-solve: deepkey.toml:2:1: syntax: a dotted key or table name of more than 32 "
       "parts\n"},
      {"version", {"--version"}, 0, ""},
  };
  write("clean.toml", kClean);
  write("feet.toml", "units = \"ft-kip\"\n" + wall("phi = 30\ndelta = 10"));
  std::string parts = "a";
  for (int i = 1; i < 150000; ++i) parts += ".a";
  write("deep.toml", "[[wall]]\n[" + parts + "]\n");
  write("deepkey.toml", "[[wall]]\n" + parts + " = 1\n");
  for (const auto& c : cases) {
    const ProcessResult r = run(c.args);
    EXPECT_EQ(r.exitStatus, c.status) << c.name << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << "\n" << r.err;
  }
  EXPECT_EQ(readFile(dir_.file("clean.toml")), kClean) << "the input stays as it was";
  EXPECT_EQ(run({"--version"}).out, "pawedge-solve " PAWEDGE_VERSION "\n");
}

TEST_F(SolveCliTest, TheOutputFileAppearsWholeAtTheEnd) {
  write("clean.toml", kClean);
  write("out.json", "old");
  const ProcessResult toStdout = run({"--format", "json", "clean.toml"});
  const ProcessResult toFile = run({"--format", "json", "-o", "out.json", "clean.toml"});
  EXPECT_EQ(toFile.exitStatus, 0) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(readFile(dir_.file("out.json")), toStdout.out);
  // No temporary file is left, after a run that works or one that fails.
  EXPECT_EQ(dirEntries(), (std::vector<std::string>{"clean.toml", "out.json"}));
  EXPECT_EQ(run({"-o", "out.json", "clean.toml", "missing.toml"}).exitStatus, 2);
  EXPECT_EQ(dirEntries(), (std::vector<std::string>{"clean.toml", "out.json"}));
}

TEST_F(SolveCliTest, CsvAndJsonReadBackAlike) {
  // One wall of each kind of result: a finite one, an unbounded one, one
  // where Mononobe-Okabe does not apply; a title to quote.
  write("w.toml", "units = \"m-kN\"\n" +
                      std::string("[[wall]]\ntitle = \"A, \\\"quoted\\\" \\u00e9\"\nheight = 6\n"
                                  "gamma = 18\nphi = 30\ndelta = 10\n[[wall.line]]\nx = 2\nq = 50\n"
                                  "[[wall.strip]]\nfrom = 1\nto = 3\nq = 10\n"
                                  "model = \"elastic\"\n") +
                      wall("phi = 30\ndelta = 15\nkh = 0.6") +
                      wall("phi = 30\ndelta = 0\nkh = 0.2\nground = [[10.0, 11.0]]"));
  const ProcessResult csv = run({"--format", "csv", "w.toml"});
  const ProcessResult json = run({"--format", "json", "w.toml"});
  ASSERT_EQ(csv.exitStatus, 1);
  ASSERT_EQ(json.exitStatus, 1);
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json.out);
  ASSERT_EQ(doc.begin().key(), "units");
  EXPECT_EQ(doc["units"], "m-kN");
  const auto& walls = doc["walls"];
  ASSERT_EQ(walls.size(), 3u);
  const std::vector<std::string> names = {
      "file", "wall", "title", "pressure", "P", "PAH", "PAV", "plane_deg", "plane_at", "W",
      "Q", "U", "U_wall", "crack_depth", "ybar", "MOT", "K", "psi_deg", "KAE_MO", "P_static",
      "dP_seismic", "ybar_static", "ybar_seismic", "P_planar", "P_logspiral", "governs",
      "P_elastic", "ybar_elastic", "warnings", "line"};
  std::vector<std::string> keys;
  for (auto it = walls[0].begin(); it != walls[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, names);
  EXPECT_EQ(walls[0]["title"], "A, \"quoted\" \u00e9");
  EXPECT_EQ(walls[0]["plane_at"], "interior");
  EXPECT_TRUE(walls[1]["P"].is_null());
  EXPECT_TRUE(walls[1]["ybar"].is_null());
  EXPECT_TRUE(walls[1]["plane_at"].is_null());
  EXPECT_TRUE(walls[2]["KAE_MO"].is_null());
  // The elastic strip's resultant and its height; none without one.
  EXPECT_NEAR(walls[0]["P_elastic"].get<double>(), 11.4018193, 5e-8);
  EXPECT_NEAR(walls[0]["ybar_elastic"].get<double>(), 3.960726, 5e-7);
  EXPECT_TRUE(walls[1]["P_elastic"].is_null());
  EXPECT_TRUE(walls[1]["ybar_elastic"].is_null());
  EXPECT_EQ(walls[2]["warnings"], nlohmann::json::array());
  EXPECT_EQ(walls[1]["warnings"], nlohmann::json::array({"unbounded", "mo-no-root"}));

  // CSV: the header, then each record's fields as JSON has them, numbers
  // read back to the same double.
  const std::vector<std::vector<std::string>> records = parseCsv(csv.out);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], names);
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      const auto& v = walls[r][names[k]];
      const std::string& f = records[r + 1][k];
      if (v.is_null()) {
        EXPECT_EQ(f, "") << names[k];
      } else if (v.is_number_float()) {
        EXPECT_EQ(std::stod(f), v.get<double>()) << names[k];
      } else if (v.is_number_integer()) {
        EXPECT_EQ(f, std::to_string(v.get<long long>())) << names[k];
      } else if (v.is_string()) {
        EXPECT_EQ(f, v.get<std::string>()) << names[k];
      }
    }
  }
}

TEST_F(SolveCliTest, ALayeredWallsLayersInItsJsonObject) {
  // A fill over clay: the JSON gives each layer's part and the pressures
  // at its boundaries; the wall of one soil has no such member, and the
  // CSV keeps its columns.
  write("l.toml", "units = \"m-kN\"\n" +
                      wall("phi = 30\ndelta = 0\n[[wall.layer]]\nbottom = 2\n"
                           "[[wall.layer]]\nphi = 22\ncohesion = 8\ngamma = 19") +
                      wall("phi = 30\ndelta = 0"));
  const ProcessResult json = run({"--format", "json", "l.toml"});
  const ProcessResult csv = run({"--format", "csv", "l.toml"});
  ASSERT_EQ(json.exitStatus, 0) << json.err;
  const nlohmann::ordered_json walls = nlohmann::ordered_json::parse(json.out)["walls"];
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_FALSE(walls[1].contains("layers"));
  const auto& layers = walls[0]["layers"];
  ASSERT_EQ(layers.size(), 2u);
  std::vector<std::string> keys;
  for (auto it = layers[0].begin(); it != layers[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"top", "bottom", "crack_depth", "P", "PAH", "PAV",
                                            "p_top", "p_bottom"}));
  EXPECT_EQ(layers[0]["top"], 6.0);  // the wall's height
  EXPECT_EQ(layers[0]["bottom"], 2.0);
  EXPECT_EQ(layers[1]["top"], 2.0);
  EXPECT_EQ(layers[1]["bottom"], 0.0);
  EXPECT_EQ(layers[0]["p_top"], 0.0);
  EXPECT_GT(layers[1]["crack_depth"].get<double>(), 0.0);  // the clay's own crack
  EXPECT_DOUBLE_EQ(layers[0]["PAH"].get<double>() + layers[1]["PAH"].get<double>(),
                   walls[0]["PAH"].get<double>());
  const std::vector<std::vector<std::string>> records = parseCsv(csv.out);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].size(), records[0].size());
}

}  // namespace
