/*
 * Draws one sheet with cairo into a byte string in memory, in SVG, PDF or PNG, and then writes
 * those bytes to disk through AtomicOutput. Both writeDrawing overloads wrap their renderer in a
 * std::function and hand it to writePage. writePage calls drawTo first and opens the file only if
 * drawing succeeded. drawTo stamps the title into SVG and PNG bytes after cairo is done with them;
 * a PDF gets its title and creator through cairo's metadata calls.
 */
#include "draw/drawing_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "draw/drawing_metadata.h"
#include "draw/render_sheet.h"
#include "draw/render_wall_sheet.h"
#include "platform/atomic_output.h"

namespace {

// What cairo wrote: kept in memory, so that the title can go into an SVG
// or a PNG before the file is written.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  // Every byte cairo emits is appended to the std::string passed as closure. The callback never
  // reports failure, so any error status comes from cairo itself.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

using Renderer = std::function<void(cairo_t*)>;

// Draws a page onto a fresh surface of the format, its bytes into *out.
cairo_status_t drawTo(const std::string& title, const Renderer& render, DrawingFormat format,
                      std::string* out) {
  // Vector surfaces stream into *out while cairo writes. The PNG case draws to an image surface
  // that is encoded only after rendering. At 2 pixels per point, an 842 by 595 point page is 1684
  // by 1190 pixels.
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case DrawingFormat::kSvg:
      surface = cairo_svg_surface_create_for_stream(appendBytes, out, kPageWidth, kPageHeight);
      break;
    case DrawingFormat::kPdf:
      surface = cairo_pdf_surface_create_for_stream(appendBytes, out, kPageWidth, kPageHeight);
      // An empty title sets no PDF title entry.
      if (!title.empty()) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
      }
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR,
                                     "pawedge-draw " PAWEDGE_VERSION);
      break;
    case DrawingFormat::kPng:
      surface = cairo_image_surface_create(
          CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(kPageWidth * kPngPixelsPerPoint)),
          static_cast<int>(std::lround(kPageHeight * kPngPixelsPerPoint)));
      break;
  }
  cairo_t* cr = cairo_create(surface);
  useUnhintedMetrics(cr);
  // Scaling the PNG context lets render draw in page points, the same as for the vector surfaces.
  if (format == DrawingFormat::kPng) cairo_scale(cr, kPngPixelsPerPoint, kPngPixelsPerPoint);
  render(cr);
  cairo_show_page(cr);
  // The status is read before cr is destroyed, since it is the context's own error state.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // The PNG is encoded only when drawing succeeded, and its bytes go into the same *out.
  if (status == CAIRO_STATUS_SUCCESS && format == DrawingFormat::kPng) {
    status = cairo_surface_write_to_png_stream(surface, appendBytes, out);
  }
  // Finishing a vector surface writes its remaining bytes.
  cairo_surface_finish(surface);
  // Finishing always runs, so vector surfaces flush. The surface's status replaces status only
  // when no earlier error was recorded, so the first failure is the one reported.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // The titles are inserted only after the surface is destroyed, when *out holds every byte cairo
  // wrote.
  if (format == DrawingFormat::kSvg) *out = withSvgTitle(std::move(*out), title);
  if (format == DrawingFormat::kPng) *out = withPngTitle(std::move(*out), title);
  return status;
}

bool writePage(const std::string& title, const Renderer& render, DrawingFormat format,
               const std::string& path, Status* status) {
  std::string bytes;
  // The bytes are drawn in full before any file is opened, so a failed drawing leaves the disk
  // untouched.
  const cairo_status_t drawn = drawTo(title, render, format, &bytes);
  if (drawn != CAIRO_STATUS_SUCCESS) {
    *status = Status::FileError(FailureKind::kWrite, path, 0, cairo_status_to_string(drawn));
    return false;
  }
  AtomicOutput file;
  // Short-circuit order: append runs only after a successful open, and commit only after a
  // successful append. Whichever step fails fills *status.
  return file.open(path, status) && file.append(bytes, status) && file.commit(status);
}

}  // namespace

bool writeDrawing(const Sheet& sheet, DrawingFormat format, const std::string& path,
                  Status* status) {
  // The lambda holds sheet by reference and is called only within this writePage call.
  return writePage(sheet.title, [&sheet](cairo_t* cr) { renderSheet(cr, sheet); }, format, path,
                   status);
}

bool writeDrawing(const WallSheet& sheet, DrawingFormat format, const std::string& path,
                  Status* status) {
  return writePage(sheet.title, [&sheet](cairo_t* cr) { renderWallSheet(cr, sheet); }, format,
                   path, status);
}
