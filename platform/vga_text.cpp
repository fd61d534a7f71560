// Software VGA: the text grid in the ROM font.
//
// Faithful: text is written as the BIOS teletype wrote it in graphics mode:
// opaque 8-pixel-wide cells (8 x 16 in 640 x 480, 8 x 8 in 320 x 200) in the
// text colour on colour 0, the cursor moving to the next row after the last
// column, the screen scrolling up one row when the cursor leaves the last
// row, and the control characters bell, backspace, carriage return and line
// feed ("\n" is written as CR LF, as DOS did). Text cells ignore the graphics
// clip region, as BIOS text did. In text mode the bytes go to the console.
#include <algorithm>
#include <cstdarg>
#include <string>

#include "platform/backend.h"
#include "platform/format.h"
#include "platform/rom_fonts.h"
#include "platform/vga.h"

namespace platform {

namespace {

int cell_height(VideoMode mode) { return mode == VideoMode::Colour256 ? 8 : 16; }

}  // namespace

int Vga::text_rows() const {
  switch (mode_) {
    case VideoMode::Colour16:
      return 30;
    case VideoMode::Colour256:
      return 25;
    case VideoMode::Text:
      break;
  }
  return 25;
}

int Vga::text_columns() const { return mode_ == VideoMode::Colour256 ? 40 : 80; }

void Vga::set_text_position(int row, int column) { text_row_ = row, text_column_ = column; }

// Draws the glyph at the text position; a position off the grid draws nothing.
void Vga::draw_glyph_cell(unsigned char ch) {
  if (text_row_ < 1 || text_row_ > text_rows() || text_column_ < 1 || text_column_ > text_columns()) return;
  const int height = cell_height(mode_);
  const unsigned char* glyph = height == 16 ? &ROM_FONT_8X16[ch * 16] : &ROM_FONT_8X8[ch * 8];
  const int left = (text_column_ - 1) * 8, top = (text_row_ - 1) * height;
  for (int row = 0; row < height; ++row) {
    uint8_t* line = &pixels_[static_cast<std::size_t>(top + row) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(left)];
    for (int bit = 0; bit < 8; ++bit)
      line[bit] = static_cast<uint8_t>((glyph[row] >> (7 - bit)) & 1 ? text_colour_ : 0);
  }
  ++generation_;
}

void Vga::out_text(std::string_view text) {
  if (mode_ == VideoMode::Text) {
    std::string plain;
    for (const char ch : text) {
      if (ch == '\a')
        backend_.bell();
      else
        plain += ch;
    }
    if (!plain.empty()) backend_.console(plain);
    return;
  }
  const int rows = text_rows(), columns = text_columns();
  // A position set beyond the grid behaves as the BIOS cursor did at its
  // edges: past the last column the text goes on at the next row, past the
  // last row the screen scrolls; the counters never run past the grid.
  const auto next_row = [&] {
    if (text_row_ < rows) {
      ++text_row_;
      return;
    }
    text_row_ = rows;
    // Scroll the whole screen up by one text row; the new row is blank.
    const std::size_t row_pixels = static_cast<std::size_t>(cell_height(mode_)) * static_cast<std::size_t>(width_);
    std::copy(pixels_.begin() + static_cast<std::ptrdiff_t>(row_pixels), pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(row_pixels), pixels_.end(), uint8_t{0});
    ++generation_;
  };
  for (const char ch : text) {
    switch (ch) {
      case '\a':
        backend_.bell();
        continue;
      case '\b':
        text_column_ = std::max(text_column_, 2) - 1;
        continue;
      case '\r':
        text_column_ = 1;
        continue;
      case '\n':
        text_column_ = 1, next_row();
        continue;
      default:
        break;
    }
    if (text_column_ > columns) text_column_ = 1, next_row();
    draw_glyph_cell(static_cast<unsigned char>(ch));
    if (++text_column_ > columns) text_column_ = 1, next_row();
  }
}

void Vga::out_textf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = vformat(format, args);
  va_end(args);
  out_text(text);
}

}  // namespace platform
