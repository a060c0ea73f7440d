/*
 * Writes the solver's report in four forms from the same per-wall fields: CSV, JSON, indented text
 * blocks and a wide table. The constructor works out, once, the wide table's column widths and
 * which row column each item of a text block shows. It also works out which columns the block
 * lists last without a unit. begin, then row for each wall or wall-less file, then end, append to
 * the caller's string and keep counts that the text forms print at the end. The block's line
 * layout and unit tables are constants that the constructor and appendBlock walk in the same
 * order.
 */
#include "solve/report_writer.h"

#include <algorithm>
#include <span>

#include "wallfile/wall_file.h"
#include "tabular/csv_writer.h"
#include "tabular/number_text.h"
#include "tabular/text_block.h"
#include "tabular/text_table.h"

namespace {

// A number column is as wide as "-1234.5678" or its name.
constexpr std::size_t kNumberWidth = 10;

// The order here indexes UnitSystem::unit, so both must change together; kNone maps to the empty
// unit, so unitless items print none.
enum class Quantity { kNone, kLength, kUnitWeight, kPressure, kForce, kMoment, kAngle };

struct UnitSystem {
  std::string_view name;
  std::string_view unit[7];  // by Quantity
};

// The first is the default.
constexpr UnitSystem kUnitSystems[] = {
    {"ft-kip", {"", "ft", "kip/ft3", "ksf", "kip/ft", "kip-ft/ft", "deg"}},
    {"m-kN", {"", "m", "kN/m3", "kPa", "kN/m", "kN-m/m", "deg"}},
};

// An unknown units name falls back to the first system, ft-kip, without an error.
const UnitSystem& unitSystem(std::string_view units) {
  for (const UnitSystem& u : kUnitSystems) {
    if (u.name == units) return u;
  }
  return kUnitSystems[0];
}

std::string_view unitOf(const UnitSystem& u, Quantity q) { return u.unit[static_cast<int>(q)]; }

// The result lines of a wall's text block: which columns each shows, in
// its units, and for which walls.
enum class Shown { kAlways, kSeismic, kPassive };

struct BlockItem {
  std::string_view column;
  Quantity quantity;
};

struct BlockLine {
  Shown shown;
  std::span<const BlockItem> items;
};

constexpr BlockItem kThrustItems[] = {{"pressure", Quantity::kNone}, {"P", Quantity::kForce},
                                      {"PAH", Quantity::kForce},     {"PAV", Quantity::kForce},
                                      {"K", Quantity::kNone},        {"KAE_MO", Quantity::kNone}};
constexpr BlockItem kPlaneItems[] = {{"plane_deg", Quantity::kAngle},
                                     {"plane_at", Quantity::kNone},
                                     {"ybar", Quantity::kLength},
                                     {"MOT", Quantity::kMoment}};
constexpr BlockItem kWedgeItems[] = {{"W", Quantity::kForce},
                                     {"Q", Quantity::kForce},
                                     {"U", Quantity::kForce},
                                     {"U_wall", Quantity::kForce},
                                     {"crack_depth", Quantity::kLength}};
constexpr BlockItem kSeismicItems[] = {{"psi_deg", Quantity::kAngle},
                                       {"P_static", Quantity::kForce},
                                       {"dP_seismic", Quantity::kForce},
                                       {"ybar_static", Quantity::kLength},
                                       {"ybar_seismic", Quantity::kLength}};
constexpr BlockItem kPassiveItems[] = {{"P_planar", Quantity::kForce},
                                       {"P_logspiral", Quantity::kForce},
                                       {"governs", Quantity::kNone}};

// blockColumnNames flattens these lines in this order to build itemColumns_. appendBlock walks
// them in the same order with one running index, so adding, removing or reordering items keeps
// both in step.
constexpr BlockLine kBlockLines[] = {
    {Shown::kAlways, kThrustItems},   {Shown::kAlways, kPlaneItems},
    {Shown::kAlways, kWedgeItems},    {Shown::kSeismic, kSeismicItems},
    {Shown::kPassive, kPassiveItems},
};

// The columns a block shows in its header and its warnings instead.
constexpr std::string_view kHeaderColumns[] = {"file", "wall", "title", "warnings", "line"};

// Result lines start two blanks in, inputs after "  input  ", and what
// does not fit goes on two blanks further in.
// The inputs that decide the results, as the file names them and as it
// gives them (the shortest text that reads back as the number); of the
// ground and the loads, how many there are.
std::vector<std::string> inputItems(const WallInput& in, const UnitSystem& u) {
  const GeneralSection& s = in.section;
  std::vector<std::string> items;
  const auto add = [&](std::string_view key, double v, Quantity q) {
    items.push_back(blockItem(key, shortest(v), unitOf(u, q)));
  };
  add("height", s.height, Quantity::kLength);
  // Zero batter, cohesion, adhesion and surcharge are left out of the inputs line.
  if (s.batterDeg != 0.0) add("batter", s.batterDeg, Quantity::kAngle);
  add("gamma", s.gamma, Quantity::kUnitWeight);
  add("phi", s.phiDeg, Quantity::kAngle);
  add("delta", s.deltaDeg, Quantity::kAngle);
  if (s.cohesion != 0.0) add("cohesion", s.cohesion, Quantity::kPressure);
  if (s.adhesion != 0.0) add("adhesion", s.adhesion, Quantity::kPressure);
  if (in.seismicGiven) {
    add("kh", s.kh, Quantity::kNone);
    add("kv", s.kv, Quantity::kNone);
  }
  if (s.surcharge != 0.0) add("surcharge", s.surcharge, Quantity::kPressure);
  const auto count = [&](std::size_t n, std::string_view what) {
    // Only non-zero counts appear, plural past one: 1 gives "1 ground point", 3 gives "3 ground
    // points".
    if (n > 0) items.push_back(std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s"));
  };
  count(s.ground.size(), "ground point");
  // Each load kind is counted on its own, named by its kLoadKindInfo name followed by " load".
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    count(s.loads[k].size(), std::string(kLoadKindInfo[k].name) + " load");
  }
  if (s.hasWater) add("water.level", s.water.level, Quantity::kLength);
  if (s.pressure == EarthPressure::kAtRest) add("ocr", s.ocr, Quantity::kNone);
  return items;
}

}  // namespace

