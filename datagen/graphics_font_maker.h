// The proportional graphics font "vexa.fon" (layout in platform/graphics_font.h):
// one font, typeface "helv", for button labels and dialog messages.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/output.h"

namespace datagen {

constexpr int HELV_HEIGHT = 12;    // rows per glyph
constexpr int HELV_BASELINE = 10;  // rows above the baseline
constexpr int HELV_WIDTH = 12;     // nominal width in the header, as "w12" asks
constexpr int HELV_FIRST = 32;
constexpr int HELV_LAST = 255;

std::vector<uint8_t> make_graphics_font_bytes();

// Writes vexa.fon.
void make_graphics_font(const Output& out);

}  // namespace datagen
