// The editing tools' commands of the main loop, one row each, with what the
// loop does around each command (the codes, buttons and conditions that fire
// them are the tables', shell/command_tables.cpp).
#include "tools/tool_rows.h"

#include "tools/delete_shape.h"
#include "tools/duplication.h"
#include "tools/mirror.h"
#include "tools/orbital_status.h"
#include "tools/reference.h"
#include "tools/rms_panel.h"
#include "ui/status_line.h"
#include "views/picking.h"
#include "views/redraw.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace tools {

namespace {

void delete_active_shape(views::Workspace& m, ToolState&, const views::Press&) {
  delete_shape(m, m.scene.active_shape, false);
  views::redraw_after_delete(m);
}

void open_rms_panel(views::Workspace& m, ToolState& tools, const views::Press&) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  // Both blob kinds are turned away before the panel draws or activates anything.
  if (shape.kind == model::SHAPE_BLOB_PLUS || shape.kind == model::SHAPE_BLOB_MINUS) {
    ui::show_status_for(m, 1000, "R-M-S not authorized with Blob");
    return;
  }
  if (shape.orbital == model::ORBITAL)
    ui::show_status_for(m, 1000, "Warning : R-M-S not authorized with orbital shape");
  run_rms_panel(m, tools);
}

// A redraw is requested only in the three-view layout. The final wait keeps a button still held
// from the mirror command from reaching the main loop as a new press.
void mirror(views::Workspace& m, ToolState&, const views::Press&) {
  run_mirror_duplication(m);
  ui::clear_status_line(m);
  if (m.view.three_view) m.view.redraw_pending = true;
  views::toggle_marker(m);
  views::wait_buttons_released(m);
}

// The marker is toggled before the duplication runs, whereas mirror toggles it afterwards. The
// orbital switch is cleared last, once run_duplication can no longer need it, so the next
// duplication starts with it off.
void duplicate(views::Workspace& m, ToolState& tools, const views::Press&) {
  views::toggle_marker(m);
  run_duplication(m, tools);
  ui::clear_status_line(m);
  m.view.redraw_pending = true;
  tools.duplication_orbital = false;
}

// One row serves both align buttons; the press code, 67 or 68, tells align_with_reference whether
// to copy rotation or translation. The redraw is requested even when the user cancels.
void align(views::Workspace& m, ToolState&, const views::Press& press) {
  align_with_reference(m, press.code);
  m.view.redraw_pending = true;
}

// Only marks the view for redrawing; nothing is drawn here.
void centre(views::Workspace& m, ToolState&, const views::Press&) {
  centre_on_reference(m);
  m.view.redraw_pending = true;
}

// Every handler has the same signature. The lambdas adapt commands that need neither the tool
// state nor the press.
const views::CommandRow<ToolState> ROWS[] = {
    {views::Row::DELETE_SHAPE, delete_active_shape},
    {views::Row::ORBITAL_STATUS,
     [](views::Workspace& m, ToolState&, const views::Press&) { toggle_orbital_status(m); }},
    {views::Row::RMS_PANEL, open_rms_panel},
    {views::Row::ALIGN_WITH_REFERENCE, align},
    {views::Row::CENTRE_ON_REFERENCE, centre},
    {views::Row::SELECT_REFERENCE,
     [](views::Workspace& m, ToolState&, const views::Press&) { select_reference_shape(m); }},
    {views::Row::MIRROR, mirror},
    {views::Row::DUPLICATE, duplicate},
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run and copies no rows.
std::span<const views::CommandRow<ToolState>> tool_rows() { return ROWS; }

}  // namespace tools
