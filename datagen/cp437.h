// Code page 437, the character set of the VGA BIOS and of every text the
// program prints, as Unicode code points, so glyphs can be taken from fonts
// that are indexed by Unicode.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace datagen {

// CP437_UNICODE[c] is the character code c shows on a VGA screen; 0 for the
// blank code 0 (0x20 and 0xFF are blanks of their own).
extern const std::array<uint32_t, 256> CP437_UNICODE;

// Further code points that fonts use for the same picture (beta for the sharp
// s, the middle dot for the bullet operator ...), tried in order when a font
// lacks the first choice. Empty for most codes.
std::span<const uint32_t> cp437_alternatives(int code);

}  // namespace datagen
