// The desktop icon, drawn by the strip's own pictogram. Guards: the picture
// must fit the smallest size with a margin, or the run stops naming it.
#include "datagen/desktop_icons.h"

#include <algorithm>
#include <string>

#include "datagen/canvas.h"
#include "datagen/strip_pictures.h"

namespace datagen {

namespace {

// Not one of the 16 colours: the transparent ground.
constexpr int GROUND = 16;
constexpr int SPHERE_CODE = 46;
constexpr int BASE_SIZE = DESKTOP_ICON_SIZES[0];

// The pictogram alone, cut to the pixels it draws and centred on a square of
// BASE_SIZE.
Canvas draw_icon() {
  const Pictogram* sphere = nullptr;
  for (const Pictogram& p : main_page())
    if (p.code == SPHERE_CODE) sphere = &p;
  if (!sphere) fail("the main strip page has no pictogram %d", SPHERE_CODE);
  Canvas drawn(2 * BASE_SIZE, 2 * BASE_SIZE, GROUND);
  sphere->draw(drawn, Area{0, 0, drawn.width(), drawn.height()});
  int x1 = drawn.width(), y1 = drawn.height(), x2 = -1, y2 = -1;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.at(x, y) != GROUND)
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (x2 < 0 || w > BASE_SIZE - 2 || h > BASE_SIZE - 2)
    fail("the sphere pictogram does not fit a %d-pixel icon with a margin", BASE_SIZE);
  Canvas icon(BASE_SIZE, BASE_SIZE, GROUND);
  const int left = (BASE_SIZE - w) / 2, top = (BASE_SIZE - h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) icon.pixel(left + x, top + y, drawn.at(x1 + x, y1 + y));
  return icon;
}

}  // namespace

void make_desktop_icons(const Output& out) {
  const Canvas icon = draw_icon();
  for (int size : DESKTOP_ICON_SIZES)
    out.write("vexa-" + std::to_string(size) + ".png", png_file(icon, size / BASE_SIZE, GROUND));
}

}  // namespace datagen
