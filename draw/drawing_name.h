// The formats a drawing can be written in and the name each drawing gets.
#ifndef PAWEDGE_DRAW_DRAWING_NAME_H_
#define PAWEDGE_DRAW_DRAWING_NAME_H_

#include <string>
#include <string_view>

enum class DrawingFormat { kSvg, kPng, kPdf };

// "svg", "png" or "pdf": the name on the command line and the extension.
const char* formatName(DrawingFormat format);

// The input path's file name less its last extension: "runs/walls.txt"
// gives "walls".
std::string inputStem(std::string_view inputPath);

// "<stem>-<number>.<format>" inside outputDir; just the name when outputDir
// is empty.
std::string drawingPath(std::string_view outputDir, std::string_view stem, int number,
                        DrawingFormat format);

// `name` inside outputDir; just the name when outputDir is empty.
std::string inOutputDir(std::string_view outputDir, std::string_view name);

// True when `name` (a file name, no directory) is one that drawingPath
// gives for stem and format, for some problem number.
bool isDrawingName(std::string_view name, std::string_view stem, DrawingFormat format);

#endif  // PAWEDGE_DRAW_DRAWING_NAME_H_
