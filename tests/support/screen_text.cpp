// Reading text cells back from the software VGA by matching ROM-font glyphs.
#include "tests/support/screen_text.h"

#include <array>
#include <cstring>

#include "platform/rom_fonts.h"

namespace tests {

namespace {

struct Cell {
  std::array<unsigned char, 16> rows{};
  int height = 0;
  int colour = 0;
};

Cell read_cell(const platform::Vga& vga, int row, int column) {
  Cell cell;
  cell.height = vga.mode() == platform::VideoMode::Colour256 ? 8 : 16;
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int pixel = vga.get_pixel((column - 1) * 8 + x, (row - 1) * cell.height + y);
      if (pixel > 0) {
        cell.rows[static_cast<std::size_t>(y)] |= static_cast<unsigned char>(0x80 >> x);
        if (cell.colour == 0) cell.colour = pixel;
      }
    }
  }
  return cell;
}

bool cell_is(const Cell& cell, int ch) {
  const unsigned char* glyph = cell.height == 16 ? &platform::ROM_FONT_8X16[ch * 16] : &platform::ROM_FONT_8X8[ch * 8];
  return std::memcmp(cell.rows.data(), glyph, static_cast<std::size_t>(cell.height)) == 0;
}

char recognise(const Cell& cell) {
  bool blank = true;
  for (const unsigned char bits : cell.rows) blank = blank && bits == 0;
  if (blank) return ' ';
  // Printable ASCII first, so that a glyph drawn twice in the font (some
  // fonts repeat letters in the upper half) reads as the common character.
  for (int ch = 33; ch < 127; ++ch)
    if (cell_is(cell, ch)) return static_cast<char>(ch);
  for (int ch = 1; ch < 256; ++ch)
    if ((ch < 33 || ch >= 127) && cell_is(cell, ch)) return static_cast<char>(ch);
  return '?';
}

}  // namespace

std::string screen_text(const platform::Vga& vga, int row, int column, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += recognise(read_cell(vga, row, column + i));
  return text;
}

int text_cell_colour(const platform::Vga& vga, int row, int column) { return read_cell(vga, row, column).colour; }

}  // namespace tests
