// The views' commands of the main loop, one row each (the codes, buttons and
// conditions that fire them are the tables', shell/command_tables.cpp).
#include "views/view_rows.h"

#include "ui/buttons.h"
#include "ui/status_line.h"
#include "views/file_shapes.h"
#include "views/new_shape.h"
#include "views/picking.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace views {

namespace {

// Binds each view command of the main loop to the function that carries it out. A row pairs a Row
// value with a handler taking the workspace and the press; most handlers just pass on the parts of
// the press their command needs, while the three named functions also set flags in m.view or show
// a button pressed. view_rows hands the finished table to the caller.
void rectangle_scaling(Workspace& m, const Press& press) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  if (has_rotation(shape)) {
    ui::show_status(m, "Use R-M-S Button to scale rotated shape");
    // The refusal asks for a redraw too; only a press outside the view area leaves the flag alone.
    m.view.redraw_pending = true;
  } else if (strictly_inside(m.icons[ui::SLOT_VIEW_AREA], press.x, press.y)) {
    scale_by_rectangle(m);
    m.view.redraw_pending = true;
  }
  // Waits on every path, so the press that started the command is over before the main loop goes
  // on.
  wait_buttons_released(m);
}

void file_shape(Workspace& m, const Press& press) {
  create_file_shape(m, press.code);
  // Deliberate: automatic redraw is switched on even when nothing was loaded.
  set_auto_redraw(m);
}

void arm_move(Workspace& m, const Press& press) {
  m.view.move_armed = true;
  // Relies on stored_key staying writable through a const Press.
  press.stored_key = 't';
  ui::draw_button(m, m.icons[ui::SLOT_ARM_MOVE], ui::BUTTON_PRESSED);
}

const CommandRow<> ROWS[] = {
    {Row::VIEW_XY, [](Workspace& m, const Press& p) { single_view(m, p.code); }},
    {Row::ISOMETRIC, [](Workspace& m, const Press&) { isometric_view(m); }},
    {Row::VIEW_XZ, [](Workspace& m, const Press& p) { single_view(m, p.code); }},
    {Row::VIEW_ZY, [](Workspace& m, const Press& p) { single_view(m, p.code); }},
    {Row::ISO_ANGLE, [](Workspace& m, const Press&) { iso_angle_prompt(m); }},
    {Row::MARKER, [](Workspace& m, const Press&) { toggle_marker(m); }},
    {Row::SHAPE_INFO, [](Workspace& m, const Press&) { show_shape_info(m); }},
    {Row::ZOOM, [](Workspace& m, const Press& p) { zoom_command(m, p.buttons); }},
    {Row::SCALE, [](Workspace& m, const Press&) { scale_prompt(m); }},
    {Row::THREE_VIEWS, [](Workspace& m, const Press&) { three_views(m); }},
    {Row::RECTANGLE_SCALING, rectangle_scaling},
    {Row::PRIMITIVE, [](Workspace& m, const Press& p) { create_primitive(m, p.code, p.buttons); }},
    {Row::FILE_SHAPE, file_shape},
    {Row::GROUP_INSTANCE, [](Workspace& m, const Press&) { create_group_instance(m); }},
    {Row::ARM_MOVE, arm_move},
    {Row::MOVE, [](Workspace& m, const Press& p) { move_shape_by_drag(m, p.x, p.y, p.buttons); }},
    {Row::PICK, [](Workspace& m, const Press& p) { pick_shape(m, p.x, p.y); }},
};

}  // namespace

// The span only points at ROWS, which has static storage, so it stays valid for the whole run.
std::span<const CommandRow<>> view_rows() { return ROWS; }

}  // namespace views
