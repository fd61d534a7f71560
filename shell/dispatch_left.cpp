// The left-or-both command table of the main loop (left button, or both
// buttons together), in its order. A key command runs when the pointer is
// over any active button with a button of this group held, then clears the
// stored key.
#include "shell/buttons.h"
#include "shell/main_loop.h"
#include "shell/modeller.h"
#include "shell/status_line.h"
#include "shell/view_commands.h"
#include "views/draw.h"
#include "views/redraw.h"

namespace shell {
namespace {

constexpr uint8_t KEY_HELP = 0x3B;  // ";" and F1

void toggle_help_mode(Modeller& m) {
  m.shell.help_mode = !m.shell.help_mode;
  show_status(m, m.shell.help_mode ? "Help mode enable" : "Help mode disable");
}

void toggle_grid(Modeller& m) {
  m.shell.grid_shown = !m.shell.grid_shown;
  if (m.shell.grid_shown)
    views::draw_grid(m, m.icons[SLOT_VIEW_AREA]);
  else
    views::redraw_views(m);
}

}  // namespace

void dispatch_left_or_both(Modeller& m, LoopState& loop, int code) {
  bool left = loop.b == 1;
  uint8_t& key = loop.stored_key;

  // Code 136 and the key 0x53 (delete) come with the delete command.

  if ((code == 102 && left) || key == KEY_HELP) {
    toggle_help_mode(m);
    key = NO_KEY;
  }
  if ((code == 76 && left && !m.view.three_view) || key == 'G' || key == 'g') {
    toggle_grid(m);
    key = NO_KEY;
  }
  if (code == SLOT_VIEW_XY && left) single_view(m, code);
  if (code == SLOT_ISOMETRIC && left && m.scene.shape_count != 0) isometric_view(m);
  if (code == SLOT_VIEW_XZ && left) single_view(m, code);
  if (code == SLOT_VIEW_ZY && left) single_view(m, code);
}

}  // namespace shell
