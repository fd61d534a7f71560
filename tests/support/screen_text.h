// Reading text back from the software VGA, for tests.
//
//   EXPECT_EQ(tests::screen_text(m.vga, 26, 26, 18), "Triangles  : 12000");
//
// Each text cell (8 x 16 in 640 x 480, 8 x 8 in 320 x 200; rows and columns
// from 1) is matched against the ROM font: any non-zero pixel counts as ink,
// whatever its colour. A blank cell reads as ' '; a cell that is no glyph
// reads as '?'. With the blank fallback font (no data/ fonts) every cell
// reads as ' '.
#pragma once

#include <string>

#include "platform/vga.h"

namespace tests {

std::string screen_text(const platform::Vga& vga, int row, int column, int length);

// The colour of the ink of a cell (its first non-zero pixel), or 0 for a blank cell.
int text_cell_colour(const platform::Vga& vga, int row, int column);

}  // namespace tests
