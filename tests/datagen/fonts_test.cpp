// The text fonts the platform embeds and the graphics font the program loads:
// their sizes and formats, and glyphs checked where code page 437 is easy to
// get wrong (box drawing, the degree sign, the square root as a check mark).
#include <gtest/gtest.h>

#include "platform/graphics_font.h"
#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

struct RomFont {
  const char* file;
  int height;
};

const RomFont ROM_FONTS[] = {{"rom_8x16.bin", 16}, {"rom_8x8.bin", 8}};

int ink_rows(const std::vector<uint8_t>& font, int height, int code) {
  int rows = 0;
  for (int r = 0; r < height; ++r) rows += font[std::size_t(code * height + r)] != 0;
  return rows;
}

TEST(RomFontTest, GlyphsOfCodePage437) {
  for (const RomFont& f : ROM_FONTS) {
    SCOPED_TRACE(f.file);
    std::vector<uint8_t> font = read_bytes(data_path(f.file));
    ASSERT_EQ(font.size(), std::size_t(256 * f.height));
    for (int blank : {0x00, 0x20, 0xFF}) EXPECT_EQ(ink_rows(font, f.height, blank), 0) << "code " << blank;
    for (int code = 0x21; code <= 0x7E; ++code) EXPECT_GT(ink_rows(font, f.height, code), 0) << "code " << code;
    for (int code : {0xF8, 0xFB, 0x82, 0xE1}) EXPECT_GT(ink_rows(font, f.height, code), 0) << "code " << code;
    // 0xDB is the full block, 0xC4 a single horizontal line, 0xB3 a vertical one.
    for (int r = 0; r < f.height; ++r) EXPECT_EQ(font[std::size_t(0xDB * f.height + r)], 0xFF) << "row " << r;
    EXPECT_EQ(ink_rows(font, f.height, 0xC4), 1);
    EXPECT_EQ(ink_rows(font, f.height, 0xB3), f.height);
  }
}

TEST(GraphicsFontTest, HelvFontForLabels) {
  std::vector<uint8_t> file = read_bytes(data_path("vexa.fon"));
  auto fonts = platform::parse_font_file(file);
  ASSERT_TRUE(fonts.has_value());
  int index = platform::select_font(*fonts, "t'helv'h10w12b");
  ASSERT_EQ(index, 0);
  const platform::GraphicsFont& font = (*fonts)[0];
  EXPECT_EQ(font.typeface, "helv");
  EXPECT_GE(font.height, 10);
  EXPECT_LE(font.height, 12);
  EXPECT_EQ(font.width, 12);
  auto ink = [&](unsigned char ch) {
    const platform::Glyph* g = font.glyph(ch);
    if (!g) return -1;
    int bits = 0;
    for (uint8_t byte : g->rows) bits += __builtin_popcount(byte);
    return bits;
  };
  for (int ch = 0x21; ch <= 0x7E; ++ch) EXPECT_GT(ink((unsigned char)ch), 0) << "char " << ch;
  for (int ch : {0xF8, 0xFB}) EXPECT_GT(ink((unsigned char)ch), 0) << "char " << ch;
  EXPECT_EQ(ink(' '), 0);
  ASSERT_NE(font.glyph(' '), nullptr);
  EXPECT_GT(font.glyph(' ')->advance, 1);
  // Proportional: a W is wider than an i.
  EXPECT_GT(font.text_width("W"), 2 * font.text_width("i"));
}

}  // namespace
}  // namespace datagen_tests
