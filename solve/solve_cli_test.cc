// pawedge-solve run as a user runs it: TOML files in, rows out, statuses,
// messages and the output file.
#include <gtest/gtest.h>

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
      {"mo-no-root", "phi = 30\ndelta = 0\nkh = 0.2\nground = [[10.0, 11.0]]", "mo-no-root"},
      {"plane-below-phi", "phi = 30\ndelta = 15\nkh = 0.25\nground = [[1000, 273.9492]]",
       "plane-below-phi"},
      {"negative-thrust", "phi = 20\ndelta = 0\ncohesion = 30\ncrack = \"none\"",
       "negative-thrust;ybar-undefined"},
      // The Rankine crack, 2 * 40 / (18 tan 35) = 6.35 deep, reaches below
      // the heel of the 6 high wall under level ground: no wedge at all.
      {"crack-below-heel", "phi = 20\ndelta = 0\ncohesion = 40",
       "crack-below-heel;ybar-undefined"},
      {"delta-beyond-phi", "phi = 30\ndelta = 35", "delta-beyond-phi"},
  };
  for (const auto& c : cases) {
    write("w.toml", wall(c.keys));
    const ProcessResult r = run({"--format", "csv", "w.toml"});
    EXPECT_EQ(r.exitStatus, *c.warnings == '\0' ? 0 : 1) << c.name << "\n" << r.err;
    EXPECT_EQ(r.err, "") << c.name;
    const std::size_t last = r.out.rfind(',', r.out.size() - 3);  // before line
    const std::size_t before = r.out.rfind(',', last - 1);
    EXPECT_EQ(r.out.substr(before + 1, last - before - 1), c.warnings) << c.name << "\n" << r.out;
  }
  // The text says what a negative thrust means, and where the wall stands.
  write("w.toml", wall("phi = 20\ndelta = 0\ncohesion = 30\ncrack = \"none\""));
  const ProcessResult r = run({"w.toml"});
  EXPECT_NE(r.out.find("  w.toml:1: wall 1, negative-thrust: P -"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the section needs no support under these assumptions"),
            std::string::npos);
  EXPECT_NE(r.out.find("\n1 wall, 1 with warnings\n"), std::string::npos);
}

TEST_F(SolveCliTest, NothingIsWrittenForAFileWithAnError) {
  // The error is in the last wall: the walls before it are not written
  // either; the other file's are, and the status is 2.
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
    const ProcessResult r = run({"--format", "csv", "bad.toml", "good.toml"});
    EXPECT_EQ(r.exitStatus, 2) << c.name;
    EXPECT_NE(r.err.find("pawedge-solve: " + std::string(c.error)), std::string::npos)
        << c.name << "\n" << r.err;
    EXPECT_EQ(r.out.find("bad.toml"), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find("good.toml,1,T,"), std::string::npos) << c.name << "\n" << r.out;
  }
}

TEST_F(SolveCliTest, StatusesForUsageAndFiles) {
  static const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {"missing input", {"clean.toml", "missing.toml"}, 2,
       "pawedge-solve: missing.toml: cannot open: No such file or directory\n"},
      {"units differ", {"clean.toml", "feet.toml"}, 2,
       "pawedge-solve: feet.toml: units ft-kip differ from the m-kN of the inputs before it\n"},
      {"unknown format", {"--format", "xml", "clean.toml"}, 2,
       "pawedge-solve: unknown format 'xml' (text, csv or json) (see pawedge-solve --help)\n"},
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
  // without a Mononobe-Okabe root; a title to quote.
  write("w.toml", "units = \"m-kN\"\n" +
                      std::string("[[wall]]\ntitle = \"A, \\\"quoted\\\" \\u00e9\"\nheight = 6\n"
                                  "gamma = 18\nphi = 30\ndelta = 10\n[[wall.line]]\nx = 2\nq = 50\n") +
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
      "file", "wall", "title", "P", "PAH", "PAV", "plane_deg", "plane_at", "W", "Q", "U",
      "U_wall", "crack_depth", "ybar", "MOT", "K", "psi_deg", "KAE_MO", "P_static",
      "dP_seismic", "warnings", "line"};
  std::vector<std::string> keys;
  for (auto it = walls[0].begin(); it != walls[0].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, names);
  EXPECT_EQ(walls[0]["title"], "A, \"quoted\" \u00e9");
  EXPECT_EQ(walls[0]["plane_at"], "interior");
  EXPECT_TRUE(walls[1]["P"].is_null());
  EXPECT_TRUE(walls[1]["ybar"].is_null());
  EXPECT_TRUE(walls[1]["plane_at"].is_null());
  EXPECT_TRUE(walls[2]["KAE_MO"].is_null());
  EXPECT_EQ(walls[2]["warnings"], nlohmann::json::array({"mo-no-root"}));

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

}  // namespace
