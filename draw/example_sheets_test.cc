// Every sheet of every file in examples/, pawedge's problems and
// pawedge-solve's walls, and walls that crowd a sheet, laid out with the
// widths cairo gives the drawing's own font: no label crosses a drawn line
// or arrow, overlaps another label or leaves its room, none is cut, and
// the warnings stand at the body size or larger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/drawing_title.h"
#include "draw/input_kind.h"
#include "draw/label_collisions.h"
#include "draw/section_labels.h"
#include "draw/sheet_layout.h"
#include "draw/sheet.h"
#include "draw/text_measure_test_support.h"
#include "draw/wall_labels.h"
#include "draw/wall_sheet.h"
#include "input/problem_file_reader.h"
#include "wallfile/wall_file.h"
#include "status/user_message.h"

namespace {

std::vector<std::string> exampleFiles() {
  std::vector<std::string> files;
  const std::string dir = std::string(std::getenv("PAWEDGE_SOURCE")) + "/examples";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  return files;
}

// The texts of a sheet beyond the section's labels, each block in its
// room: the title block's, the plot's (clear of the plot's frame) and the
// warnings', none cut, the warnings at the body size or larger.
struct TextRoom {
  const std::vector<PlacedLabel>* labels;
  Rect room;
  std::vector<Segment> lines;
};

std::vector<Segment> frameOf(const Rect& a) {
  return {{{a.x, a.y}, {a.x + a.w, a.y}},
          {{a.x + a.w, a.y}, {a.x + a.w, a.y + a.h}},
          {{a.x + a.w, a.y + a.h}, {a.x, a.y + a.h}},
          {{a.x, a.y + a.h}, {a.x, a.y}}};
}

std::vector<std::string> textFaults(const std::vector<TextRoom>& rooms,
                                    const std::vector<std::string>& warnings,
                                    const std::vector<PlacedLabel>& warningLabels) {
  std::vector<std::string> faults;
  for (const TextRoom& r : rooms) {
    for (std::string& fault : setTextCollisions(*r.labels, r.lines, r.room)) {
      faults.push_back(std::move(fault));
    }
    for (const PlacedLabel& l : *r.labels) {
      if (l.text.find("\u2026") != std::string::npos) faults.push_back("'" + l.text + "' is cut");
    }
  }
  for (const PlacedLabel& w : warningLabels) {
    if (w.size < kBodyTextSize) faults.push_back("'" + w.text + "' is set below the body size");
  }
  if (warnings.empty() != warningLabels.empty()) faults.push_back("no red box");
  return faults;
}

std::vector<std::string> textFaults(const WallSheet& sheet) {
  const SheetFrame& f = sheet.layout.frame;
  return textFaults({{&sheet.titleBlock.labels, f.titleBlock, {}},
                     {&sheet.plotTexts.labels, f.plotPanel,
                      sheet.layout.hasPlot ? frameOf(f.plotArea) : std::vector<Segment>{}},
                     {&sheet.warningLabels, f.warningBox, {}}},
                    sheet.warnings, sheet.warningLabels);
}

// A problem's sheet: its section's labels (names of points may stand in
// the margin beside the wall) and its other texts.
void checkProblemSheet(const Sheet& sheet, const std::string& name) {
  const SectionLabels labels = layoutSectionLabels(sheet, sheetTextMeasure());
  for (const std::string& fault :
       labelCollisions(labels.labels, sectionLines(sheet), sheet.layout.sectionPanel)) {
    ADD_FAILURE() << name << ": " << fault;
  }
  const SheetLayout& l = sheet.layout;
  for (const std::string& fault :
       textFaults({{&sheet.text.titleBlock, l.titleBlock, {}},
                   {&sheet.text.plot, l.plotPanel, frameOf(l.plotArea)},
                   {&sheet.warningLabels, l.warningBox, {}}},
                  sheet.warnings, sheet.warningLabels)) {
    ADD_FAILURE() << name << ": " << fault;
  }
}

// The section's labels and every other text of the sheet.
void checkWallSheet(const WallSheet& sheet, const std::string& name) {
  const SectionLabels labels = layoutWallLabels(sheet, sheetTextMeasure());
  for (const std::string& fault :
       labelCollisions(labels.labels, wallSectionLines(sheet), wallAxesBox(sheet))) {
    ADD_FAILURE() << name << ": " << fault;
  }
  for (const std::string& fault : textFaults(sheet)) ADD_FAILURE() << name << ": " << fault;
}

std::string startOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ExampleSheetsTest, NoLabelCrossesALineOrAnotherLabel) {
  const TextMeasure& measure = sheetTextMeasure();
  int problems = 0, walls = 0;
  const std::vector<std::string> files = exampleFiles();
  ASSERT_GE(files.size(), 3u);
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    if (inputKindOf(startOf(path), true).value_or(inputKindOfName(path)) == InputKind::kWalls) {
      WallFile file(path);
      std::string units;
    Status failure;
      int number = 0;
      const auto check = [&](const WallInput& wall, Status*) {
        const WallSheet sheet = buildWallSheet(wall, units, "example", ++number, measure);
        checkWallSheet(sheet, "wall " + std::to_string(number) + " (" + wall.title + ")");
        ++walls;
        return true;
      };
      ASSERT_TRUE(file.read(&units, check, &failure)) << userMessage(failure);
      continue;
    }
    ProblemFileReader reader;
    Status status;
    ASSERT_TRUE(reader.open(path, &status)) << status.ToString();
    ProblemRecord record;
    for (int number = 1; reader.next(&record, &status); ++number) {
      const Sheet sheet =
          buildSheet(record.values, "example", number, measure, drawingTitle(record.separator));
      checkProblemSheet(sheet, "problem " + std::to_string(number) + " (" + sheet.title + ")");
      ++problems;
    }
  }
  EXPECT_GE(problems, 24);
  EXPECT_GE(walls, 6);
}

