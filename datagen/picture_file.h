// The ".img" picture files the modeller loads: the size bytes b0, b1 (signed)
// with b0 * 255 + b1 = the image size, the 769-byte colour table (256 entries
// of red, green, blue on the DAC's 0..63 scale and one byte more), then the
// image in the layout of the platform's get-image.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace datagen {

using ColourTable = std::array<uint8_t, 256 * 3>;

// The 16 standard colours in entries 0..15, the rest black.
ColourTable standard_colour_table();

// The whole file; stops the run when the image is too large for the header.
std::vector<uint8_t> picture_file(const ColourTable& table, const std::vector<uint8_t>& image);

}  // namespace datagen