// Any units name is accepted; an unknown one is described with the default system's units.
std::string unitsMeaning(const std::string& units) {
  const UnitSystem& u = unitSystem(units);
  std::string s = "lengths in ";
  s += unitOf(u, Quantity::kLength);
  s += ", unit weights in ";
  s += unitOf(u, Quantity::kUnitWeight);
  s += ", pressures in ";
  s += unitOf(u, Quantity::kPressure);
  s += ", forces in ";
  s += unitOf(u, Quantity::kForce);
  s += ", moments in ";
  s += unitOf(u, Quantity::kMoment);
  return s + ", angles in degrees";
}

std::vector<std::string_view> blockColumnNames() {
  std::vector<std::string_view> names;
  for (const BlockLine& line : kBlockLines) {
    for (const BlockItem& i : line.items) names.push_back(i.column);
  }
  return names;
}

ReportWriter::ReportWriter(SolveFormat format, std::string units, TextWidths widths)
    : format_(format),
      units_(std::move(units)),
      json_("{\"units\":" + jsonString(units_) + ",\"walls\":[", "}") {
  const std::vector<std::string_view>& names = reportColumns();
  for (std::size_t i = 0; i < kTextColumns; ++i) {
    // Each column is at least as wide as its name and as a number. File, title, wall and warnings
    // then override this: a file column can shrink to its name's 4 characters when the measured
    // names are short.
    std::size_t w = std::max(names[i].size(), kNumberWidth);
    if (names[i] == "file") w = std::max(names[i].size(), widths.file);
    // Titles are cut to kTitleTextWidth in the table, but measured whole.
    if (names[i] == "title") {
      w = std::max(names[i].size(), std::min(widths.title, kTitleTextWidth));
    }
    // The wall column is only as wide as its name, 4.
    if (names[i] == "wall") w = names[i].size();
    if (names[i] == "warnings") w = 0;  // the last column: nothing to line up after it
    widths_.push_back(w);
  }
  for (const std::string_view name : blockColumnNames()) {
    const auto at = std::find(names.begin(), names.end(), name);
    // A block name that reportColumns no longer holds gets npos, which appendBlock skips.
    itemColumns_.push_back(at == names.end() ? std::string_view::npos : at - names.begin());
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool placed = std::find(itemColumns_.begin(), itemColumns_.end(), i) != itemColumns_.end();
    const bool header = std::find(std::begin(kHeaderColumns), std::end(kHeaderColumns), names[i]) !=
                        std::end(kHeaderColumns);
    // What is neither placed by a block line nor shown in the header or warnings is listed after
    // the result lines, so no column is lost from the text form.
    if (!placed && !header) otherColumns_.push_back(i);
  }
}

void ReportWriter::begin(std::string* out) {
  const std::vector<std::string_view>& names = reportColumns();
  switch (format_) {
    case SolveFormat::kCsv:
      appendCsvHeader(out, names);
      break;
    case SolveFormat::kJson:
      json_.appendBegin(out);
      break;
    case SolveFormat::kText:
      // The units line wraps with continuation lines two blanks in.
      appendWrapped(out, "", "pawedge-solve, units " + units_ + ": " + unitsMeaning(units_), 2);
      break;
    case SolveFormat::kWide: {
      *out += "pawedge-solve, units " + units_ + ": " + unitsMeaning(units_) + "\n\n";
      std::vector<TextCell> header;
      for (std::size_t i = 0; i < kTextColumns; ++i) {
        // These four columns hold text, so their header cells get the flag cleared; every other
        // column is marked as a number column.
        const bool left = names[i] == "file" || names[i] == "title" || names[i] == "plane_at" ||
                          names[i] == "warnings";
        header.push_back({std::string(names[i]), !left});
      }
      appendTextLine(out, header, widths_);
      break;
    }
  }
}

