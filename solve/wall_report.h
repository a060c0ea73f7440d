// One wall's row of pawedge-solve's output: the columns every format
// writes, in order, and their values.
#ifndef PAWEDGE_SOLVE_WALL_REPORT_H_
#define PAWEDGE_SOLVE_WALL_REPORT_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/wall_solution.h"
#include "review/wall_warnings.h"
#include "wallfile/wall_input.h"
#include "tabular/field.h"
#include "tabular/json_writer.h"

struct WallReport {
  std::string_view file;  // the input's name as given
  int number = 0;         // 1-based within its file
  // Null in the row of a file that holds no wall: only file and the
  // warning kNoWalls mean anything there.
  const WallInput* input = nullptr;
  WallSolution solution;
  std::vector<SolveWarning> warnings;
  bool emptyFile = false;  // that file held no byte at all
};

// Solves the wall. file and in must outlive the report.
WallReport reportWall(std::string_view file, int number, const WallInput& in);

// The row of `file`, which holds no wall, flagged kNoWalls.
WallReport fileWithoutWalls(std::string_view file, bool emptyFile);

// file, wall, title, pressure, P, PAH, PAV, plane_deg, plane_at, W, Q, U,
// U_wall, crack_depth, ybar, MOT, K, psi_deg, KAE_MO, P_static, dP_seismic,
// ybar_static, ybar_seismic, P_planar, P_logspiral, governs, P_elastic,
// ybar_elastic, warnings, line.
const std::vector<std::string_view>& reportColumns();

// How many leading columns the text table shows (all but line).
inline constexpr std::size_t kTextColumns = 29;

// The row; *texts and *codes hold what its fields refer to and must
// outlive them.
std::vector<Field> reportFields(const WallReport& r, std::vector<std::string>* texts,
                                std::vector<std::string>* codes);

// The JSON's "layers" member of a layered wall: a row per layer from the
// top down (top and bottom as heights above the heel, its crack depth, its
// parts of P, PAH and PAV, the pressure just below its top and just above
// its bottom); null for one soil, or an unbounded wall.
std::unique_ptr<NestedRows> layerRows(const WallReport& r);

// "interior", "ground:2", or a load's kind and number: "line:1",
// "line:1:outside" (the load just off the wedge), "strip:3".
std::string planeAtText(const PlaneAt& at);

#endif  // PAWEDGE_SOLVE_WALL_REPORT_H_
