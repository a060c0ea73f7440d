/*
 * Tests parseWall and parsePreamble by feeding them TOML text and comparing the results or the
 * fault text from userMessage. Most wall tests start from one full reference wall, kWall, and
 * change it one line at a time with withLine. They pass firstLine 3, so every expected
 * FILE:LINE:COLUMN matches the line comments beside the reference strings. The cases cover every
 * key and its default, where each fault is reported, trapezoid and elastic loads and how they are
 * numbered, each range's edge value, how values print in messages, the seismic flag, the
 * preamble's units, text beyond ASCII, and soil layers.
 */
#include "wallfile/wall_parser.h"
#include "status/user_message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

namespace {

// A wall with every key; line 3 of its file.
const char kWall[] =
    "[[wall]]\n"                                  // 3
    "title = \"W\"\n"                             // 4
    "height = 6\n"                                // 5
    "batter = 5.0\n"                              // 6
    "ground = [[7.0, 5.0], [9, 8.5]]\n"           // 7
    "gamma = 18.0\n"                              // 8
    "phi = 30.0\n"                                // 9
    "cohesion = 4.0\n"                            // 10
    "adhesion = 2.0\n"                            // 11
    "crack = 1.5\n"                               // 12
    "delta = 15.0\n"                              // 13
    "kh = 0.1\n"                                  // 14
    "kv = -0.05\n"                                // 15
    "load_inertia = true\n"                       // 16
    "surcharge = 5.0\n"                           // 17
    "[[wall.strip]]\n"                            // 18
    "from = 9.0\n"                                // 19
    "to = inf\n"                                  // 20
    "q = 10\n"                                    // 21
    "[[wall.line]]\n"                             // 22
    "x = 3.0\n"                                   // 23
    "q = 50.0\n"                                  // 24
    "[wall.water]\n"                              // 25
    "level = 3.0\n"                               // 26
    "gamma_sat = 20.0\n"                          // 27
    "gamma_w = 9.81\n"                            // 28
    "crack_filled = true\n";                      // 29

// kWall (or `all`, a text of the same lines) with one line replaced by
// another (or removed when it is empty).
std::string withLine(int line, const std::string& text, const std::string& all = kWall) {
  std::string out;
  int number = 3;
  // Each pass takes one line up to its newline. Every text given here ends in a newline, so the
  // last pass leaves start equal to the size and the loop ends.
  for (std::size_t start = 0; start < all.size(); ++number) {
    const std::size_t end = all.find('\n', start);
    const std::string current = all.substr(start, end - start);
    if (number != line) {
      out += current + "\n";
    } else if (!text.empty()) {
      out += text + "\n";
    }
    start = end + 1;
  }
  return out;
}

TEST(WallParserTest, EveryKeyRead) {
  WallInput w;
  Status failure;
  // ASSERT stops this test with the fault printed if the parse fails, so the checks below never
  // read a half-filled WallInput.
  ASSERT_TRUE(parseWall(kWall, 3, "w.toml", &w, &failure)) << userMessage(failure);
  const GeneralSection& s = w.section;
  EXPECT_EQ(w.line, 3);
  EXPECT_EQ(w.title, "W");
  EXPECT_EQ(s.height, 6);
  EXPECT_EQ(s.batterDeg, 5);
  ASSERT_EQ(s.ground.size(), 2u);
  EXPECT_EQ(s.ground[1].x, 9);
  EXPECT_EQ(s.ground[1].y, 8.5);
  EXPECT_EQ(s.gamma, 18);
  EXPECT_EQ(s.phiDeg, 30);
  EXPECT_EQ(s.cohesion, 4);
  EXPECT_EQ(s.adhesion, 2);
  // crack = 1.5 is a number rather than "rankine" or "none", so readCrack picks the depth rule and
  // keeps the value as crackDepth.
  EXPECT_EQ(s.crack, CrackRule::kDepth);
  EXPECT_EQ(s.crackDepth, 1.5);
  EXPECT_EQ(s.deltaDeg, 15);
  EXPECT_EQ(s.kh, 0.1);
  EXPECT_EQ(s.kv, -0.05);
  EXPECT_TRUE(s.loadInertia);
  EXPECT_EQ(s.surcharge, 5);
  ASSERT_EQ(s.loads[kStripLoad].size(), 1u);
  EXPECT_EQ(s.loads[kStripLoad][0][StripKind::kFrom], 9);
  // inf is accepted here because readLoads lets number() take infinity for fields marked
  // FieldInfinity::kUpward. This check pins the strip's `to` as such a field.
  EXPECT_EQ(s.loads[kStripLoad][0][StripKind::kTo], INFINITY);
  EXPECT_EQ(s.loads[kStripLoad][0][StripKind::kQ], 10);
  ASSERT_EQ(s.loads[kLineLoad].size(), 1u);
  EXPECT_EQ(s.loads[kLineLoad][0][LineKind::kX], 3);
  EXPECT_EQ(s.loads[kLineLoad][0][LineKind::kQ], 50);
  EXPECT_TRUE(s.hasWater);
  EXPECT_EQ(s.water.gammaSat, 20);
  EXPECT_EQ(s.water.gammaW, 9.81);
  EXPECT_TRUE(s.water.crackFilled);
  // kWall writes both kh and kv, and either one alone would set the flag.
  EXPECT_TRUE(w.seismicGiven);
}

TEST(WallParserTest, DefaultsOfTheOptionalKeys) {
  static const struct {
    const char* text;
    CrackRule crack;
  } cases[] = {
      {"[[wall]]\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\n", CrackRule::kNone},
      {"[[wall]]\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\ncohesion = 10\n",
       CrackRule::kRankine},
      {"[[wall]]\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\ncohesion = 10\ncrack = \"none\"\n",
       CrackRule::kNone},
      // A passive wedge has no crack, whatever the cohesion.
      {"[[wall]]\npressure = \"passive\"\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\n"
       "cohesion = 10\n",
       CrackRule::kNone},
  };
  // Each case has only the required keys (height, gamma, phi, delta) plus at most cohesion, crack
  // or pressure. The checks after the crack hold for all four cases.
  for (const auto& c : cases) {
    WallInput w;
    Status failure;
    ASSERT_TRUE(parseWall(c.text, 1, "d.toml", &w, &failure)) << userMessage(failure);
    // The crack comes from readCrack and then readPressure. No cohesion gives kNone and cohesion
    // 10 gives kRankine. An explicit "none" overrides that. Passive resets it to kNone, and is not
    // refused, because no crack key is written.
    EXPECT_EQ(w.section.crack, c.crack) << c.text;
    EXPECT_TRUE(w.section.ground.empty());
    EXPECT_FALSE(w.section.hasWater);
    EXPECT_EQ(w.section.kh, 0.0);
    // parseWall sets kv to 0 itself before any key is read, so an absent kv is 0.
    EXPECT_EQ(w.section.kv, 0.0);
    EXPECT_TRUE(w.section.loadInertia) << "a surcharge takes kh and kv as the soil does";
    // readSeismicHeight stores NaN when the key is absent and also when it is written as "wedge".
    EXPECT_TRUE(std::isnan(w.section.seismicHeight)) << "where the wedge puts it";
    EXPECT_FALSE(w.seismicGiven);
  }
}

// Missing keys are reported at 3:1, the [[wall]] header, because TableKeys::missing points at the
// table itself. A value of the wrong type or range is reported at the value. For example, phi =
// "30" fails at 9:7, just past the six characters "phi = ". delta = -80 passes because 30 + 5 - 80
// = -45, which stays above -90.
TEST(WallParserTest, ErrorsNameFileLineColumnAndKey) {
  static const struct {
    int line;              // of kWall to replace, or 0 to append
    const char* text;      // the replacement
    const char* expected;  // the start of the error
  } cases[] = {
      {9, "phii = 30.0", "w.toml:9:1: phii: unknown key"},
      {9, "", "w.toml:3:1: phi: required key missing"},
      {5, "", "w.toml:3:1: height: required key missing"},
      {8, "", "w.toml:3:1: gamma: required key missing"},
      {13, "", "w.toml:3:1: delta: required key missing"},
      {9, "phi = \"30\"", "w.toml:9:7: phi: must be a number"},
      {9, "phi = 90.0", "w.toml:9:7: phi: must be at least 0 and below 90"},
      {5, "height = -1", "w.toml:5:10: height: must be greater than 0"},
      {5, "height = nan", "w.toml:5:10: height: must be a finite number"},
      {6, "batter = 45", "w.toml:6:10: batter: must lie between -45 and 45"},
      {7, "ground = [[2.0, 7.0], [1.5, 8.5]]", "w.toml:7:23: ground[2]: x must be greater"},
      {7, "ground = [[-2.0, 7.0]]", "w.toml:7:11: ground[1]: must lie to the right of the top"},
      {7, "ground = [[2.0, 7.0, 1]]", "w.toml:7:11: ground[1]: must be a point [x, y]"},
      {7, "ground = [[2.0, 0.0]]", "w.toml:7:11: ground[1]: must lie above the heel"},
      {12, "crack = \"deep\"", "w.toml:12:9: crack: must be \"rankine\", \"none\" or a depth"},
      {15, "kv = 1.0", "w.toml:15:6: kv: must be below 1"},
      {16, "load_inertia = 1", "w.toml:16:16: load_inertia: must be true or false"},
      {20, "to = 5.0", "w.toml:20:6: strip[1].to: must not lie before from"},
      {21, "q = 10\nwidth = 3", "w.toml:22:1: strip[1].width: unknown key"},
      {24, "", "w.toml:22:1: line[1].q: required key missing"},
      {27, "gamma_sat = 9.0", "w.toml:27:13: water.gamma_sat: must be at least 9.81"},
      {26, "level = 8.0", "w.toml:26:9: water.level: must not lie above the ground"},
      {28, "", "w.toml:25:1: water.gamma_w: required key missing"},
      {13, "delta = 15.0\nbatter = -40", "w.toml:14:10: syntax: "},  // a key given twice
      {13, "delta = -80", ""},  // fine: PHI + OMEGA + DELTA = -45
      {11, "adhesion = -1", "w.toml:11:12: adhesion: must be at least 0"},
      {4, "title = 3", "w.toml:4:9: title: must be a string"},
      {4, "pressure = \"sideways\"", "w.toml:4:12: pressure: must be \"active\", \"passive\" or \"at-rest\""},
      {4, "pressure = \"passive\"", "w.toml:12:9: crack: a passive wedge has no tension crack"},
      {4, "pressure = \"at-rest\"", "w.toml:6:10: batter: must be 0 for an at-rest thrust"},
      {4, "ocr = 2", "w.toml:4:7: ocr: applies only to an at-rest wall"},
      {13, "delta = 15.0\nseismic_height = 0", "w.toml:14:18: seismic_height: must be \"wedge\" or"},
      {13, "delta = 15.0\nseismic_height = \"top\"", "w.toml:14:18: seismic_height: must be"},
      {13, "delta = 15.0\nseismic_height = 0.6", ""},
      {13, "delta = 15.0\nseismic_height = 1", ""},  // the top of the back
      {13, "delta = 15.0\nseismic_height = 1.01", "w.toml:14:18: seismic_height: must be"},
      {4, "title = \"unterminated", "w.toml:4:"},  // a syntax error, placed in the file
      {0, "[other]\nx = 1", "w.toml:30:2: other: unknown key"},
  };
  for (const auto& c : cases) {
    std::string text = c.line > 0 ? withLine(c.line, c.text) : std::string(kWall) + c.text + "\n";
    WallInput w;
    Status failure;
    const bool ok = parseWall(text, 3, "w.toml", &w, &failure);
    // An empty expected text marks a case that must parse.
    if (*c.expected == '\0') {
      EXPECT_TRUE(ok) << c.text << ": " << userMessage(failure);
      continue;
    }
    EXPECT_FALSE(ok) << c.text;
    // Only the start of the message is compared, so cases need not spell out tails such as "(it is
    // ...)".
    EXPECT_EQ(userMessage(failure).substr(0, std::string(c.expected).size()), c.expected) << c.text;
  }
}

// kWall with a trapezoid after its water table, lines 30 to 34.
const std::string kTrapezoidWall = std::string(kWall) +
                                   "[[wall.trapezoid]]\n"  // 30
                                   "from = 2.0\n"          // 31
                                   "to = 6\n"              // 32
                                   "q_from = 0\n"          // 33
                                   "q_to = 12.5\n";        // 34

// A trapezoid's keys, read as the other loads' are, and its rules: ends
// finite, `to` not before `from`, both intensities at least 0.
TEST(WallParserTest, ATrapezoidsKeysAndRules) {
  WallInput w;
  Status failure;
  // The case loop below reuses w and failure. This works because parseWall resets *wall to a fresh
  // WallInput before reading.
  ASSERT_TRUE(parseWall(kTrapezoidWall, 3, "w.toml", &w, &failure)) << userMessage(failure);
  ASSERT_EQ(w.section.loads[kTrapezoidLoad].size(), 1u);
  const LoadValues& t = w.section.loads[kTrapezoidLoad][0];
  EXPECT_EQ(t[TrapezoidKind::kFrom], 2);
  EXPECT_EQ(t[TrapezoidKind::kTo], 6);
  EXPECT_EQ(t[TrapezoidKind::kQFrom], 0);
  EXPECT_EQ(t[TrapezoidKind::kQTo], 12.5);

  static const struct {
    int line;  // of kTrapezoidWall to replace
    const char* text;
    const char* expected;  // the whole error, or "" where the wall is fine
  } cases[] = {
      {32, "to = 2", ""},  // of no length
      {33, "", "w.toml:30:1: trapezoid[1].q_from: required key missing"},
      {34, "q_to = 1\nwidth = 3", "w.toml:35:1: trapezoid[1].width: unknown key"},
      {31, "from = \"a\"", "w.toml:31:8: trapezoid[1].from: must be a number"},
      {32, "to = inf", "w.toml:32:6: trapezoid[1].to: must be a finite number"},
      {31, "from = -inf", "w.toml:31:8: trapezoid[1].from: must be a finite number"},
      {32, "to = 1.5", "w.toml:32:6: trapezoid[1].to: must not lie before from (2)"},
      {33, "q_from = -0.5", "w.toml:33:10: trapezoid[1].q_from: must be at least 0 (it is -0.5)"},
      {34, "q_to = -1", "w.toml:34:8: trapezoid[1].q_to: must be at least 0 (it is -1)"},
      {34, "q_to = 2e9", "w.toml:34:8: trapezoid[1].q_to: must be at most 1e+09 in size (it is 2e+09)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const bool ok = parseWall(withLine(c.line, c.text, kTrapezoidWall), 3, "w.toml", &w, &failure);
    // The parse must succeed exactly when no error is expected. Unlike the previous test, the
    // whole message is then compared, tail included.
    EXPECT_EQ(ok, *c.expected == '\0');
    if (!ok) {
      EXPECT_EQ(userMessage(failure), c.expected);
    }
  }
  EXPECT_FALSE(parseWall(withLine(17, "surcharge = 5.0\ntrapezoid = 3"), 3, "w.toml", &w, &failure));
  EXPECT_EQ(userMessage(failure),
            "w.toml:18:13: trapezoid: must be written as [[wall.trapezoid]] tables");
}

// A vertical wall with loads of each model, line 3 of its file: an
// elastic line before a wedge line, an elastic strip on the half-space
// factor, a point load off the section.
const char kElasticWall[] =
    "[[wall]]\n"                  // 3
    "height = 6\n"                // 4
    "gamma = 18\n"                // 5
    "phi = 30\n"                  // 6
    "delta = 10\n"                // 7
    "[[wall.line]]\n"             // 8
    "x = 1\n"                     // 9
    "q = 100\n"                   // 10
    "model = \"elastic\"\n"       // 11
    "[[wall.line]]\n"             // 12
    "x = 2\n"                     // 13
    "q = 200\n"                   // 14
    "[[wall.strip]]\n"            // 15
    "from = 1\n"                  // 16
    "to = 3\n"                    // 17
    "q = 10\n"                    // 18
    "model = \"elastic\"\n"       // 19
    "factor = \"half-space\"\n"   // 20
    "[[wall.point]]\n"            // 21
    "x = 1.5\n"                   // 22
    "q = 50\n"                    // 23
    "offset = 2\n";               // 24

// Each elastic load goes to the elastic loads (by table: strips, lines,
// points), with its table's number,
// and only there: the wedge keeps its other loads, numbered as the file.
TEST(WallParserTest, ElasticLoadsStayOutOfTheWedge) {
  WallInput w;
  Status failure;
  ASSERT_TRUE(parseWall(kElasticWall, 3, "w.toml", &w, &failure)) << userMessage(failure);
  const GeneralSection& s = w.section;
  ASSERT_EQ(s.loads[kLineLoad].size(), 1u);
  EXPECT_EQ(s.loads[kLineLoad][0][LineKind::kX], 2);
  EXPECT_EQ(w.loadNumbers[kLineLoad], std::vector<int>{2});
  // The only strip is elastic, so the wedge has no strips.
  EXPECT_TRUE(s.loads[kStripLoad].empty());
  static const struct {
    ElasticKind kind;
    int number;
    double x, q, offset;
    StripFactor factor;
  } expected[] = {
      {ElasticKind::kStrip, 1, 1, 10, 0, StripFactor::kHalfSpace},
      {ElasticKind::kLine, 1, 1, 100, 0, StripFactor::kRigid},
      {ElasticKind::kPoint, 1, 1.5, 50, 2, StripFactor::kRigid},
  };
  // The three elastic loads follow readAllLoads: each kind in kLoadKindInfo order, then points
  // last. The expected table pins strips before lines. Each load is number 1, the first of its own
  // table.
  ASSERT_EQ(s.elasticLoads.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const ElasticLoad& l = s.elasticLoads[i];
    EXPECT_EQ(l.kind, expected[i].kind);
    EXPECT_EQ(l.number, expected[i].number);
    EXPECT_EQ(l.factor, expected[i].factor);
    // values[0] is each kind's first field: the strip's from and the line's and point's x, written
    // as 1, 1 and 1.5.
    EXPECT_EQ(l.values[0], expected[i].x);
    EXPECT_EQ(l.values[l.kind == ElasticKind::kStrip ? StripKind::kQ : LineKind::kQ],
              expected[i].q);
  }
  EXPECT_EQ(s.elasticLoads[0].values[StripKind::kTo], 3);
  EXPECT_EQ(s.elasticLoads[2].values[PointKind::kOffset], 2);

  // A point's offset is 0 unless given; a strip's factor rigid.
  ASSERT_TRUE(parseWall(withLine(20, "", withLine(24, "", kElasticWall)), 3, "w.toml", &w,
                        &failure))
      << userMessage(failure);
  EXPECT_EQ(w.section.elasticLoads[0].factor, StripFactor::kRigid);
  EXPECT_EQ(w.section.elasticLoads[2].values[PointKind::kOffset], 0);
}

TEST(WallParserTest, ElasticLoadErrors) {
  static const struct {
    int line;  // of kElasticWall to replace
    const char* text;
    const char* expected;  // the whole error, or "" where the wall is fine
  } cases[] = {
      {11, "model = \"rigid\"", "w.toml:11:9: line[1].model: must be \"wedge\" or \"elastic\""},
      {11, "model = 1", "w.toml:11:9: line[1].model: must be a string"},
      {11, "model = \"elastic\"\nfactor = \"rigid\"", "w.toml:12:1: line[1].factor: unknown key"},
      {19, "model = \"wedge\"",
       "w.toml:20:10: strip[1].factor: applies only to an elastic strip (model = \"elastic\")"},
      {20, "factor = \"stiff\"",
       "w.toml:20:10: strip[1].factor: must be \"rigid\" or \"half-space\""},
      {24, "offset = 2\nmodel = \"wedge\"",
       "w.toml:25:9: point[1].model: must be \"elastic\": a point load has no line of its own in "
       "a plane-strain wedge"},
      {24, "offset = 2\nmodel = \"elastic\"", ""},
      {23, "", "w.toml:21:1: point[1].q: required key missing"},
      {24, "offset = 2\nfactor = \"rigid\"", "w.toml:25:1: point[1].factor: unknown key"},
      {24, "offset = -1", "w.toml:24:10: point[1].offset: must be at least 0 (it is -1)"},
      {9, "x = -0.5",
       "w.toml:9:5: line[1].x: must be at least 0 for an elastic load, which lies behind the top "
       "of the back (it is -0.5)"},
      {17, "to = 0.5", "w.toml:17:6: strip[1].to: must not lie before from (1)"},
      // The section's own rules name a wedge load by its number in the file.
      {14, "q = -1", "w.toml:14:5: line[2].q: must be at least 0 (it is -1)"},
      {4, "height = 6\nbatter = 2",
       "w.toml:5:10: batter: must be 0 with an elastic load, whose pressure is on a vertical back "
       "(it is 2)"},
      {4, "height = 6\npressure = \"passive\"",
       "w.toml:20:9: strip[1].model: an elastic load pushes on the wall: it has no place in a "
       "passive wall's resistance"},
      {7, "delta = 0\npressure = \"at-rest\"",
       "w.toml:13:1: line[2]: cannot be carried by an at-rest thrust, which takes only the "
       "uniform surcharge and elastic loads (model = \"elastic\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WallInput w;
    Status failure;
    // Each case changes one line of kElasticWall. Where expected is empty the wall must parse, and
    // otherwise the whole message must match.
    const bool ok = parseWall(withLine(c.line, c.text, kElasticWall), 3, "w.toml", &w, &failure);
    EXPECT_EQ(ok, *c.expected == '\0');
    if (!ok) {
      EXPECT_EQ(userMessage(failure), c.expected);
    }
  }
  // At rest, the elastic loads alone.
  const std::string atRest =
      withLine(7, "delta = 0\npressure = \"at-rest\"",
               withLine(12, "", withLine(13, "", withLine(14, "", kElasticWall))));
  WallInput w;
  Status failure;
  EXPECT_TRUE(parseWall(atRest, 3, "w.toml", &w, &failure)) << userMessage(failure);
  EXPECT_EQ(w.section.elasticLoads.size(), 3u);
}

// The next double above and below v.
double up(double v) { return std::nextafter(v, INFINITY); }
// nextafter toward plus or minus infinity gives the adjacent double, so up and down step exactly
// one representable value. For example, down(1e-9) is the largest double below 1e-9, which the
// height check refuses.
double down(double v) { return std::nextafter(v, -INFINITY); }

// Every range of a wall pinned at its edge: the value just inside is
// taken, the one just outside refused with the key, line and column. The
// values are written with 17 digits, so the file holds exactly that double.
TEST(WallParserTest, EveryRangeAcceptsItsEdgeAndRefusesTheNextValue) {
  // denorm_min is the smallest positive double, so -kTiny is the nearest value below 0. It is the
  // first value that every "at least 0" range refuses.
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  // T, the top of kWall's back (height 6, batter 5): the first ground point
  // must lie strictly to its right.
  const double topX = -(6.0 * std::tan(5.0 * std::numbers::pi / 180.0));
  // topX is about -0.525 (6 × tan 5°). otherText is written where the edge value would break
  // another rule. For example, a height of 1e-9 puts the top of the back below water level 3, so
  // level = 0 goes with it.
  const struct {
    int line;             // of kWall, replaced by `pattern` with {} as the value
    const char* pattern;
    double inside, outside;
    const char* expected;  // the start of the error for `outside`
    int otherLine = 0;     // another line of kWall replaced for both, when not 0
    const char* otherText = "";
  } cases[] = {
      {5, "height = {}", 1e-9, 0, "w.toml:5:10: height: must be greater than 0", 26, "level = 0"},
      {5, "height = {}", 1e-9, down(1e-9), "w.toml:5:10: height: must be at least 1e-09 (it is",
       26, "level = 0"},
      {5, "height = {}", 1e9, up(1e9), "w.toml:5:10: height: must be at most 1e+09 in size (it is"},
      {6, "batter = {}", down(45), 45, "w.toml:6:10: batter: must lie between -45 and 45"},
      {6, "batter = {}", up(-45), -45, "w.toml:6:10: batter: must lie between -45 and 45"},
      {8, "gamma = {}", 1e-9, 0, "w.toml:8:9: gamma: must be greater than 0"},
      {8, "gamma = {}", 1e-9, down(1e-9), "w.toml:8:9: gamma: must be at least 1e-09"},
      {8, "gamma = {}", 1e9, up(1e9), "w.toml:8:9: gamma: must be at most 1e+09 in size"},
      {9, "phi = {}", 0, -kTiny, "w.toml:9:7: phi: must be at least 0 and below 90"},
      {9, "phi = {}", down(90), 90, "w.toml:9:7: phi: must be at least 0 and below 90"},
      {10, "cohesion = {}", 0, -kTiny, "w.toml:10:12: cohesion: must be at least 0"},
      {10, "cohesion = {}", 1e9, up(1e9), "w.toml:10:12: cohesion: must be at most 1e+09 in size"},
      {11, "adhesion = {}", 0, -kTiny, "w.toml:11:12: adhesion: must be at least 0"},
      {11, "adhesion = {}", 1e9, up(1e9), "w.toml:11:12: adhesion: must be at most 1e+09 in size"},
      {12, "crack = {}", 0, -kTiny, "w.toml:12:9: crack: must be at least 0"},
      {12, "crack = {}", 1e9, up(1e9), "w.toml:12:9: crack: must be at most 1e+09 in size"},
      {13, "delta = {}", down(90), 90, "w.toml:13:9: delta: must lie between -90 and 90"},
      {13, "delta = {}", up(-90), -90, "w.toml:13:9: delta: must lie between -90 and 90"},
      {14, "kh = {}", 0, -kTiny, "w.toml:14:6: kh: must be at least 0"},
      {14, "kh = {}", 1e9, up(1e9), "w.toml:14:6: kh: must be at most 1e+09 in size"},
      {15, "kv = {}", down(1), 1, "w.toml:15:6: kv: must be below 1"},
      {15, "kv = {}", -1e9, down(-1e9), "w.toml:15:6: kv: must be at most 1e+09 in size"},
      {17, "surcharge = {}", 0, -kTiny, "w.toml:17:13: surcharge: must be at least 0"},
      {17, "surcharge = {}", 1e9, up(1e9),
       "w.toml:17:13: surcharge: must be at most 1e+09 in size"},
      // The ground: right of T, x strictly increasing, y above the heel;
      // each fault told at its point.
      {7, "ground = [[{}, 7.0]]", up(topX), topX,
       "w.toml:7:11: ground[1]: must lie to the right of the top of the back"},
      {7, "ground = [[7.0, 7.0], [{}, 8.5]]", up(7), 7,
       "w.toml:7:23: ground[2]: x must be greater than the previous point's 7"},
      {7, "ground = [[7.0, {}], [9, 8.5]]", kTiny, 0,
       "w.toml:7:11: ground[1]: must lie above the heel, y > 0", 26, "level = 0"},
      {7, "ground = [[7.0, 7.0], [{}, 8.5]]", 1e9, up(1e9),
       "w.toml:7:23: ground[2]: must be at most 1e+09 in size"},
      {7, "ground = [[7.0, {}]]", 1e9, up(1e9),
       "w.toml:7:11: ground[1]: must be at most 1e+09 in size"},
      // The thrust needs phi + batter + delta > -90 (phi is 30).
      {13, "delta = {}", up(-80), -80, "w.toml:13:9: delta: turns the thrust", 6, "batter = -40"},
      // Strips and lines; a strip's `to` may also be inf (kWall).
      {19, "from = {}", -1e9, down(-1e9),
       "w.toml:19:8: strip[1].from: must be at most 1e+09 in size"},
      {20, "to = {}", 9, down(9), "w.toml:20:6: strip[1].to: must not lie before from (9)"},
      {20, "to = {}", 1e9, up(1e9), "w.toml:20:6: strip[1].to: must be at most 1e+09 in size"},
      {21, "q = {}", 0, -kTiny, "w.toml:21:5: strip[1].q: must be at least 0"},
      {21, "q = {}", 1e9, up(1e9), "w.toml:21:5: strip[1].q: must be at most 1e+09 in size"},
      {23, "x = {}", -1e9, down(-1e9), "w.toml:23:5: line[1].x: must be at most 1e+09 in size"},
      {24, "q = {}", 0, -kTiny, "w.toml:24:5: line[1].q: must be at least 0"},
      {24, "q = {}", 1e9, up(1e9), "w.toml:24:5: line[1].q: must be at most 1e+09 in size"},
      // Water: no higher than the lowest point of the ground, T included
      // (a ground point at 5, or T at 6), and a saturated soil no lighter
      // than water (9.81).
      {26, "level = {}", 0, -kTiny, "w.toml:26:9: water.level: must be at least 0"},
      {26, "level = {}", 5, up(5), "w.toml:26:9: water.level: must not lie above the ground"},
      {26, "level = {}", 6, up(6), "w.toml:26:9: water.level: must not lie above the ground",
       7, "ground = [[7.0, 7.0]]"},
      {28, "gamma_w = {}", 1e-9, 0, "w.toml:28:11: water.gamma_w: must be greater than 0"},
      {28, "gamma_w = {}", 1e-9, down(1e-9), "w.toml:28:11: water.gamma_w: must be at least 1e-09"},
      {27, "gamma_sat = {}", 9.81, down(9.81),
       "w.toml:27:13: water.gamma_sat: must be at least 9.81"},
      {27, "gamma_sat = {}", 1e9, up(1e9),
       "w.toml:27:13: water.gamma_sat: must be at most 1e+09 in size"},
  };
  for (const auto& c : cases) {
    // Each case runs twice: the inside value must parse, and the outside value must fail with the
    // expected key and place.
    for (const bool inside : {true, false}) {
      char value[32];
      // %.17g prints enough digits that any double reads back exactly, so the file holds the very
      // edge value and not a rounded neighbour.
      std::snprintf(value, sizeof value, "%.17g", inside ? c.inside : c.outside);
      std::string line = c.pattern;
      line.replace(line.find("{}"), 2, value);
      std::string text = withLine(c.line, line);
      // The second replacement is made on the result of the first. Each pattern is a single line,
      // so the other line keeps its number.
      if (c.otherLine != 0) text = withLine(c.otherLine, c.otherText, text);
      SCOPED_TRACE(line + (c.otherLine != 0 ? std::string(", ") + c.otherText : ""));
      WallInput w;
      Status failure;
      const bool ok = parseWall(text, 3, "w.toml", &w, &failure);
      if (inside) {
        EXPECT_TRUE(ok) << userMessage(failure);
      } else {
        EXPECT_FALSE(ok);
        // Only the start is compared, because the messages end in "(it is ...)" with the printed
        // value.
        EXPECT_EQ(userMessage(failure).substr(0, std::string(c.expected).size()), c.expected);
      }
    }
  }
}

// A value in a message is the shortest text that reads back as the
// value: as the file wrote it, and exactly the double where it takes every
// digit (T of kWall's back).
TEST(WallParserTest, ValuesInMessagesReadBackAsTheSameDouble) {
  static const struct {
    int line;
    const char* text;
    const char* expected;
  } cases[] = {
      {14, "kh = -0.1", "w.toml:14:6: kh: must be at least 0 (it is -0.1)"},
      {27, "gamma_sat = 9.8", "w.toml:27:13: water.gamma_sat: must be at least 9.81 (it is 9.8)"},
      {5, "height = 1e-10", "w.toml:5:10: height: must be at least 1e-09 (it is 1e-10)"},
      {20, "to = 8.7", "w.toml:20:6: strip[1].to: must not lie before from (9)"},
  };
  // Short values print as the file wrote them, such as -0.1 or 9.8, not with the extra digits that
  // a fixed 17-digit format would add.
  for (const auto& c : cases) {
    WallInput w;
    Status failure;
    EXPECT_FALSE(parseWall(withLine(c.line, c.text), 3, "w.toml", &w, &failure)) << c.text;
    EXPECT_EQ(userMessage(failure), c.expected);
  }
  // topX has no short form, so its message carries every digit. stod of that text must give back
  // exactly the same double.
  const double topX = -(6.0 * std::tan(5.0 * std::numbers::pi / 180.0));
  WallInput w;
  Status failure;
  // An x of -1 lies left of topX, about -0.525, so the first ground point is refused.
  EXPECT_FALSE(parseWall(withLine(7, "ground = [[-1, 7.0]]"), 3, "w.toml", &w, &failure));
  const std::string prefix = "w.toml:7:11: ground[1]: must lie to the right of the top of the "
                             "back, x > ";
  ASSERT_EQ(userMessage(failure).substr(0, prefix.size()), prefix);
  EXPECT_EQ(std::stod(userMessage(failure).substr(prefix.size())), topX) << userMessage(failure);
}

// Seismic coefficients given in the file, even as 0 or only kv, make the
// wall a seismic one.
TEST(WallParserTest, SeismicGivenByEitherCoefficient) {
  static const struct {
    const char* keys;
    bool seismic;
  } cases[] = {
      {"", false},        {"kh = 0.1\n", true}, {"kv = -0.05\n", true},
      {"kh = 0\n", true}, {"kv = 0\n", true},
  };
  // parseWall sets seismicGiven from whether kh or kv is present, not from their values, so kh = 0
  // counts as given.
  for (const auto& c : cases) {
    const std::string text =
        std::string("[[wall]]\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\n") + c.keys;
    WallInput w;
    Status failure;
    ASSERT_TRUE(parseWall(text, 1, "s.toml", &w, &failure)) << userMessage(failure);
    EXPECT_EQ(w.seismicGiven, c.seismic) << c.keys;
  }
}

TEST(WallParserTest, Preamble) {
  static const struct {
    const char* text;
    bool ok;
    const char* units;  // or the start of the error
  } cases[] = {
      {"", true, "ft-kip"},
      {"# walls\nunits = \"m-kN\"\n", true, "m-kN"},
      {"units = \"SI\"\n", false, "p.toml:1:9: units: must be \"ft-kip\" or \"m-kN\""},
      {"unit = \"m-kN\"\n", false, "p.toml:1:1: unit: unknown key"},
      {"wall = [{height = 3}]\n", false, "p.toml:1:8: wall: write each wall as a [[wall]] table"},
  };
  // Empty text yields "ft-kip", which is kUnitNames[0]. A plain wall = [...] is refused at its
  // value, column 8, because parsePreamble checks for that key before calling only().
  for (const auto& c : cases) {
    std::string units;
    Status failure;
    EXPECT_EQ(parsePreamble(c.text, "p.toml", &units, &failure), c.ok) << c.text;
    // On success the units are compared. On failure the message's start is compared with the same
    // field.
    EXPECT_EQ(c.ok ? units : userMessage(failure).substr(0, std::string(c.units).size()), c.units) << userMessage(failure);
  }
}

}  // namespace

namespace {

TEST(WallParserTest, TextBeyondAsciiReadsAsWritten) {
  // Titles in each kind of string, and text beyond ASCII in comments; the
  // library sees only ASCII (wallfile/ascii_toml.h).
  static const struct {
    const char* title;     // as written after "title = "
    const char* expected;  // its value, or the start of the error
    bool ok;
  } cases[] = {
      {"\"caf\xC3\xA9 \xCE\xA2 \xE2\xB0\xB0 \xF0\x9F\x98\x80\"  # \xC3\xA9t\xC3\xA9",
       "caf\xC3\xA9 \xCE\xA2 \xE2\xB0\xB0 \xF0\x9F\x98\x80", true},
      {"'C:\\dir \"q\" \xC3\xA9'", "C:\\dir \"q\" \xC3\xA9", true},
      {"'''a ''b'' \"\"\" \\ \xC3\xA9'''", "a ''b'' \"\"\" \\ \xC3\xA9", true},
      {"'''\xC3\xA9'''''", "\xC3\xA9''", true},
      {"\"\"\"x\\\n   \xC3\xA9 \"\"\"", "x\xC3\xA9 ", true},
      {"\"\\t\\u00e9\"", "\t\xC3\xA9", true},
      {"caf\xC3\xA9", "t.toml:2:12: syntax: a character beyond ASCII outside a string", false},
      {"\"caf\xE9\"", "t.toml:2:13: syntax: not UTF-8", false},
      {"\"\\\xC3\xA9\"", "t.toml:2:10: syntax: an escape of a character beyond ASCII", false},
      // The library's column, after a widened character, is the file's.
      {"\"\xC3\xA9\xC3\xA9\" x", "t.toml:2:14: syntax:", false},
  };
  for (const auto& c : cases) {
    const std::string text = "[[wall]]\ntitle = " + std::string(c.title) +
                             "\nheight = 1\ngamma = 1\nphi = 30\ndelta = 0\n";
    WallInput w;
    Status failure;
    // Errors maps each column the library reports back to the file's own column through
    // AsciiToml::originalColumn, so the expected columns count the file's bytes as written.
    EXPECT_EQ(parseWall(text, 1, "t.toml", &w, &failure), c.ok) << c.title << "\n" << userMessage(failure);
    if (c.ok) {
      EXPECT_EQ(w.title, c.expected) << c.title;
    } else {
      EXPECT_EQ(userMessage(failure).substr(0, std::string(c.expected).size()), c.expected) << c.title;
    }
  }
}

}  // namespace

// kWall with two layers after its water table, lines 30 to 37.
const std::string kLayeredWall = std::string(kWall) +
                                 "[[wall.layer]]\n"  // 30
                                 "bottom = 2.5\n"    // 31
                                 "phi = 34\n"        // 32
                                 "[[wall.layer]]\n"  // 33
                                 "gamma = 17\n"      // 34
                                 "gamma_sat = 19\n"  // 35
                                 "cohesion = 12\n"   // 36
                                 "delta = 10\n";     // 37

// A layer's keys: what it gives, the wall's own for the rest (gamma_sat
// the water table's), the last one reaching the heel.
TEST(WallParserTest, LayersTakeTheWallsOwnKeysAsDefaults) {
  WallInput w;
  Status failure;
  // Layer 1 gives bottom 2.5 and phi 34. It takes gamma 18, the water table's gamma_sat 20,
  // cohesion 4, adhesion 2 and delta 15 from the wall. Layer 2 is last, so its bottom is 0, and it
  // takes phi 30 and adhesion 2 from the wall.
  ASSERT_TRUE(parseWall(kLayeredWall, 3, "w.toml", &w, &failure)) << userMessage(failure);
  const std::vector<SoilLayer>& layers = w.section.layers;
  ASSERT_EQ(layers.size(), 2u);
  // The fields are in readLayers' SoilLayer order: bottom, gamma, gammaSat, phi, cohesion,
  // adhesion, delta.
  const SoilLayer expected[] = {{2.5, 18, 20, 34, 4, 2, 15}, {0, 17, 19, 30, 12, 2, 10}};
  for (std::size_t i = 0; i < 2; ++i) {
    const SoilLayer& l = layers[i];
    const SoilLayer& e = expected[i];
    EXPECT_EQ(l.bottom, e.bottom) << i;
    EXPECT_EQ(l.gamma, e.gamma) << i;
    EXPECT_EQ(l.gammaSat, e.gammaSat) << i;
    EXPECT_EQ(l.phiDeg, e.phiDeg) << i;
    EXPECT_EQ(l.cohesion, e.cohesion) << i;
    EXPECT_EQ(l.adhesion, e.adhesion) << i;
    EXPECT_EQ(l.deltaDeg, e.deltaDeg) << i;
  }
  // A layer's cohesion makes the Rankine crack the default, as the wall's does.
  const std::string dry = "[[wall]]\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\n"
                          "[[wall.layer]]\nbottom = 1\n[[wall.layer]]\ncohesion = 5\n";
  // The wall's cohesion is 0, so readCrack chooses kNone. Then readLayers, seeing no crack key,
  // turns layer 2's cohesion 5 into kRankine.
  ASSERT_TRUE(parseWall(dry, 1, "d.toml", &w, &failure)) << userMessage(failure);
  EXPECT_EQ(w.section.crack, CrackRule::kRankine);
  // With no water table, gamma_sat falls back to the layer's gamma, which is the wall's 18.
  EXPECT_EQ(w.section.layers[1].gammaSat, 18);  // no table: the layer's own gamma
}

TEST(WallParserTest, ALayersRulesNameItsKey) {
  static const struct {
    int line;
    const char* text;
    const char* expected;
  } cases[] = {
      {31, "", "w.toml:30:1: layer[1].bottom: required key missing"},
      {31, "bottom = 6", "w.toml:31:10: layer[1].bottom: must lie below the height 6"},
      {31, "bottom = 0", "w.toml:31:10: layer[1].bottom: must lie above the heel"},
      {34, "bottom = 2.5", "w.toml:34:10: layer[2].bottom: must be 0 (the last layer reaches"},
      {32, "phi = 90", "w.toml:32:7: layer[1].phi: must be at least 0 and below 90"},
      {32, "depth = 1", "w.toml:32:1: layer[1].depth: unknown key"},
      {35, "gamma_sat = 9", "w.toml:35:13: layer[2].gamma_sat: must be at least 9.81"},
      {34, "gamma = 0", "w.toml:34:9: layer[2].gamma: must be greater than 0"},
      {36, "cohesion = -1", "w.toml:36:12: layer[2].cohesion: must be at least 0"},
      {36, "adhesion = -1", "w.toml:36:12: layer[2].adhesion: must be at least 0"},
      {37, "delta = 90", "w.toml:37:9: layer[2].delta: must lie between -90 and 90"},
  };
  // Layer 1's bottom is required because it is not the last layer (i + 1 < size). Writing bottom =
  // 2.5 in place of layer 2's gamma gives the last layer a bottom, which is refused.
  for (const auto& c : cases) {
    WallInput w;
    Status failure;
    EXPECT_FALSE(parseWall(withLine(c.line, c.text, kLayeredWall), 3, "w.toml", &w, &failure))
        << c.text;
    EXPECT_EQ(userMessage(failure).substr(0, std::string(c.expected).size()), c.expected) << c.text;
  }
  // The edges just inside: a bottom a hair below the height, or above the heel.
  for (const double bottom : {std::nextafter(6.0, 0.0), std::numeric_limits<double>::denorm_min()}) {
    char line[64];
    std::snprintf(line, sizeof line, "bottom = %.17g", bottom);
    WallInput w;
    Status failure;
    EXPECT_TRUE(parseWall(withLine(31, line, kLayeredWall), 3, "w.toml", &w, &failure))
        << line << ": " << userMessage(failure);
  }
  // The bottoms must fall from one layer to the next.
  const std::string three = kLayeredWall + "bottom = 3\n[[wall.layer]]\n";
  WallInput w;
  Status failure;
  EXPECT_FALSE(parseWall(withLine(31, "bottom = 2.5", three), 3, "w.toml", &w, &failure));
  const std::string falling = "w.toml:38:10: layer[2].bottom: must lie below the layer above's";
  EXPECT_EQ(userMessage(failure).substr(0, falling.size()), falling);
  // At rest with layers is refused at the layers.
  const std::string atRest = "[[wall]]\npressure = \"at-rest\"\nheight = 3\ngamma = 18\nphi = 20\n"
                             "delta = 0\n[[wall.layer]]\nbottom = 1\n[[wall.layer]]\n";
  // parseWall refuses layers at rest only after every key is read. It reports the fault at the
  // layer array, whose place is the first [[wall.layer]] header, 7:1.
  EXPECT_FALSE(parseWall(atRest, 1, "r.toml", &w, &failure));
  EXPECT_EQ(userMessage(failure).substr(0, 17), "r.toml:7:1: layer");
}
