/*
 * Checks the metadata helpers on hand-built bytes. It covers the SVG title insertion and its
 * escaping, pngCrc against known values, and the PNG iTXt chunk, which the test takes apart field
 * by field to compare.
 */
#include "draw/drawing_metadata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Reads four bytes at `at` as a big-endian number, the way PNG stores chunk lengths and CRCs. The
// caller must keep at + 4 within s.
std::uint32_t bigEndian32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(s[at + k]);
  return v;
}

TEST(DrawingMetadataTest, SvgTitleIsTheRootsFirstChildEscaped) {
  const std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"842pt\">\n<g/>\n</svg>\n";
  // The double quotes stay as they are because xmlEscaped rewrites only &, < and >.
  const std::string titled = withSvgTitle(svg, "A < B & C > \"D\"");
  EXPECT_EQ(titled,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"842pt\">\n"
            "<title>A &lt; B &amp; C &gt; \"D\"</title>\n<g/>\n</svg>\n");
  EXPECT_EQ(withSvgTitle(svg, ""), svg);
  // No "<svg" in the text, so it comes back unchanged.
  EXPECT_EQ(withSvgTitle("not svg", "T"), "not svg");
}

TEST(DrawingMetadataTest, PngCrcOfKnownChunks) {
  // The IEND chunk's CRC, in every PNG, and the standard check value.
  EXPECT_EQ(pngCrc("IEND"), 0xAE426082u);
  EXPECT_EQ(pngCrc("123456789"), 0xCBF43926u);
}

TEST(DrawingMetadataTest, PngTitleChunkFollowsIhdr) {
  const std::string signature("\x89PNG\r\n\x1a\n", 8);
  const std::string ihdr = std::string("\0\0\0\x0dIHDR", 8) + std::string(13, '\1') + "CRC!";
  const std::string iend = std::string("\0\0\0\0IEND", 8) + "\xae\x42\x60\x82";
  const std::string png = signature + ihdr + iend;
  const std::string title = "WALL 1 \u03c6";

  const std::string titled = withPngTitle(png, title);
  // The new chunk must start exactly at byte 33, just past IHDR.
  ASSERT_EQ(titled.substr(0, 33), signature + ihdr);
  ASSERT_EQ(titled.substr(titled.size() - iend.size()), iend);
  const std::string chunk = titled.substr(33, titled.size() - 33 - iend.size());
  // The chunk data is 10 fixed bytes plus the title's UTF-8 bytes.
  const std::string data = std::string("Title\0\0\0\0\0", 10) + title;
  // Length field, type, data and CRC. The length counts the data alone, and the CRC covers the
  // type plus the data.
  ASSERT_EQ(chunk.size(), 4 + 4 + data.size() + 4);
  EXPECT_EQ(bigEndian32(chunk, 0), data.size());
  EXPECT_EQ(chunk.substr(4, 4), "iTXt");
  EXPECT_EQ(chunk.substr(8, data.size()), data);
  EXPECT_EQ(bigEndian32(chunk, 8 + data.size()), pngCrc("iTXt" + data));

  EXPECT_EQ(withPngTitle(png, ""), png);
  // Bytes that do not start with the PNG signature come back unchanged, even when long enough to
  // hold an IHDR.
  EXPECT_EQ(withPngTitle("GIF89a and more bytes than a signature and IHDR", title),
            "GIF89a and more bytes than a signature and IHDR");
}

}  // namespace
