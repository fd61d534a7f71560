// The left-or-right command table of the main loop (left or right button
// alone), in its order. Rows whose commands are not part of the modeller yet
// (delete, duplication, reference and orbital tools, profiles, CSG, group
// editor, scene files, colour editor, camera view, animation) answer
// nothing.
#include "model/catalogue.h"
#include "model/file_shapes.h"
#include "model/scene.h"
#include "shell/buttons.h"
#include "shell/main_loop.h"
#include "shell/modeller.h"
#include "shell/paths_io.h"
#include "shell/pov_command.h"
#include "shell/scene_commands.h"
#include "shell/status_line.h"
#include "shell/view_commands.h"
#include "tools/rms_panel.h"
#include "views/draw.h"
#include "views/picking.h"

namespace shell {
namespace {

// The stored key is matched against this one byte, so "-" and the scan code of Alt+X cannot be
// told apart and both ask to exit.
constexpr uint8_t KEY_EXIT = 0x2D;  // "-" and Alt+X

// Accepts 46..61, 65, 66 and 71..74. The two excluded runs lie inside the outer range, so 61
// passes while 62, which creates a group instance, does not.
bool is_primitive_code(int code) {
  if (code < 46 || code > 74) return false;
  return !(code >= 62 && code <= 64) && !(code >= 67 && code <= 70);
}

void draw_toggle(Modeller& m, int slot, bool on) { draw_button(m, m.icons[slot], on ? BUTTON_PRESSED : BUTTON_RAISED); }

// Sets the flag and draws the button together, so the button shows pressed whenever this has just
// run, whatever the toggle was before.
void set_auto_redraw(Modeller& m) {
  m.shell.auto_redraw = true;
  draw_toggle(m, SLOT_AUTO_REDRAW, true);
}

// Scaling by rectangle is refused for a rotated shape, which gets a message instead. A click on or
// outside the border of the view area changes nothing. All three cases end by waiting for the
// buttons to be released.
void rectangle_scaling(Modeller& m, const LoopState& loop) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  if (views::has_rotation(shape)) {
    show_status(m, "Use R-M-S Button to scale rotated shape");
    // The redraw is requested here too, although the shape has not changed.
    m.shell.redraw_pending = true;
  } else if (views::strictly_inside(m.icons[SLOT_VIEW_AREA], loop.x, loop.y)) {
    views::scale_by_rectangle(m);
    m.shell.redraw_pending = true;
  }
  views::wait_buttons_released(m);
}

// The two blob kinds return before the panel opens. An orbital shape only gets the warning, and
// the panel still runs for it.
void open_rms_panel(Modeller& m) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  if (shape.kind == model::SHAPE_BLOB_PLUS || shape.kind == model::SHAPE_BLOB_MINUS) {
    show_status_for(m, 1000, "R-M-S not authorized with Blob");
    return;
  }
  if (shape.orbital == model::ORBITAL) show_status_for(m, 1000, "Warning : R-M-S not authorized with orbital shape");
  tools::run_rms_panel(m);
}

}  // namespace

