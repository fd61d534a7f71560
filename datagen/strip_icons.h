// Small drawing helpers shared by the pictograms of the strip pages.
#pragma once

#include <string_view>

#include "datagen/canvas.h"
#include "datagen/icon_colours.h"
#include "datagen/strip_pictures.h"

namespace datagen {

// Tiny capitals centred at the bottom of the area, below the picture.
void caption(Canvas& c, const Area& a, std::string_view text, int colour = BLACK);
// Tiny capitals centred on row y.
void centred(Canvas& c, const Area& a, int y, std::string_view text, int colour = BLACK);
// Solid triangles pointing left or right, as on tape recorders: (x, y) is the
// middle of the flat side, size the half height.
void play_arrow(Canvas& c, int x, int y, int size, int colour);
void back_arrow(Canvas& c, int x, int y, int size, int colour);
// A bold arrow of length n from (x, y) in direction (dx, dy), each -1, 0 or 1.
void arrow(Canvas& c, int x, int y, int dx, int dy, int n, int colour);
// A film frame: a small rectangle with sprocket holes.
void frame_box(Canvas& c, int x, int y, int w, int h, int colour);
// The tape-recorder pictograms that the animation and camera pages share.
void play_icon(Canvas& c, const Area& a);
void stop_icon(Canvas& c, const Area& a);
void previous_frame_icon(Canvas& c, const Area& a);
void next_frame_icon(Canvas& c, const Area& a);
// The "return" pictogram of the sub-pages: an arrow back to the left.
void return_icon(Canvas& c, const Area& a, std::string_view text);

}  // namespace datagen
