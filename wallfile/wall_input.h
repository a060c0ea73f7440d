// One wall as the input file gives it.
#ifndef PAWEDGE_WALLFILE_WALL_INPUT_H_
#define PAWEDGE_WALLFILE_WALL_INPUT_H_

#include <array>
#include <string>
#include <vector>

#include "engine/general_section.h"

struct WallInput {
  int line = 0;       // the line of its [[wall]] header
  std::string units;  // its file's units (kUnitNames)
  std::string title;  // as written (any bytes the file holds)
  GeneralSection section;
  // The number in the file of each of section.loads, by kind: its place
  // among its table's loads, elastic ones (section.elasticLoads) counted.
  std::array<std::vector<int>, kLoadKindCount> loadNumbers;
  bool seismicGiven = false;  // kh or kv stands in the file
};

#endif  // PAWEDGE_WALLFILE_WALL_INPUT_H_
