// The drawing's title in the file's own metadata, where cairo writes none:
// cairo's SVG surface has no title, and its PNG writer no text chunks. The
// files cairo wrote are given the title afterwards. (A PDF's title is set
// through cairo.)
#ifndef PAWEDGE_DRAW_DRAWING_METADATA_H_
#define PAWEDGE_DRAW_DRAWING_METADATA_H_

#include <string>
#include <string_view>

// The SVG with a <title> element, the title escaped, as the first child of
// its root <svg> element. Unchanged when the title is empty or no <svg>
// start tag is found. title: valid UTF-8 without control characters.
std::string withSvgTitle(std::string svg, std::string_view title);

// The PNG with an iTXt chunk "Title" (UTF-8, uncompressed) right after its
// IHDR chunk. Unchanged when the title is empty or the bytes do not begin
// with a PNG signature and an IHDR chunk.
std::string withPngTitle(std::string png, std::string_view title);

// The CRC-32 of a PNG chunk (ISO 3309, as PNG and zlib compute it).
unsigned long pngCrc(std::string_view bytes);

#endif  // PAWEDGE_DRAW_DRAWING_METADATA_H_
