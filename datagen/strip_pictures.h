// The icon strip pages "vexaim01.img" (main), "vexaim03.img" (camera),
// "vexaim04.img" (animation) and "vexaim05.img" (parameter mask): pictures of
// the rectangle (64, 451)-(639, 479) that the program loads over the records
// 46..75 of the icon table, one pictogram per cell.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "datagen/canvas.h"
#include "datagen/output.h"

namespace datagen {

constexpr int STRIP_X = 64, STRIP_Y = 451;
constexpr int STRIP_WIDTH = 576, STRIP_HEIGHT = 29;
constexpr int STRIP_FIRST_CODE = 46, STRIP_CELLS = 30;

// A cell's place in the strip picture (inclusive corners, picture pixels); the
// icon table's record of the same code covers the same pixels on the screen.
struct CellBox {
  int x1, y1, x2, y2;
};
CellBox strip_cell(int code);

// Where a pictogram may draw: the inside of its cell (or of two neighbouring
// cells drawn as one), inside the bevel.
struct Area {
  int x, y, w, h;
  int cx() const { return x + w / 2; }
};

struct Pictogram {
  int code;   // first code of the cell
  int cells;  // 1, or 2 for a command the program gives two neighbouring codes
  void (*draw)(Canvas& canvas, const Area& area);
  const char* what;  // for docs/screen.md
};

std::span<const Pictogram> main_page();
std::span<const Pictogram> animation_page();
std::span<const Pictogram> camera_page();
std::span<const Pictogram> mask_page();

// The strip with every cell drawn (empty cells for codes the page leaves out).
Canvas draw_strip(std::span<const Pictogram> page);

// The strip's picture file, in the 16-colour layout with the standard colours.
std::vector<uint8_t> strip_picture_file(const Canvas& canvas);

// Writes the four strip pictures.
void make_strip_pictures(const Output& out);

}  // namespace datagen
