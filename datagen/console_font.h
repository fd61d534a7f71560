// Linux console fonts (PSF version 1 and 2, as kbd and console-data install
// them) with their Unicode tables, the source of the ROM text fonts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace datagen {

struct ConsoleFont {
  int width = 0;
  int height = 0;
  int bytes_per_row = 0;
  std::vector<std::vector<uint8_t>> glyphs;  // height x bytes_per_row each
  std::map<uint32_t, int> unicode;           // code point -> first glyph showing it

  // The glyph for a code point, or null when the font has none.
  const std::vector<uint8_t>* find(uint32_t code_point) const;
};

// Parses PSF bytes; nullopt when they are not a PSF font or are cut short.
// A font without a Unicode table is refused, since glyphs are chosen by it.
std::optional<ConsoleFont> parse_console_font(std::span<const uint8_t> bytes);

// Reads and parses a package font file, exiting with a message on failure.
ConsoleFont load_console_font(const std::string& path);

}  // namespace datagen
