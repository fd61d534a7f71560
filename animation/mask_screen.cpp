// The parameter mask screen.
//
// Faithful: the page drawn with its line, a set bit k shown as icon 48 + k
// inverted, the mouse looked at whenever its place or buttons change (a
// left button held while the pointer moves over an icon toggles it again at
// each move), All setting the whole 16-bit mask and None clearing it.
#include "animation/mask_screen.h"

#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/screen.h"
#include "ui/xor_line.h"

namespace animation {

namespace {

constexpr int CODE_DONE = 46, CODE_DONE_TOO = 47;
constexpr int CODE_FIRST_PARAMETER = 48, CODE_LAST_PARAMETER = 60;
constexpr int CODE_ALL = 61, CODE_ALL_TOO = 62;
constexpr int CODE_NONE = 63, CODE_LAST = 64;

// The icons follow the mask: those whose shown state differs from their bit
// are inverted, which gives the picture of the page inverted at every set
// bit. Deliberate: bits 13 to 15 have no parameter but show icons 61 to 63
// all the same, so after All (and at the start, with every bit set) the All
// icon and the first cell of None show inverted too.
void show_mask(ui::Screen& m, ParameterMask mask, ParameterMask& shown) {
  for (int bit = 0; bit < 16; ++bit) {
    if (has_bit(mask, bit) == has_bit(shown, bit)) continue;
    const ui::IconButton& icon = m.icons[CODE_FIRST_PARAMETER + bit];
    ui::invert_rectangle(m, icon.x1, icon.y1, icon.x2, icon.y2);
  }
  shown = mask;
}

}  // namespace

void select_parameter_mask(ui::Screen& m, ParameterMask& mask) {
  ui::show_strip_page(m, "vexaim05.img");
  ParameterMask shown = 0;
  show_mask(m, mask, shown);
  int px = 0, py = 0, pb = 0;
  m.mouse.read(px, py, pb);
  for (;;) {
    int x = 0, y = 0, b = 0;
    m.mouse.read(x, y, b);
    // Deliberate: any change counts, a move too, so a left button held over
    // an icon toggles it again at every move, as the screen always did.
    if (x == px && y == py && b == pb) continue;
    px = x, py = y, pb = b;
    if (b != 1) continue;
    for (int slot = CODE_DONE; slot <= CODE_LAST; ++slot) {
      const ui::IconButton& icon = m.icons[slot];
      if (ui::hit_button(icon, x, y) == -1) continue;
      const int code = icon.code;
      if (code == CODE_DONE || code == CODE_DONE_TOO) {
        ui::show_strip_page(m, "vexaim04.img");
        return;
      }
      if (code >= CODE_FIRST_PARAMETER && code <= CODE_LAST_PARAMETER)
        mask = static_cast<ParameterMask>(mask ^ (1u << (code - CODE_FIRST_PARAMETER)));
      else if (code == CODE_ALL || code == CODE_ALL_TOO)
        mask = ALL_PARAMETERS;
      else if (code == CODE_NONE || code == CODE_LAST)
        mask = 0;
      show_mask(m, mask, shown);
    }
  }
}

}  // namespace animation
