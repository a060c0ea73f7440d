// Writes one sheet to a file as SVG, PNG or PDF, all three from the same
// drawing calls.
#ifndef PAWEDGE_DRAW_DRAWING_FILE_H_
#define PAWEDGE_DRAW_DRAWING_FILE_H_

#include <string>

#include "draw/drawing_name.h"
#include "draw/sheet.h"
#include "draw/wall_sheet.h"
#include "status/status.h"

// PNG pixels per page point: the page is 842 by 595 points.
inline constexpr double kPngPixelsPerPoint = 2.0;

// Creates or replaces the file at path, the sheet's title in its metadata.
// The file appears whole or not at all (platform/atomic_output.h): on
// failure returns false and fills *status (the path, and the errno and the
// system's text, or cairo's words for a drawing that failed), and an
// earlier file of that name is left as it was.
bool writeDrawing(const Sheet& sheet, DrawingFormat format, const std::string& path,
                  Status* status);
bool writeDrawing(const WallSheet& sheet, DrawingFormat format, const std::string& path,
                  Status* status);

#endif  // PAWEDGE_DRAW_DRAWING_FILE_H_
