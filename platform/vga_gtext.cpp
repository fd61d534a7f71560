// Software VGA: the proportional graphics font.
//
// Fonts are registered from a font file (graphics_font.h); a file that is
// malformed is refused as a whole and changes nothing. Glyphs are drawn
// transparent in the drawing colour with the graphics position as the top-left
// of the first glyph, clipped like every other drawing.
#include <algorithm>
#include <climits>
#include <string>

#include "platform/dosfs.h"
#include "platform/vga.h"

namespace platform {

namespace {

// Far larger than any font file; a bigger file is not a font.
constexpr std::size_t MAX_FONT_FILE = 1 << 20;

}  // namespace

bool Vga::register_fonts(std::string_view dos_path) {
  std::string bytes;
  if (!read_whole_file(dos_path, MAX_FONT_FILE, bytes)) return false;
  auto fonts = parse_font_file({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (!fonts) return false;
  fonts_.insert(fonts_.end(), fonts->begin(), fonts->end());
  return true;
}

bool Vga::set_font(std::string_view options) {
  const int index = select_font(fonts_, options);
  if (index < 0) return false;
  current_font_ = index;
  return true;
}

void Vga::out_gtext(std::string_view text) {
  if (current_font_ < 0 || mode_ == VideoMode::Text) return;
  const GraphicsFont& font = fonts_[static_cast<std::size_t>(current_font_)];
  for (const char ch : text) {
    const Glyph* glyph = font.glyph(static_cast<unsigned char>(ch));
    if (glyph == nullptr) continue;
    const int bytes_per_row = (glyph->advance + 7) / 8;
    for (int row = 0; row < font.height; ++row) {
      for (int column = 0; column < glyph->advance; ++column) {
        const uint8_t byte = glyph->rows[static_cast<std::size_t>(row * bytes_per_row + column / 8)];
        const int64_t x = int64_t{pos_x_} + column, y = int64_t{pos_y_} + row;
        if ((byte >> (7 - column % 8)) & 1 && x <= INT_MAX && y <= INT_MAX)
          plot(static_cast<int>(x), static_cast<int>(y), colour_);
      }
    }
    pos_x_ = static_cast<int>(std::min<int64_t>(int64_t{pos_x_} + glyph->advance, INT_MAX));
  }
}

}  // namespace platform
