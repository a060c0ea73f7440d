/*
 * Maps each DrawingFormat to its name, builds drawing paths and recognises drawing file names.
 * drawingPath writes "<stem>-<number>.<name>" using formatName and places it with inOutputDir.
 * isDrawingName accepts exactly the names that drawingPath produces for positive numbers.
 */
#include "draw/drawing_name.h"

#include <filesystem>

namespace {

const struct {
  DrawingFormat format;
  const char* name;
} kFormats[] = {
    {DrawingFormat::kSvg, "svg"},
    {DrawingFormat::kPng, "png"},
    {DrawingFormat::kPdf, "pdf"},
};

}  // namespace

// A linear search of kFormats. A value missing from the table gives "".
const char* formatName(DrawingFormat format) {
  for (const auto& f : kFormats) {
    if (f.format == format) return f.name;
  }
  return "";
}

std::string inputStem(std::string_view inputPath) {
  // stem() drops only the last extension and the directories: "walls.v2.txt" gives "walls.v2", and
  // "/abs/walls" gives "walls".
  return std::filesystem::path(inputPath).stem().string();
}

std::string drawingPath(std::string_view outputDir, std::string_view stem, int number,
                        DrawingFormat format) {
  return inOutputDir(outputDir,
                     std::string(stem) + "-" + std::to_string(number) + "." + formatName(format));
}

std::string inOutputDir(std::string_view outputDir, std::string_view name) {
  if (outputDir.empty()) return std::string(name);
  // The path operator adds a separator only when needed, so both "out" and "out/" give
  // "out/walls-1.svg".
  return (std::filesystem::path(outputDir) / name).string();
}

bool isDrawingName(std::string_view name, std::string_view stem, DrawingFormat format) {
  const std::string extension = std::string(".") + formatName(format);
  // The length check comes first so that the prefix and suffix cannot overlap. "w.svg" under stem
  // "walls" fails here.
  if (name.size() < stem.size() + extension.size() || !name.starts_with(stem) ||
      !name.ends_with(extension)) {
    return false;
  }
  name.remove_prefix(stem.size());
  name.remove_suffix(extension.size());
  // What remains must be '-' followed by at least one digit with no leading zero. For example,
  // "walls-120.svg" leaves "-120" (accepted), while "-01" and "-0" are refused.
  if (name.size() < 2 || name[0] != '-' || name[1] == '0') return false;
  return name.find_first_not_of("0123456789", 1) == std::string_view::npos;
}