// The rows are separate tests, not an else chain, so their order matters and one code can fire
// several of them. With both buttons down (b is 3), left and right are both false, leaving the
// rows that answer to a key or test no button. The page and shape conditions are sampled once at
// the top, so a row that changes them does not affect later rows of the same call.
void dispatch_left_or_right(Modeller& m, LoopState& loop, int code) {
  bool left = loop.b == 1, right = loop.b == 2;
  bool main_page = !m.shell.animation_page;
  bool shapes = m.scene.shape_count != 0;
  uint8_t& key = loop.stored_key;

  if (code == SLOT_ISOMETRIC && right) iso_angle_prompt(m);
  if (code == SLOT_SHAPE_LABEL && left && shapes) toggle_marker(m);
  if (code == SLOT_SHAPE_LABEL && right && shapes) views::show_shape_info(m);
  if (code == 93 && left) new_scene(m);
  if ((code == 115 && left) || key == KEY_EXIT) {
    // Clearing the key before the box opens keeps a declined exit from asking again at the next
    // dispatch. Setting quit does not return, so the rows below are still tested.
    key = NO_KEY;
    if (confirm_box(m, "Exit to VEXA ?", 270, 180, 3, 4) == 1) loop.quit = true;
  }
  if (code == SLOT_AUTO_REDRAW && left) {
    m.shell.auto_redraw = !m.shell.auto_redraw;
    draw_toggle(m, SLOT_AUTO_REDRAW, m.shell.auto_redraw);
  }
  if (code == SLOT_AUTO_REDRAW && right) set_group_display_step(m);
  if (code == SLOT_AUTO_COLOUR && left) {
    // Whatever non-zero value was stored, the toggle leaves exactly 0 or 1.
    m.scene.auto_colour = m.scene.auto_colour ? 0 : 1;
    draw_toggle(m, SLOT_AUTO_COLOUR, m.scene.auto_colour != 0);
  }
  if (code == 100) zoom_command(m, loop.b);
  if (code == 145 && left) scale_prompt(m);
  if (code == SLOT_THREE_VIEWS && left) three_views(m);
  if ((code == 6 || code == 7) && right && shapes) choose_shape_from_list(m);
  if (code == 7 && left && shapes) step_shape_in_group(m, -1);
  if (code == 6 && left && shapes) step_shape_in_group(m, +1);
  // Code 96 right (orbital status) comes with the reference and orbital tools.
  if (code == 96 && left && shapes) open_rms_panel(m);
  if (code == SLOT_SCALE_HANDLE && left) rectangle_scaling(m, loop);
  if (is_primitive_code(code) && left && main_page) model::create_primitive(m, code, loop.b);
  if ((code == 65 || code == 66 || code == 75) && left && main_page) {
    model::create_file_shape(m, code);
    // Deliberate: automatic redraw is switched on even when nothing was loaded.
    set_auto_redraw(m);
  }
  if (code == 62 && left && main_page) model::create_group_instance(m);
  if (code == SLOT_GROUP_LABEL && left) choose_current_group(m, code);
  if (code >= SLOT_FIRST_SWATCH && code <= SLOT_LAST_SWATCH) apply_colour_swatch(m, code, loop.b);
  if (code == 23 && left) choose_colour(m);
  // The kind test covers both buttons: kinds from SHAPE_CAMERA upwards get neither texture
  // chooser.
  if (code == 28 && m.scene.shapes[m.scene.active_shape].kind < model::SHAPE_CAMERA) {
    if (left) choose_texture(m);
    if (right) pick_texture_full_screen(m);
  }
  if (code == 113 && left) edit_paths(m);
  if (((code == 114 && main_page) || code == 29) && left) generate_pov_with_prompt(m, code);
  // This must stand before the move row: arming sets the flag and the key, and the next test then
  // starts the drag in the same call.
  if (code == SLOT_ARM_MOVE && left) {
    m.shell.move_armed = true;
    key = 't';
    draw_button(m, m.icons[SLOT_ARM_MOVE], BUTTON_PRESSED);
  }
  // While move_armed is set, a left click with whatever code gets here starts a move. The keys T
  // and t need no particular button. The key is cleared first, so one press gives one move.
  if (((code == SLOT_MOVE_BOX || code == SLOT_ARM_MOVE || m.shell.move_armed) && left) || key == 'T' || key == 't') {
    key = NO_KEY;
    views::move_shape_by_drag(m, loop.x, loop.y, loop.b);
  }
  if (code >= SLOT_SINGLE_WINDOW && code <= SLOT_ZY_WINDOW && right && shapes) views::pick_shape(m, loop.x, loop.y);
  if (code == SLOT_REDRAW && right) {
    m.shell.group_filter = !m.shell.group_filter;
    // The filter state is kept in the icon's own colour, 9 for on and 3 for off, so later drawings
    // of the button show it as well.
    m.icons[SLOT_REDRAW].colour = static_cast<int16_t>(m.shell.group_filter ? 9 : 3);
    draw_button(m, m.icons[SLOT_REDRAW], BUTTON_RAISED);
  }
}

}  // namespace shell
