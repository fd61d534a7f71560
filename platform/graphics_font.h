// The graphics font file: proportional bitmap fonts for button labels and
// dialog messages, loaded by the program at start-up ("vexa.fon").
//
// File layout (all numbers unsigned bytes):
//   "VEXAFON1"                       8 bytes
//   font count                       1
//   per font:
//     typeface name, NUL-padded      16
//     height (pixel rows)            1
//     nominal width                  1
//     first and last character       1 + 1   (code page 437 codes)
//     per character first..last:
//       advance width in pixels      1
//       rows top to bottom           height x ceil(advance / 8) bytes, bit 7 leftmost
// A file that is short or inconsistent is refused as a whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Glyph {
  int advance = 0;
  std::vector<uint8_t> rows;  // height x bytes_per_row
};

struct GraphicsFont {
  std::string typeface;
  int height = 0;
  int width = 0;
  int first = 0;
  std::vector<Glyph> glyphs;  // first .. first + size - 1

  const Glyph* glyph(unsigned char ch) const;
  int text_width(std::string_view text) const;
};

// Parses a whole font file; nullopt when it is malformed.
std::optional<std::vector<GraphicsFont>> parse_font_file(std::span<const uint8_t> bytes);

// Picks the font an option string asks for ("t'helv'h10w12b": typeface,
// height, width, best fit). Returns the index in fonts, or -1.
int select_font(const std::vector<GraphicsFont>& fonts, std::string_view options);

}  // namespace platform
