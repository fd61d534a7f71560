// The icon strip pictures: light grey cells with a black outline and a bevel,
// the look of the icon bars of the program's time, on a dark grey strip.
#include "datagen/strip_pictures.h"

#include "datagen/icon_colours.h"
#include "datagen/picture_file.h"

namespace datagen {

namespace {

// Paints a strip picture cell by cell and turns it into the bytes of a picture file. draw_strip
// places the page's pictograms by code, marks the cells they take and then frames the cells left
// over. Cells lie 19 pixels apart: code 46 spans x 3 to 21, code 75 x 554 to 572.
constexpr int CELL_X1 = 3, CELL_WIDTH = 19, CELL_Y1 = 1, CELL_Y2 = 26;

// The fill covers the whole box, so it must come before the bevel, which lies one pixel inside the
// outline.
void draw_cell(Canvas& c, int x1, int y1, int x2, int y2) {
  c.fill(x1, y1, x2, y2, LIGHT_GREY);
  c.line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, WHITE);
  c.line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, WHITE);
  c.line(x1 + 1, y2 - 1, x2 - 1, y2 - 1, DARK_GREY);
  c.line(x2 - 1, y1 + 1, x2 - 1, y2 - 1, DARK_GREY);
  c.outline(x1, y1, x2, y2, BLACK);
}

}  // namespace

CellBox strip_cell(int code) {
  int x1 = CELL_X1 + (code - STRIP_FIRST_CODE) * CELL_WIDTH;
  return {x1, CELL_Y1, x1 + CELL_WIDTH - 1, CELL_Y2};
}

Canvas draw_strip(std::span<const Pictogram> page) {
  Canvas c(STRIP_WIDTH, STRIP_HEIGHT, DARK_GREY);
  // The program draws its own colour-8 line over the bottom row.
  c.line(0, STRIP_HEIGHT - 1, STRIP_WIDTH - 1, STRIP_HEIGHT - 1, DARK_GREY);
  std::vector<bool> drawn(STRIP_CELLS, false);
  for (const Pictogram& p : page) {
    // A pair is framed as one cell: codes 46 and 47 give x 3 to 40.
    CellBox first = strip_cell(p.code), last = strip_cell(p.code + p.cells - 1);
    draw_cell(c, first.x1, first.y1, last.x2, last.y2);
    // For code 46 this is x 5 to 19 and y 3 to 24, just inside the bevel at 4 and 20.
    Area area{first.x1 + 2, first.y1 + 2, last.x2 - first.x1 - 3, last.y2 - first.y1 - 3};
    c.clip(area.x, area.y, area.x + area.w - 1, area.y + area.h - 1);
    p.draw(c, area);
    // Left in place, the clip would cut off the next cell's frame.
    c.no_clip();
    for (int i = 0; i < p.cells; ++i) {
      int index = p.code - STRIP_FIRST_CODE + i;
      // The range tests come first, so drawn is not read outside its bounds.
      if (index < 0 || index >= STRIP_CELLS || drawn[std::size_t(index)])
        fail("strip cell %d drawn twice or outside", p.code + i);
      drawn[std::size_t(index)] = true;
    }
  }
  for (int index = 0; index < STRIP_CELLS; ++index)
    if (!drawn[std::size_t(index)]) {
      CellBox box = strip_cell(STRIP_FIRST_CODE + index);
      draw_cell(c, box.x1, box.y1, box.x2, box.y2);
    }
  return c;
}

std::vector<uint8_t> strip_picture_file(const Canvas& canvas) {
  return picture_file(standard_colour_table(), image_16_colour(canvas));
}

void make_strip_pictures(const Output& out) {
  out.write("vexaim01.img", strip_picture_file(draw_strip(main_page())));
  out.write("vexaim03.img", strip_picture_file(draw_strip(camera_page())));
  out.write("vexaim04.img", strip_picture_file(draw_strip(animation_page())));
  out.write("vexaim05.img", strip_picture_file(draw_strip(mask_page())));
}

}  // namespace datagen
