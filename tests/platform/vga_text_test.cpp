// The text grid: cells, wrapping, control characters, scrolling and the console.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/rom_fonts.h"
#include "tests/support/fake_backend.h"
#include "tests/support/screen_text.h"

namespace {

// The tests write text through a Vga on a fake machine and check three results: the pixels of the
// cells, the text position, and what reached the backend as console text or bells. In the graphics
// modes a character is drawn at the current position, which then moves on, wrapping and scrolling
// at the edges of the grid. In text mode the same calls go to the console instead. Rows and
// columns count from 1.
class VgaText : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  platform::Vga& vga = t.machine.vga;

  // The cell holds the glyph of ch in `colour` on colour 0, pixel for pixel.
  void expect_cell(int row, int column, unsigned char ch, int colour) {
    // Cells are 8 pixels wide and 8 or 16 high, and the height picks the font. Cell (26, 26) in
    // Colour16 starts at x = 200, y = 400.
    const int height = vga.mode() == platform::VideoMode::Colour256 ? 8 : 16;
    const unsigned char* glyph = height == 16 ? &platform::ROM_FONT_8X16[ch * 16] : &platform::ROM_FONT_8X8[ch * 8];
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < 8; ++x) {
        // Bit 7 of a glyph byte is the leftmost pixel.
        const int expected = (glyph[y] >> (7 - x)) & 1 ? colour : 0;
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next line.
        ASSERT_EQ(vga.get_pixel((column - 1) * 8 + x, (row - 1) * height + y), expected)
            << "cell " << row << "," << column << " pixel " << x << "," << y;
      }
  }
};

TEST_F(VgaText, CellsAreOpaqueGlyphsInTheTextColour) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(3);
  // A background other than 0 shows that the pixels around each glyph are overwritten too.
  vga.rectangle(platform::Fill::Interior, 0, 0, 639, 479);
  vga.set_clip(0, 0, 10, 10);  // text ignores the graphics clip region
  vga.set_text_position(26, 26);
  vga.set_text_colour(14);
  vga.out_textf("Triangles  : %u", 12000u);
  const std::string text = "Triangles  : 12000";
  for (std::size_t i = 0; i < text.size(); ++i)
    expect_cell(26, 26 + static_cast<int>(i), static_cast<unsigned char>(text[i]), 14);
  // x = 199 is the last pixel column of text column 25.
  EXPECT_EQ(vga.get_pixel(25 * 8 - 1, 25 * 16), 3);  // the cell before is untouched
  EXPECT_EQ(vga.text_column(), 26 + 18);
}

TEST_F(VgaText, ScreenTextReadsCellsBack) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_text_position(28, 15);
  vga.set_text_colour(4);
  vga.out_text("H {1/2}{Sphe1}");
  bool font_has_ink = false;
  for (const unsigned char byte : platform::ROM_FONT_8X16) font_has_ink = font_has_ink || byte != 0;
  // With a blank font every cell looks the same, so characters could not be told apart from their
  // pixels.
  if (!font_has_ink) GTEST_SKIP() << "data/ has no ROM font yet";
  // The text has 14 characters; reading 16 takes in two empty cells, which come back as blanks.
  EXPECT_EQ(tests::screen_text(vga, 28, 15, 16), "H {1/2}{Sphe1}  ");
  EXPECT_EQ(tests::text_cell_colour(vga, 28, 15), 4);
}

TEST_F(VgaText, WrapsAtTheRightEdgeAndStartsRowsAtColumnOne) {
  struct Case {
    const char* name;
    platform::VideoMode mode;
    int row, column;
    const char* text;
    int end_row, end_column;
  } cases[] = {
      {"wrap at 80", platform::VideoMode::Colour16, 3, 79, "abc", 4, 2},
      {"wrap at 40", platform::VideoMode::Colour256, 3, 39, "abc", 4, 2},
      {"newline", platform::VideoMode::Colour16, 5, 30, "ab\ncd", 6, 3},
      {"carriage return", platform::VideoMode::Colour16, 5, 30, "ab\rc", 5, 2},
      {"backspace", platform::VideoMode::Colour16, 5, 1, "\bab\bc", 5, 3},
  };
  // Wrapping: from column 79, a and b fill 79 and 80, c lands in column 1 of the next row, and the
  // position ends at 2. Backspace: the first one stays at column 1, ab leads to 3, the next one
  // steps back to 2, and c ends at 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vga.set_mode(c.mode);
    vga.set_text_position(c.row, c.column);
    vga.out_text(c.text);
    EXPECT_EQ(vga.text_row(), c.end_row);
    EXPECT_EQ(vga.text_column(), c.end_column);
  }
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_text_position(3, 80);
  vga.out_text("xy");
  expect_cell(3, 80, 'x', 15);
  expect_cell(4, 1, 'y', 15);
}

