// The graphics font file: parsing untrusted bytes, choosing a font, drawing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/fake_backend.h"

namespace {

struct FontLayout {
  std::string name;
  int height, width, first, last, advance;
};

// A font file whose glyph for code c has rows of the byte c (each glyph is
// `advance` pixels wide).
std::vector<uint8_t> font_file(const std::vector<FontLayout>& fonts) {
  std::vector<uint8_t> bytes = {'V', 'E', 'X', 'A', 'F', 'O', 'N', '1', static_cast<uint8_t>(fonts.size())};
  for (const FontLayout& f : fonts) {
    std::string name = f.name;
    name.resize(16, '\0');
    bytes.insert(bytes.end(), name.begin(), name.end());
    for (const int v : {f.height, f.width, f.first, f.last}) bytes.push_back(static_cast<uint8_t>(v));
    for (int c = f.first; c <= f.last; ++c) {
      bytes.push_back(static_cast<uint8_t>(f.advance));
      bytes.insert(bytes.end(), static_cast<std::size_t>(f.height * ((f.advance + 7) / 8)), static_cast<uint8_t>(c));
    }
  }
  return bytes;
}

const std::vector<FontLayout> FONTS = {
    {"helv", 10, 12, 32, 126, 6},
    {"helv", 14, 16, 32, 126, 9},
    {"tms", 10, 12, 65, 66, 5},
};

TEST(FontFile, ParsesEveryFontAndGlyph) {
  const auto fonts = platform::parse_font_file(font_file(FONTS));
  ASSERT_TRUE(fonts);
  ASSERT_EQ(fonts->size(), 3u);
  const platform::GraphicsFont& tms = (*fonts)[2];
  EXPECT_EQ(tms.typeface, "tms");
  EXPECT_EQ(tms.height, 10);
  ASSERT_EQ(tms.glyphs.size(), 2u);
  EXPECT_EQ(tms.glyph('B')->rows, std::vector<uint8_t>(10, 'B'));
  EXPECT_EQ(tms.glyph('C'), nullptr);
  EXPECT_EQ(tms.glyph('@'), nullptr);
  EXPECT_EQ(tms.text_width("ABCA"), 15);
  EXPECT_EQ((*fonts)[1].glyphs[0].rows.size(), 28u);  // 9 pixels take two bytes a row
}

TEST(FontFile, MalformedFilesAreRefusedWhole) {
  const std::vector<uint8_t> good = font_file(FONTS);
  for (std::size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(platform::parse_font_file(std::span(good.data(), length))) << "cut at " << length;

  std::vector<uint8_t> junk = good;
  junk.push_back(0);
  EXPECT_FALSE(platform::parse_font_file(junk)) << "trailing byte";
  std::vector<uint8_t> magic = good;
  magic[7] = '2';
  EXPECT_FALSE(platform::parse_font_file(magic)) << "magic";
  EXPECT_FALSE(platform::parse_font_file(font_file({}))) << "no fonts";
  EXPECT_FALSE(platform::parse_font_file(font_file({{"x", 8, 8, 66, 65, 8}}))) << "last before first";
  EXPECT_FALSE(platform::parse_font_file(font_file({{"x", 0, 8, 65, 65, 8}}))) << "no rows";
  std::vector<uint8_t> count = good;
  count[8] = 4;
  EXPECT_FALSE(platform::parse_font_file(count)) << "count beyond the data";

  const auto sixteen = platform::parse_font_file(font_file({{"abcdefghijklmnopq", 8, 8, 65, 65, 8}}));
  ASSERT_TRUE(sixteen);
  EXPECT_EQ((*sixteen)[0].typeface, "abcdefghijklmnop");  // a name fills all 16 bytes
}

TEST(FontFile, OptionStringsChooseTheFont) {
  const auto fonts = *platform::parse_font_file(font_file(FONTS));
  struct Case {
    const char* options;
    int index;
  } cases[] = {
      {"t'helv'h10w12b", 0},
      {"t'helv'h13b", 1},
      {"t'HELV'h14", 1},
      {"t'helv'h12", -1},
      {"t'helv'h10w16", -1},
      {"t'cour'h10b", 0},
      {"t'cour'h15b", 1},
      {"t'cour'h10", -1},
      {"t'tms'h20b", 2},
      {"h14", 1},
      {"", 0},
      {"t'tms", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::select_font(fonts, c.options), c.index) << c.options;
  EXPECT_EQ(platform::select_font({}, "t'helv'h10w12b"), -1);
}

class FontDrawing : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  platform::Vga& vga = t.machine.vga;
  // One file per test and process: ctest runs the tests of this fixture, and
  // of other build folders, side by side.
  std::string path = testing::TempDir() + "vexa_font_" + testing::UnitTest::GetInstance()->current_test_info()->name() +
                     "_" + std::to_string(getpid()) + ".fon";

  bool register_bytes(const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return vga.register_fonts(path);
  }
  void TearDown() override { std::remove(path.c_str()); }
};

TEST_F(FontDrawing, GlyphsAreTransparentInTheDrawingColourFromTheTopLeft) {
  ASSERT_TRUE(register_bytes(font_file(FONTS)));
  ASSERT_TRUE(vga.set_font("t'tms'h10w12b"));
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(3);
  vga.set_pixel(102, 50);  // a pixel where 'A' has no ink
  vga.set_colour(12);
  vga.move_to(100, 50);
  vga.out_gtext("AB?");  // '?' is not in this font
  EXPECT_EQ(vga.x(), 110);
  EXPECT_EQ(vga.y(), 50);
  // 'A' = 0x41: ink at columns 1 and 7, but the glyph is only 5 wide.
  EXPECT_EQ(vga.get_pixel(100, 50), 0);
  EXPECT_EQ(vga.get_pixel(102, 50), 3);
  EXPECT_EQ(vga.get_pixel(101, 50), 12);
  EXPECT_EQ(vga.get_pixel(101, 59), 12);
  EXPECT_EQ(vga.get_pixel(101, 60), 0);
  EXPECT_EQ(vga.get_pixel(107, 50), 0);
  // 'B' = 0x42 at x 105: ink at columns 1 and 6 (only 1 within 5 pixels).
  EXPECT_EQ(vga.get_pixel(106, 55), 12);
  EXPECT_EQ(vga.get_pixel(102, 55), 0);
}

TEST_F(FontDrawing, AMalformedFileChangesNothing) {
  EXPECT_FALSE(vga.register_fonts(testing::TempDir() + "no_such.fon"));
  std::vector<uint8_t> bytes = font_file(FONTS);
  bytes.pop_back();
  EXPECT_FALSE(register_bytes(bytes));
  EXPECT_FALSE(vga.set_font("t'helv'h10w12b"));
  vga.set_mode(platform::VideoMode::Colour16);
  vga.move_to(10, 10);
  vga.out_gtext("Hello");  // no font: nothing drawn, nowhere moved
  EXPECT_EQ(vga.x(), 10);
}

}  // namespace
