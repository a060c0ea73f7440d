// One wall as the input file gives it.
#ifndef PAWEDGE_WALLFILE_WALL_INPUT_H_
#define PAWEDGE_WALLFILE_WALL_INPUT_H_

#include <string>

#include "engine/general_section.h"

struct WallInput {
  int line = 0;       // the line of its [[wall]] header
  std::string units;  // its file's units (kUnitNames)
  std::string title;  // as written (any bytes the file holds)
  GeneralSection section;
  bool seismicGiven = false;  // kh or kv stands in the file
};

#endif  // PAWEDGE_WALLFILE_WALL_INPUT_H_
