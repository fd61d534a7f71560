// The VGA BIOS text fonts: 256 glyphs of code page 437, one byte per row,
// bit 7 leftmost; 16 rows each in the 640 x 480 mode, 8 in the 320 x 200 mode.
#pragma once

namespace platform {

extern const unsigned char ROM_FONT_8X16[4096];
extern const unsigned char ROM_FONT_8X8[2048];

}  // namespace platform
