// ROM text fonts from the Linux console fonts of console-data (GPL-2).
//
// The 8 x 16 font is the console's default font, which has every code page
// 437 glyph in the VGA's own style. No single 8 x 8 console font has all of
// them, so each glyph is taken from the first font in SOURCES_8X8 that has it
// (IBM-style Latin first, so the letters match), and the few no font has are
// made from the 8 x 16 glyph by joining its rows in pairs.
#include "datagen/rom_fonts.h"

#include <array>

#include "datagen/console_font.h"
#include "datagen/cp437.h"

namespace datagen {

namespace {

const char CONSOLE_FONTS[] = "/usr/share/consolefonts/";
const char SOURCE_8X16[] = "default8x16.psf.gz";
const std::array<const char*, 5> SOURCES_8X8 = {
    "lat1-08.psf.gz",         // Latin-1 letters, IBM shapes
    "Cyr_a8x8.psf.gz",        // control-code pictograms and box drawing
    "ruscii_8x8.psf.gz",      // the remaining box-drawing pieces
    "iso07.f08.psf.gz",       // Greek letters of 0xE0..0xEE
    "LatArCyrHeb-08.psf.gz",  // the florin sign
};

// The glyph a font shows for a code page 437 code, trying the usual code point
// and then the ones fonts often use instead; null when it has none.
const std::vector<uint8_t>* find_cp437(const ConsoleFont& font, int code) {
  if (const std::vector<uint8_t>* glyph = font.find(CP437_UNICODE[std::size_t(code)])) return glyph;
  for (uint32_t point : cp437_alternatives(code))
    if (const std::vector<uint8_t>* glyph = font.find(point)) return glyph;
  return nullptr;
}

void require_shape(const ConsoleFont& font, int width, int height, const char* name) {
  if (font.width != width || font.height != height)
    fail("%s is %d x %d, expected %d x %d", name, font.width, font.height, width, height);
}

}  // namespace

std::vector<uint8_t> make_rom_font_8x16() {
  ConsoleFont font = load_console_font(std::string(CONSOLE_FONTS) + SOURCE_8X16);
  require_shape(font, 8, 16, SOURCE_8X16);
  std::vector<uint8_t> rom(ROM_GLYPHS * 16, 0);
  // Code 0 stays blank: the BIOS font draws nothing for it.
  for (int code = 1; code < ROM_GLYPHS; ++code) {
    const std::vector<uint8_t>* glyph = find_cp437(font, code);
    if (!glyph) fail("%s has no glyph for code page 437 code 0x%02X", SOURCE_8X16, code);
    std::copy(glyph->begin(), glyph->end(), rom.begin() + code * 16);
  }
  return rom;
}

std::vector<uint8_t> make_rom_font_8x8() {
  std::vector<ConsoleFont> sources;
  for (const char* name : SOURCES_8X8) {
    sources.push_back(load_console_font(std::string(CONSOLE_FONTS) + name));
    require_shape(sources.back(), 8, 8, name);
  }
  std::vector<uint8_t> tall = make_rom_font_8x16();
  std::vector<uint8_t> rom(ROM_GLYPHS * 8, 0);
  for (int code = 1; code < ROM_GLYPHS; ++code) {
    const std::vector<uint8_t>* glyph = nullptr;
    for (const ConsoleFont& font : sources)
      if ((glyph = find_cp437(font, code))) break;
    for (int row = 0; row < 8; ++row)
      rom[std::size_t(code * 8 + row)] =
          glyph ? (*glyph)[std::size_t(row)]
                : uint8_t(tall[std::size_t(code * 16 + 2 * row)] | tall[std::size_t(code * 16 + 2 * row + 1)]);
  }
  return rom;
}

void make_rom_fonts(const Output& out) {
  out.write("rom_8x16.bin", make_rom_font_8x16());
  out.write("rom_8x8.bin", make_rom_font_8x8());
}

}  // namespace datagen
