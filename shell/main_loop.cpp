// The main loop and its dispatch. Kept as the program had it: the devices are
// read once per pass, nothing is queued, and a key waits (latched) until a
// command that answers to it is reached with the pointer over an active
// button.
#include "shell/main_loop.h"

#include "animation/animation_rows.h"
#include "animation/frame_upkeep.h"
#include "model/shape_status.h"
#include "shell/command_tables.h"
#include "shell/modeller.h"
#include "ui/buttons.h"
#include "ui/command_codes.h"
#include "ui/help_texts.h"
#include "views/projection.h"
#include "views/redraw.h"
#include "views/view_commands.h"

namespace shell {
namespace {

void read_stored_key(Modeller& m, LoopState& loop) {
  // Deliberate: the BIOS is asked twice and both must answer yes, as the
  // program always did; an extended key is stored as its scan code, so F1
  // and ";" (0x3B) are the same command.
  if (!m.keyboard.key_waiting() || !m.keyboard.key_waiting()) return;
  int key = m.keyboard.read_key();
  if (key == 0) key = m.keyboard.read_key();
  loop.stored_key = static_cast<uint8_t>(key);
}

void show_pointer_position(Modeller& m, const LoopState& loop) {
  float u = (static_cast<float>(loop.x) - m.view.screen_origin_x) / m.scene.zoom;
  float v = (m.view.screen_origin_y - static_cast<float>(loop.y)) / m.scene.zoom;
  const char* format = "X : %4.2f Y : %4.2f     ";
  if (m.view.view_mode == views::VIEW_XZ) format = "X : %4.2f Z : %4.2f     ";
  if (m.view.view_mode == views::VIEW_ZY) format = "Z : %4.2f Y : %4.2f     ";
  m.vga.set_text_position(1, 51);
  m.vga.out_textf(format, static_cast<double>(u), static_cast<double>(v));
}

bool is_view_window(int code) { return code >= ui::CODE_SINGLE_WINDOW && code <= ui::CODE_ZY_WINDOW; }

// Hovering over a sub-window of the three views makes it current, no click needed.
void hover_three_view(Modeller& m, int code) {
  int view = code - ui::CODE_SINGLE_WINDOW;  // 42 -> 1, 43 -> 2, 44 -> 3
  if (view < views::VIEW_XY || view > views::VIEW_ZY || m.view.view_mode == view) return;
  m.view.view_mode = static_cast<int16_t>(view);
  views::select_view_area(m, view);
  views::frame_current_window(m);
}

}  // namespace

void main_loop_prologue(Modeller& m) {
  ui::draw_button(m, m.icons[ui::SLOT_AUTO_REDRAW], ui::BUTTON_PRESSED);
  ui::draw_button(m, m.icons[ui::SLOT_AUTO_COLOUR], ui::BUTTON_RAISED);
  views::select_view_area(m, m.view.view_mode);
  views::redraw_views(m);
  ui::IconButton& group_label = m.icons[ui::SLOT_GROUP_LABEL];
  model::set_text(group_label.label, m.scene.groups[static_cast<std::size_t>(m.scene.current_group)].name);
  ui::draw_button(m, group_label, ui::BUTTON_RAISED);
}

void run_main_loop_pass(Modeller& m, LoopState& loop) {
  read_stored_key(m, loop);
  m.mouse.read(loop.x, loop.y, loop.b);
  if (loop.x != loop.prev_x || loop.y != loop.prev_y || loop.b != loop.prev_b) {
    show_pointer_position(m, loop);
    for (int slot = 0; slot < ui::ICON_TABLE_SIZE; ++slot) {
      const ui::IconButton& record = m.icons[slot];
      if (record.state != ui::BUTTON_INACTIVE && ui::hit_button(record, loop.x, loop.y) != -1)
        dispatch(m, loop, slot, record.code);
    }
    if (loop.b != loop.prev_b) model::show_shape_status(m, m.scene);
  }
  loop.prev_x = loop.x;
  loop.prev_y = loop.y;
  loop.prev_b = loop.b;
  animation::update_all_frames(m);
}

void run_main_loop(Modeller& m) {
  LoopState loop;
  main_loop_prologue(m);
  // The pass that sets the quit flag still runs to its end.
  while (!loop.quit) run_main_loop_pass(m, loop);
}

void dispatch(Modeller& m, LoopState& loop, int slot, int code) {
  if (m.animation_page && code >= ui::CODE_FIRST_STRIP && code <= ui::CODE_LAST_STRIP) {
    animation::animation_command(m, m.pov, m.animation, code, loop.b);
    if (m.help_mode) ui::show_help_animation(m, code);
    code = ui::CODE_NONE;
  }
  if (m.help_mode && code != ui::CODE_NONE) ui::show_help_main(m, code);

  int wanted = is_view_window(code) ? platform::POINTER_CROSSHAIR : platform::POINTER_ARROW;
  if (wanted != loop.pointer_shape) {
    m.mouse.set_pointer_shape(wanted);
    loop.pointer_shape = wanted;
  }

  if (m.view.three_view) hover_three_view(m, code);

  if (loop.b == 1 || loop.b == 3) dispatch_left_or_both(m, loop, code);
  if (loop.b == 1 || loop.b == 2) {
    if (m.icons[slot].state != ui::BUTTON_AREA) ui::draw_button(m, m.icons[slot], ui::BUTTON_PRESSED);
    dispatch_left_or_right(m, loop, code);
  }
  if ((code == ui::CODE_REDRAW || (m.view.redraw_pending && m.view.auto_redraw)) && m.scene.shape_count != 0) {
    m.view.redraw_pending = false;
    views::redraw_views(m);
    model::show_shape_status(m, m.scene);
  }
  views::place_shape_handles(m);
  // Deliberate: every dispatch, a mere hover included, draws its button
  // raised again, also a toggle that was just drawn pressed; that is how the
  // screen always looked.
  const ui::IconButton& record = m.icons[slot];
  if (record.state != ui::BUTTON_AREA && record.state != ui::BUTTON_INACTIVE)
    ui::draw_button(m, record, ui::BUTTON_RAISED);
}

void dispatch_left_or_both(Modeller& m, LoopState& loop, int code) {
  run_rows(m, loop, command_tables().left_or_both(), code);
}

void dispatch_left_or_right(Modeller& m, LoopState& loop, int code) {
  run_rows(m, loop, command_tables().left_or_right(), code);
}

}  // namespace shell
