// Every sheet of every file in examples/, pawedge's problems and
// pawedge-solve's walls, laid out with the widths cairo gives the
// drawing's own font: no label crosses a drawn line or arrow, overlaps
// another label or leaves its room.
#include <gtest/gtest.h>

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
        const SectionLabels labels = layoutWallLabels(sheet, measure);
        for (const std::string& fault :
             labelCollisions(labels.labels, wallSectionLines(sheet), wallAxesBox(sheet))) {
          ADD_FAILURE() << "wall " << number << " (" << wall.title << "): " << fault;
        }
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
      const SectionLabels labels = layoutSectionLabels(sheet, measure);
      // Names of points may stand in the margin beside the wall.
      for (const std::string& fault :
           labelCollisions(labels.labels, sectionLines(sheet), sheet.layout.sectionPanel)) {
        ADD_FAILURE() << "problem " << number << " (" << sheet.title << "): " << fault;
      }
      ++problems;
    }
  }
  EXPECT_GE(problems, 24);
  EXPECT_GE(walls, 6);
}

}  // namespace