TEST_F(VgaText, LeavingTheLastRowScrollsTheScreenUp) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(5);
  vga.set_pixel(3, 16);  // row 2 of the grid
  vga.set_pixel(3, 0);   // row 1, scrolled away
  vga.set_text_position(30, 80);
  // Filling the last cell scrolls at once, without waiting for another character: everything moves
  // up 16 pixel lines, so the pixel at y = 16 arrives at y = 0 and z in row 29.
  vga.out_text("z");
  EXPECT_EQ(vga.text_row(), 30);
  EXPECT_EQ(vga.text_column(), 1);
  EXPECT_EQ(vga.get_pixel(3, 0), 5);
  expect_cell(29, 80, 'z', 15);
  // In colour 0 the glyph makes no difference: every pixel of the cell must be 0.
  expect_cell(30, 80, ' ', 0);
}

TEST_F(VgaText, BellRingsAndPrintsNothing) {
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_text_position(1, 1);
  const uint64_t before = vga.generation();
  vga.out_text("\a");
  EXPECT_EQ(t.backend.bells, 1);
  // An unchanged generation means the bell did not count as a change to the screen.
  EXPECT_EQ(vga.generation(), before);
  EXPECT_EQ(vga.text_column(), 1);
}

TEST_F(VgaText, TextModeGoesToTheConsole) {
  vga.set_mode(platform::VideoMode::Text);
  vga.out_text("\nMouse driver no found\a");
  vga.out_textf(" %i", 1);
  // The line end stays in the console text, while the bell character is taken out and rung.
  EXPECT_EQ(t.backend.console_text, "\nMouse driver no found 1");
  EXPECT_EQ(t.backend.bells, 1);
}

TEST_F(VgaText, FormattedTextOfAnyLength) {
  vga.set_mode(platform::VideoMode::Text);
  const std::string long_name(1000, 'n');
  vga.out_textf("%s|%.2f", long_name.c_str(), 2.5);
  EXPECT_EQ(t.backend.console_text, long_name + "|2.50");
}

TEST_F(VgaText, PositionsOffTheGridDrawNothing) {
  vga.set_mode(platform::VideoMode::Colour256);
  // Colour256 has 200 / 8 = 25 rows, so row 26 is the first one below the grid.
  for (const auto& [row, column] : {std::pair{0, 5}, std::pair{26, 1}, std::pair{-3, -3}, std::pair{5, 0}}) {
    vga.set_text_position(row, column);
    vga.out_text("\xDB");
  }
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(vga.get_pixel(x, y), 0);

  // Far beyond the edges the text goes on at the next row, the last one at most.
  vga.set_text_position(3, INT_MAX);
  vga.out_text("a");
  expect_cell(4, 1, 'a', 15);
  vga.set_text_position(INT_MAX, INT_MAX);
  // The wrap before b scrolls once and puts it in column 1 of row 25. The backspaces stop at
  // column 1 and erase nothing, then the line end scrolls again.
  vga.out_text("b\b\b\n");
  expect_cell(2, 1, 'a', 15);  // scrolled up twice: before 'b' and by its '\n'
  expect_cell(24, 1, 'b', 15);
  EXPECT_EQ(vga.text_row(), 25);
  vga.set_text_position(INT_MIN, INT_MIN);
  vga.out_text("\b\n");
  // The line end adds one to the row without pulling it onto the grid, and the backspace must not
  // step below INT_MIN.
  EXPECT_EQ(vga.text_row(), INT_MIN + 1);
}

}  // namespace
