/*
 * Builds the report row of one wall, or of a file holding no wall. reportWall solves the section
 * and gathers its warnings, and fileWithoutWalls leaves input null with only kNoWalls.
 * reportFields turns either kind into fields in the order of reportColumns. The fields point into
 * the caller's texts and codes vectors, which must outlive them. layerRows adds the nested
 * per-layer rows for a layered wall's JSON.
 */
#include "solve/wall_report.h"

#include <algorithm>
#include <cmath>

#include "tabular/text_table.h"

WallReport reportWall(std::string_view file, int number, const WallInput& in) {
  WallReport r;
  r.file = file;
  r.number = number;
  r.input = &in;
  r.solution = solveWall(in.section, nullptr);
  // The warnings are drawn from both the input and its solution, so they can only come after
  // solving.
  r.warnings = wallWarnings(in, r.solution);
  return r;
}

WallReport fileWithoutWalls(std::string_view file, bool emptyFile) {
  WallReport r;
  r.file = file;
  // input stays null here, which reportFields and layerRows test to tell this row from a wall's.
  r.warnings = {SolveWarning::kNoWalls};
  r.emptyFile = emptyFile;
  return r;
}

const std::vector<std::string_view>& reportColumns() {
  // The order here is the order of the row reportFields returns, so a column added or moved here
  // needs the same change there. line stays last, the one column kTextColumns leaves out of the
  // text table.
  static const std::vector<std::string_view> names = {
      "file",        "wall",     "title",    "pressure",   "P",           "PAH",
      "PAV",         "plane_deg", "plane_at", "W",          "Q",           "U",
      "U_wall",      "crack_depth", "ybar",   "MOT",        "K",           "psi_deg",
      "KAE_MO",      "P_static", "dP_seismic", "ybar_static", "ybar_seismic", "P_planar",
      "P_logspiral", "governs",  "P_elastic", "ybar_elastic", "warnings", "line"};
  return names;
}

std::string planeAtText(const PlaneAt& at) {
  switch (at.site) {
    case PlaneSite::kInterior:
      return "interior";
    case PlaneSite::kGround:
      return "ground:" + std::to_string(at.index);
    case PlaneSite::kLoad:
      // The load kind's name, then its number, for example "strip:3"; a load just off the wedge
      // gets ":outside" added.
      return std::string(kLoadKindInfo[at.kind].name) + ":" + std::to_string(at.index) +
             (at.outside ? ":outside" : "");
  }
  // Reached only for a site outside the three cases, since each case returns.
  return "";
}

std::vector<Field> reportFields(const WallReport& r, std::vector<std::string>* texts,
                                std::vector<std::string>* codes) {
  const WallSolution& w = r.solution;
  // A copy, so the load can be renumbered without touching the solution.
  PlaneAt at = w.planeAt;
  // The file's number of the load, elastic loads of its table counted.
  if (r.input != nullptr && at.site == PlaneSite::kLoad && at.index >= 1 &&
      static_cast<std::size_t>(at.index) <= r.input->loadNumbers[at.kind].size()) {
    at.index = r.input->loadNumbers[at.kind][at.index - 1];
  }
  // The plane_at field refers to texts[0] rather than owning the text.
  texts->assign(1, planeAtText(at));
  codes->clear();
  for (const SolveWarning k : r.warnings) codes->push_back(warningCode(k));
  if (r.input == nullptr) {  // a file without walls: its name and the warning
    const std::vector<std::string_view>& names = reportColumns();
    std::vector<Field> fields(names.size(), Field::Absent());
    fields.front() = Field::Text(r.file);
    // Finds the warnings column by name, so this row stays right if the columns move.
    fields[std::find(names.begin(), names.end(), "warnings") - names.begin()] =
        Field::List(codes);
    return fields;
  }
  // A value that needs the thrust is absent when there is none.
  const auto result = [&](double v) { return w.unbounded ? Field::Absent() : Field::Number(v); };
  // Values that need a wedge, or a line of action, are absent without one.
  const auto ofWedge = [&](double v) {
    return w.noWedge || w.atRest || w.logSpiralGoverns ? Field::Absent() : result(v);
  };
  // A wall at rest has no wedge to weigh.
  const auto ofTrial = [&](double v) {
    return w.atRest || w.logSpiralGoverns ? Field::Absent() : result(v);
  };
  const auto ofLine = [&](double v) { return w.noLineOfAction ? Field::Absent() : result(v); };
  // A NaN value shows as an absent field rather than as a number.
  const auto maybe = [](double v) { return std::isnan(v) ? Field::Absent() : Field::Number(v); };
  // Thirty entries in reportColumns order. plane_at is absent without a bounded wedge at
  // rest-free, "log-spiral" when that governs, and otherwise texts[0].
  return {
      Field::Text(r.file),
      Field::Integer(r.number),
      Field::Text(r.input->title, kTitleTextWidth),
      Field::Text(earthPressureName(r.input->section.pressure)),
      result(w.P),
      result(w.PAH),
      result(w.PAV),
      ofWedge(w.planeDeg),
      w.unbounded || w.noWedge || w.atRest ? Field::Absent()
      : w.logSpiralGoverns                 ? Field::Text("log-spiral")
                                           : Field::Text((*texts)[0]),
      ofTrial(w.W),
      ofTrial(w.Q),
      ofTrial(w.U),
      Field::Number(w.Uwall),
      Field::Number(w.crackDepth),
      ofLine(w.ybar),
      ofLine(w.MOT),
      result(w.K),
      Field::Number(w.psiDeg),
      maybe(w.KAE_MO),
      maybe(w.Pstatic),
      result(w.dPseismic),
      maybe(w.ybarStatic),
      maybe(w.ybarSeismic),
      maybe(w.Pplanar),
      maybe(w.PlogSpiral),
      w.atRest || w.unbounded ? Field::Absent()
                              : Field::Text(w.logSpiralGoverns ? "log-spiral" : "planar"),
      maybe(w.Pelastic),
      maybe(w.ybarElastic),
      Field::List(codes),
      Field::Integer(r.input->line),
  };
}

std::unique_ptr<NestedRows> layerRows(const WallReport& r) {
  // The caller gets null, with no layers member, for a file without walls, a wall with no layers
  // or an unbounded wall.
  if (r.input == nullptr || r.solution.layers.empty() || r.solution.unbounded) return nullptr;
  auto rows = std::make_unique<NestedRows>();
  rows->name = "layers";
  rows->names = {"top", "bottom", "crack_depth", "P", "PAH", "PAV", "p_top", "p_bottom"};
  // Each row gives top and bottom as H minus l.top and H minus l.bottom. For example, with H = 6,
  // l.top = 0 and l.bottom = 2 give heights 6 and 4 above the heel.
  const double H = r.input->section.height;
  const auto maybe = [](double v) { return std::isnan(v) ? Field::Absent() : Field::Number(v); };
  for (const LayerThrust& l : r.solution.layers) {
    rows->rows.push_back({Field::Number(H - l.top), Field::Number(H - l.bottom),
                          Field::Number(l.crackDepth), Field::Number(l.P), Field::Number(l.PAH),
                          Field::Number(l.PAV), maybe(l.pTop), maybe(l.pBottom)});
  }
  return rows;
}
