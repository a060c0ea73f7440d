#include "solve/report_writer.h"

#include <algorithm>

#include "wallfile/wall_file.h"
#include "tabular/csv_writer.h"
#include "tabular/text_table.h"

namespace {

// A number column is as wide as "-1234.5678" or its name.
constexpr std::size_t kNumberWidth = 10;

}  // namespace

std::string unitsMeaning(const std::string& units) {
  if (units == "m-kN") {
    return "lengths in m, unit weights in kN/m3, pressures in kPa, forces in kN/m, moments in "
           "kN-m/m, angles in degrees";
  }
  return "lengths in ft, unit weights in kip/ft3, pressures in ksf, forces in kip/ft, moments in "
         "kip-ft/ft, angles in degrees";
}

ReportWriter::ReportWriter(SolveFormat format, std::string units, TextWidths widths)
    : format_(format),
      units_(std::move(units)),
      json_("{\"units\":" + jsonString(units_) + ",\"walls\":[", "}") {
  const std::vector<std::string_view>& names = reportColumns();
  for (std::size_t i = 0; i < kTextColumns; ++i) {
    std::size_t w = std::max(names[i].size(), kNumberWidth);
    if (names[i] == "file") w = std::max(names[i].size(), widths.file);
    // Titles are cut to kTitleTextWidth in the table, but measured whole.
    if (names[i] == "title") {
      w = std::max(names[i].size(), std::min(widths.title, kTitleTextWidth));
    }
    if (names[i] == "wall") w = names[i].size();
    if (names[i] == "warnings") w = 0;  // the last column: nothing to line up after it
    widths_.push_back(w);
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
    case SolveFormat::kText: {
      *out += "pawedge-solve, units " + units_ + ": " + unitsMeaning(units_) + "\n\n";
      std::vector<TextCell> header;
      for (std::size_t i = 0; i < kTextColumns; ++i) {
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
    case SolveFormat::kText: {
      std::vector<TextCell> cells;
      for (std::size_t i = 0; i < kTextColumns; ++i) cells.push_back(textCellOf(fields[i]));
      appendTextLine(out, cells, widths_);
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
    case SolveFormat::kCsv:
      break;
    case SolveFormat::kJson:
      json_.appendEnd(out);
      break;
    case SolveFormat::kText:
      *out += "\n" + std::to_string(walls_) + (walls_ == 1 ? " wall, " : " walls, ") +
              std::to_string(flagged_) + " with warnings";
      if (empty_ > 0) {
        *out += ", " + std::to_string(empty_) + (empty_ == 1 ? " file" : " files") + " without any";
      }
      *out += "\n";
      break;
  }
}
