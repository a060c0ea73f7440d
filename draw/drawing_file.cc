#include "draw/drawing_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/render_sheet.h"

namespace {

// The open output file and the first failure met while writing it.
struct Output {
  std::FILE* file = nullptr;
  int error = 0;
};

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
  Output* out = static_cast<Output*>(closure);
  if (std::fwrite(data, 1, length, out->file) != length) {
    if (out->error == 0) out->error = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Draws the sheet onto a fresh surface of the format, writing into out.
cairo_status_t drawTo(const Sheet& sheet, DrawingFormat format, Output* out) {
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case DrawingFormat::kSvg:
      surface = cairo_svg_surface_create_for_stream(writeBytes, out, kPageWidth, kPageHeight);
      break;
    case DrawingFormat::kPdf:
      surface = cairo_pdf_surface_create_for_stream(writeBytes, out, kPageWidth, kPageHeight);
      break;
    case DrawingFormat::kPng:
      surface = cairo_image_surface_create(
          CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(kPageWidth * kPngPixelsPerPoint)),
          static_cast<int>(std::lround(kPageHeight * kPngPixelsPerPoint)));
      break;
  }
  cairo_t* cr = cairo_create(surface);
  if (format == DrawingFormat::kPng) cairo_scale(cr, kPngPixelsPerPoint, kPngPixelsPerPoint);
  renderSheet(cr, sheet);
  cairo_show_page(cr);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS && format == DrawingFormat::kPng) {
    status = cairo_surface_write_to_png_stream(surface, writeBytes, out);
  }
  // Finishing a vector surface writes its remaining bytes.
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return status;
}

}  // namespace

bool writeDrawing(const Sheet& sheet, DrawingFormat format, const std::string& path,
                  std::string* error) {
  Output out;
  out.file = std::fopen(path.c_str(), "wb");
  if (out.file == nullptr) {
    *error = std::strerror(errno);
    return false;
  }
  const cairo_status_t status = drawTo(sheet, format, &out);
  const bool flushed = std::fflush(out.file) == 0;
  if (!flushed && out.error == 0) out.error = errno;
  const bool closed = std::fclose(out.file) == 0;
  if (!closed && out.error == 0) out.error = errno;
  if (status == CAIRO_STATUS_SUCCESS && out.error == 0) return true;

  *error = out.error != 0 ? std::strerror(out.error) : cairo_status_to_string(status);
  std::remove(path.c_str());
  return false;
}
