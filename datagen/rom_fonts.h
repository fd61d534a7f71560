// The two VGA ROM text fonts, code page 437: 256 glyphs of 16 rows for the
// 640 x 480 mode and of 8 rows for the 320 x 200 mode, one byte per row.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/output.h"

namespace datagen {

constexpr int ROM_GLYPHS = 256;

std::vector<uint8_t> make_rom_font_8x16();
std::vector<uint8_t> make_rom_font_8x8();

// Writes rom_8x16.bin and rom_8x8.bin.
void make_rom_fonts(const Output& out);

}  // namespace datagen
