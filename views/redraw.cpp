// Redrawing the visible views after a command, and the frame of the current
// sub-window in three-view mode.
//
// Faithful: the views are redrawn in the order XY, XZ, ZY with the zoom shown
// first, and the three-view mode is recognised, as the program did, by the
// state of the XY sub-window's record.
#include "views/redraw.h"

#include "ui/buttons.h"
#include "ui/pointer_guard.h"
#include "views/draw.h"
#include "views/projection.h"
#include "views/workspace.h"

namespace views {

namespace {

void redraw_one(Workspace& m) {
  ui::draw_button(m, m.icons.view_area(), ui::BUTTON_RAISED);
  draw_scene(m, m.icons.view_area(), nullptr);
  if (!m.view.oblique_view) toggle_selection_marker(m, m.icons.view_area(), m.scene.active_shape);
}

}  // namespace

void redraw_views(Workspace& m) {
  if (m.scene.shape_count == 0) {
    ui::draw_button(m, m.icons.view_area(), ui::BUTTON_RAISED);
    return;
  }
  {
    ui::PointerHidden hidden(m.mouse);
    m.vga.set_text_position(3, 3);
    m.vga.out_textf("%.2f", m.scene.zoom);
  }
  if (m.icons[ui::SLOT_XY_WINDOW].state == ui::BUTTON_AREA) {
    const int16_t view_mode = m.view.view_mode;
    for (int16_t view = VIEW_XY; view <= VIEW_ZY; ++view) {
      m.view.view_mode = view;
      select_view_area(m, view);
      redraw_one(m);
    }
    m.view.view_mode = view_mode;
    select_view_area(m, view_mode);
    frame_current_window(m);
  } else if (m.icons[ui::SLOT_SINGLE_WINDOW].state == ui::BUTTON_AREA) {
    redraw_one(m);
  }
}

void redraw_after_delete(Workspace& m) {
  ui::draw_button(m, m.icons.view_area(), ui::BUTTON_RAISED);
  m.view.full_draw = true;
  redraw_views(m);
  // Deliberate: the redraw has just drawn the marker, so this toggle takes
  // it off again in a single view, as the program left it after a delete.
  if (!(m.view.oblique_view && m.scene.shape_count == 0))
    toggle_selection_marker(m, m.icons[ui::SLOT_SINGLE_WINDOW], m.scene.active_shape);
  m.view.full_draw = false;
}

void frame_current_window(Workspace& m) {
  ui::PointerHidden hidden(m.mouse);
  platform::Vga& vga = m.vga;
  vga.set_clip(0, 0, 639, 479);
  vga.set_colour(0);
  for (int slot = ui::SLOT_XY_WINDOW; slot <= ui::SLOT_ZY_WINDOW; ++slot) {
    const ui::IconButton& w = m.icons[slot];
    vga.rectangle(platform::Fill::Border, w.x1, w.y1, w.x2, w.y2);
  }
  const ui::IconButton& current = m.icons.view_area();
  vga.set_colour(4);
  vga.rectangle(platform::Fill::Border, current.x1, current.y1, current.x2, current.y2);
}

}  // namespace views