// A wall with `count` strips and as many line loads over the same ground.
WallInput wallOfManyLoads(int count) {
  WallInput in;
  in.title = "LOADS OF EVERY WIDTH";
  GeneralSection& s = in.section;
  s.height = 20;
  s.ground = {{10, 25}, {30, 28}};
  s.gamma = 0.12;
  s.phiDeg = 32;
  s.deltaDeg = 15;
  for (int i = 0; i < count; ++i) {
    const double x = 4.0 + (i * 7) % 60;
    s.loads[kStripLoad].push_back({x, x + 4, 0.2 + 0.05 * (i % 7)});
    s.loads[kLineLoad].push_back({3.0 + std::fmod(i * 5.3, 70.0), 1.0 + 0.5 * (i % 5)});
  }
  return in;
}

TEST(ExampleSheetsTest, CrowdedSheetsKeepEveryTextWholeAndClear) {
  const std::string path =
      std::string(std::getenv("PAWEDGE_SOURCE")) + "/draw/testdata/crowded-walls.toml";
  WallFile file(path);
  std::string units;
  Status failure;
  int number = 0;
  const auto check = [&](const WallInput& wall, Status*) {
    const WallSheet sheet = buildWallSheet(wall, units, "crowded", ++number, sheetTextMeasure());
    checkWallSheet(sheet, wall.title);
    // The centroid of the pressure diagram is named beside its mark: the
    // dashed line at YBAR.
    const Segment mark = ybarLine(sheet);
    for (const PlacedLabel& l : layoutWallLabels(sheet, sheetTextMeasure()).labels) {
      if (l.role != LabelRole::kYbar) continue;
      const LabelBox& b = l.box;
      EXPECT_LE(b.at.x, mark.b.x) << wall.title;
      EXPECT_GE(b.at.x + b.width, mark.a.x) << wall.title;
      EXPECT_LE(std::max(b.at.y - b.ascent - mark.a.y, mark.a.y - (b.at.y + b.descent)), 30.0)
          << wall.title << ": " << l.text;
    }
    return true;
  };
  ASSERT_TRUE(file.read(&units, check, &failure)) << userMessage(failure);
  EXPECT_EQ(number, 7);
  for (int count : {8, 300}) {
    checkWallSheet(buildWallSheet(wallOfManyLoads(count), "ft-kip", "many", 1, sheetTextMeasure()),
                   std::to_string(count) + " of each");
  }

  // Problems with a long title, with many warnings, and with trials off
  // the plot's scale (PHI 0 drives WACGB towards 1e306).
  static const struct {
    ProblemInput in;
    const char* title;
  } problems[] = {
      {{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25},
       "WALL 7 OF THE NORTH ABUTMENT: SLOPE 2:1 TO A BENCH AT 10 FT, 0.25 KSF ON THE BENCH"},
      {{4, 20, 22, 10, 37, 0.12, 0, 26.565, 0.25}, "PHI 0, G OFF THE SLOPE"},
  };
  for (const auto& p : problems) {
    checkProblemSheet(buildSheet(p.in, "crowded", 1, sheetTextMeasure(), p.title), p.title);
  }
}

}  // namespace