void ReportWriter::row(std::string* out, const WallReport& r) {
  const bool fileRow = r.input == nullptr;
  // A row without an input stands for a file with no walls: it adds to empty_, not to walls_, and
  // a wall adds to flagged_ only when it has a warning.
  walls_ += !fileRow;
  flagged_ += !fileRow && !r.warnings.empty();
  empty_ += fileRow;
  const std::vector<Field> fields = reportFields(r, &texts_, &codes_);
  switch (format_) {
    case SolveFormat::kCsv:
      appendCsvRecord(out, fields);
      break;
    case SolveFormat::kJson:
      json_.appendRow(out, reportColumns(), fields, layerRows(r).get());
      break;
    case SolveFormat::kText:
      appendBlock(out, r, fields);
      break;
    case SolveFormat::kWide: {
      std::vector<TextCell> cells;
      for (std::size_t i = 0; i < kTextColumns; ++i) cells.push_back(textCellOf(fields[i]));
      appendTextLine(out, cells, widths_);
      // A file row has no input for explainWarning, so it prints its no-walls line and leaves
      // before the warnings loop.
      if (fileRow) {
        *out += "  " + shownText(r.file) + ": " + warningCode(SolveWarning::kNoWalls) + ": " +
                noWallsText(r.emptyFile) + "\n";
        break;
      }
      for (const SolveWarning k : r.warnings) {
        *out += "  " + shownText(r.file) + ":" + std::to_string(r.input->line) + ": wall " +
                std::to_string(r.number) + ", " + explainWarning(k, *r.input, r.solution) + "\n";
      }
      break;
    }
  }
}

void ReportWriter::end(std::string* out) {
  switch (format_) {
    // CSV has no trailer and no count.
    case SolveFormat::kCsv:
      break;
    case SolveFormat::kJson:
      json_.appendEnd(out);
      break;
    case SolveFormat::kText:
    case SolveFormat::kWide:
      *out += "\n" + std::to_string(walls_) + (walls_ == 1 ? " wall, " : " walls, ") +
              std::to_string(flagged_) + " with warnings";
      if (empty_ > 0) {
        *out += ", " + std::to_string(empty_) + (empty_ == 1 ? " file" : " files") + " without any";
      }
      *out += "\n";
      break;
  }
}

void ReportWriter::appendBlock(std::string* out, const WallReport& r,
                               const std::vector<Field>& fields) const {
  *out += '\n';
  // A file without walls gets only its no-walls line in place of a block.
  if (r.input == nullptr) {
    appendWrapped(out, kResultLead,
                  shownText(r.file) + ": " + warningCode(SolveWarning::kNoWalls) + ": " +
                      noWallsText(r.emptyFile),
                  kContinuedIndent);
    return;
  }
  // The title wraps under itself, whole, and the file and line follow it.
  const std::string lead = "wall " + std::to_string(r.number) + "  ";
  const std::string where = shownText(r.file) + ":" + std::to_string(r.input->line);
  // Continuation lines start at the lead's width, so "wall 12  " (9 characters) keeps a long title
  // aligned under itself.
  appendWrapped(out, lead,
                r.input->title.empty() ? where : shownText(r.input->title) + "  " + where,
                lead.size());

  const UnitSystem& u = unitSystem(units_);
  const std::vector<std::string_view>& names = reportColumns();
  const auto shown = [&](Shown when) {
    switch (when) {
      case Shown::kAlways:
        return true;
      case Shown::kSeismic:
        return r.input->seismicGiven;
      case Shown::kPassive:
        return r.input->section.pressure == EarthPressure::kPassive;
    }
    // Reached only for a value outside the enum, which is then shown.
    return true;
  };
  std::size_t k = 0;
  for (const BlockLine& line : kBlockLines) {
    std::vector<std::string> items;
    for (const BlockItem& i : line.items) {
      // The index advances for every item, shown or not, so it stays aligned with itemColumns_
      // when a line or item is skipped.
      const std::size_t c = itemColumns_[k++];
      if (!shown(line.shown) || c == std::string_view::npos) continue;
      // An absent field leaves its item out rather than printing an empty value.
      if (fields[c].kind == Field::Kind::kAbsent) continue;
      items.push_back(blockItem(i.column, textCellOf(fields[c]).text, unitOf(u, i.quantity)));
    }
    appendItems(out, kResultLead, items, kContinuedIndent);
  }
  std::vector<std::string> others;
  for (const std::size_t c : otherColumns_) {
    if (fields[c].kind != Field::Kind::kAbsent) {
      // These columns have no Quantity, so they are shown without a unit.
      others.push_back(blockItem(names[c], textCellOf(fields[c]).text, ""));
    }
  }
  appendItems(out, kResultLead, others, kContinuedIndent);
  // Input lines continue at the lead's own length, lining up under the first input item.
  appendItems(out, kInputLead, inputItems(*r.input, u), kInputLead.size());
  for (const SolveWarning k : r.warnings) {
    // Each warning gets its own wrapped line, explained from the wall's input and solution.
    appendWrapped(out, "  warning: ", explainWarning(k, *r.input, r.solution), kContinuedIndent);
  }
}
