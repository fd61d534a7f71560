// Drawing helpers of the strip pictograms.
#include "datagen/strip_icons.h"

namespace datagen {

// Draws the marks that several strip pages share, at places worked out from the cell's Area or
// given by the caller. The ready-made pictograms put an arrow or a block in the upper part and end
// with caption, which goes through centred to set its text six rows above the cell's lower edge.
// Nothing is kept between calls, and later drawing covers earlier drawing, so the order inside
// each function matters.
void caption(Canvas& c, const Area& a, std::string_view text, int colour) {
  centred(c, a, a.y + a.h - 6, text, colour);
}

void centred(Canvas& c, const Area& a, int y, std::string_view text, int colour) {
  // The + 1 puts an odd spare column on the left: a text 11 wide in a cell 16 wide starts at (16 -
  // 11 + 1) / 2 = 3.
  c.tiny_text(a.x + (a.w - Canvas::tiny_width(text) + 1) / 2, y, text, colour);
}

void play_arrow(Canvas& c, int x, int y, int size, int colour) {
  // Each column loses a pixel at both ends: size 6 runs from 13 rows at x to one at x + 6.
  for (int i = 0; i <= size; ++i) c.line(x + i, y - size + i, x + i, y + size - i, colour);
}

void back_arrow(Canvas& c, int x, int y, int size, int colour) {
  for (int i = 0; i <= size; ++i) c.line(x - i, y - size + i, x - i, y + size - i, colour);
}

void arrow(Canvas& c, int x, int y, int dx, int dy, int n, int colour) {
  int ex = x + dx * n, ey = y + dy * n;
  if (dx != 0 && dy != 0) {
    // Diagonal: a two-pixel shaft and a solid corner for the head.
    c.line(x, y, ex, ey, colour);
    c.line(x + 1, y, ex, ey - dy, colour);
    c.fill_polygon({{ex, ey}, {ex - dx * 5, ey}, {ex, ey - dy * 5}}, colour);
    return;
  }
  // Straight: a two-pixel shaft, then a head of three widening rows.
  int px = dy != 0 ? 1 : 0, py = dx != 0 ? 1 : 0;
  c.line(x, y, ex, ey, colour);
  c.line(x + px, y + py, ex + px - dx, ey + py - dy, colour);
  // The bars behind the tip are 3, 5 and 7 pixels across.
  for (int i = 1; i <= 3; ++i) {
    int bx = ex - dx * i, by = ey - dy * i;
    if (dx == 0)
      c.line(bx - i, by, bx + i, by, colour);
    else
      c.line(bx, by - i, bx, by + i, colour);
  }
}

void frame_box(Canvas& c, int x, int y, int w, int h, int colour) {
  c.fill(x, y, x + w - 1, y + h - 1, colour);
  c.outline(x, y, x + w - 1, y + h - 1, BLACK);
  // A width of 8 gives holes at x + 2 and x + 5, a width of 7 only the first.
  for (int hole = x + 2; hole < x + w - 2; hole += 3) {
    c.pixel(hole, y + 1, BLACK);
    c.pixel(hole, y + h - 2, BLACK);
  }
}

void return_icon(Canvas& c, const Area& a, std::string_view text) {
  int y = a.y + 7;
  back_arrow(c, a.x + 8, y, 6, BLUE);
  c.fill(a.x + 8, y - 2, a.x + a.w - 4, y + 2, BLUE);
  c.line(a.x + a.w - 4, y - 2, a.x + a.w - 4, y + 2, BLACK);
  caption(c, a, text);
}

void play_icon(Canvas& c, const Area& a) {
  play_arrow(c, a.x + 12, a.y + 7, 7, GREEN);
  caption(c, a, "PLAY");
}

void stop_icon(Canvas& c, const Area& a) {
  c.fill(a.cx() - 5, a.y + 2, a.cx() + 5, a.y + 12, RED);
  c.outline(a.cx() - 5, a.y + 2, a.cx() + 5, a.y + 12, BLACK);
  caption(c, a, "STOP");
}

void previous_frame_icon(Canvas& c, const Area& a) {
  back_arrow(c, a.x + 10, a.y + 7, 6, BLUE);
  caption(c, a, "-1");
}

void next_frame_icon(Canvas& c, const Area& a) {
  play_arrow(c, a.x + 4, a.y + 7, 6, BLUE);
  caption(c, a, "+1");
}

}  // namespace datagen
