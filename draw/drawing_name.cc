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

const char* formatName(DrawingFormat format) {
  for (const auto& f : kFormats) {
    if (f.format == format) return f.name;
  }
  return "";
}

bool parseFormatName(std::string_view name, DrawingFormat* format) {
  for (const auto& f : kFormats) {
    if (name == f.name) {
      *format = f.format;
      return true;
    }
  }
  return false;
}

std::string inputStem(std::string_view inputPath) {
  return std::filesystem::path(inputPath).stem().string();
}

std::string drawingPath(std::string_view outputDir, std::string_view stem, int number,
                        DrawingFormat format) {
  const std::string name =
      std::string(stem) + "-" + std::to_string(number) + "." + formatName(format);
  if (outputDir.empty()) return name;
  return (std::filesystem::path(outputDir) / name).string();
}
