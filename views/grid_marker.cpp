// The grid of the single view, the exclusive-or selection marker and the
// exclusive-or box preview of the R-M-S panel.
//
// Faithful: the grid's 10-pixel spacing from the area's centre and its axis
// lines, the oblique view's single z line, the marker's box, cross and 7-line
// corner handle. Both exclusive-or drawings restore the screen when drawn a
// second time with the same values.
#include "model/scene.h"
#include "ui/pointer_guard.h"
#include "views/draw.h"
#include "views/screen_int.h"
#include "views/workspace.h"
#include "views/xor_segment.h"

namespace views {

namespace {

constexpr int GRID_SPACING = 10;

}  // namespace

// Draws nothing in the three-view layout or with the grid off, and then leaves the clip as it was.
// The lines are laid out from the area's centre, not the screen origin, so zoom does not change
// their spacing. Only the oblique line follows the origin.
void draw_grid(Workspace& m, const ui::IconButton& area) {
  if (!m.view.grid_shown || m.view.three_view) return;
  platform::Vga& vga = m.vga;
  {
    ui::PointerHidden hidden(m.mouse);
    vga.set_clip(area.x1, area.y1, area.x2, area.y2);
    const int cx = area.x1 + (area.x2 - area.x1) / 2;
    const int cy = area.y1 + (area.y2 - area.y1) / 2;
    // Grid lines take colour 8 on an area of colour 0, and colour 0 on any other, so they differ
    // from the background.
    vga.set_colour(area.colour == 0 ? 8 : 0);
    if (m.view.oblique_view) {
      const float ox = m.view.screen_origin_x, oy = m.view.screen_origin_y;
      // The line runs equally far to both sides of the screen origin: a factor of 0.5 gives 500
      // pixels each way, and the clip cuts what leaves the area.
      const float kx = 1000.0f * m.view.oblique_kx, ky = 1000.0f * m.view.oblique_ky;
      vga.move_to(to_screen_int(ox - kx), to_screen_int(oy + ky));
      vga.line_to(to_screen_int(ox + kx), to_screen_int(oy - ky));
    } else {
      // Each direction is walked outwards from the centre so that a line always falls on it. With
      // x1 = 100 and x2 = 205, cx is 152: this loop draws 152, 142 down to 102, the next 162 up to
      // 202.
      for (int x = cx; x >= area.x1; x -= GRID_SPACING) vga.move_to(x, area.y1), vga.line_to(x, area.y2);
      for (int x = cx + GRID_SPACING; x <= area.x2; x += GRID_SPACING) vga.move_to(x, area.y1), vga.line_to(x, area.y2);
      for (int y = cy; y >= area.y1; y -= GRID_SPACING) vga.move_to(area.x1, y), vga.line_to(area.x2, y);
      for (int y = cy + GRID_SPACING; y <= area.y2; y += GRID_SPACING) vga.move_to(area.x1, y), vga.line_to(area.x2, y);
    }
    // The axes come last so that they cover the grid lines already drawn through the centre.
    vga.set_colour(1);
    vga.move_to(cx, area.y1), vga.line_to(cx, area.y2);
    vga.move_to(area.x1, cy), vga.line_to(area.x2, cy);
  }
  vga.set_clip(0, 0, 639, 479);
}

// Nothing records whether a marker is showing. To erase one, call this again before the bbox,
// zoom, origin or view mode changes; otherwise other pixels are inverted and the old marker stays.
void toggle_selection_marker(Workspace& m, const ui::IconButton& area, int shape) {
  const model::Scene& scene = m.scene;
  // The test is on the active shape, not on the argument, so the drag box in slot 0 also needs an
  // active shape.
  if (m.view.oblique_view || scene.shape_count == 0 || scene.active_shape == 0) return;
  if (shape < 0 || shape >= model::SHAPE_TABLE_SIZE) return;
  m.vga.set_clip(area.x1, area.y1, area.x2, area.y2);
  {
    ui::PointerHidden hidden(m.mouse);
    const auto& box = scene.shapes[static_cast<std::size_t>(shape)].bbox;
    // (a, b): the view's horizontal and vertical axes.
    int a = model::X_MIN, b = model::Y_MIN;
    if (m.view.view_mode == VIEW_XZ) a = model::X_MIN, b = model::Z_MIN;
    if (m.view.view_mode == VIEW_ZY) a = model::Z_MIN, b = model::Y_MIN;
    // Relies on the bbox order, where each axis has its maximum right after its minimum.
    const float a_min = box[static_cast<std::size_t>(a)], a_max = box[static_cast<std::size_t>(a) + 1];
    const float b_min = box[static_cast<std::size_t>(b)], b_max = box[static_cast<std::size_t>(b) + 1];
    const float ox = m.view.screen_origin_x, oy = m.view.screen_origin_y, k = m.scene.zoom;
    auto sx = [&](float v) { return to_screen_int(ox + k * v); };
    // Screen y grows downwards, hence the minus: with oy = 240 and k = 10, v = 3 lands on 210.
    auto sy = [&](float v) { return to_screen_int(oy - k * v); };

    const int left = sx(a_min), right = sx(a_max), bottom = sy(b_min), top = sy(b_max);
    xor_segment(m, left, bottom, right, bottom);
    xor_segment(m, right, bottom, right, top);
    xor_segment(m, right, top, left, top);
    xor_segment(m, left, top, left, bottom);

    const int centre_x = sx(a_min + (a_max - a_min) * 0.5f), centre_y = sy(b_min + (b_max - b_min) * 0.5f);
    xor_segment(m, centre_x, top, centre_x, bottom);
    xor_segment(m, left, centre_y, right, centre_y);

    for (int y = top - 3; y <= top + 2; ++y) xor_segment(m, left - 3, y, left + 3, y);
  }
  m.vga.set_clip(0, 0, 639, 479);
}

// All eight corners are projected first, then joined. An edge is drawn only from the corner whose
// bit is clear, because drawing it from both ends would invert it twice and erase it.
void draw_box_preview(Workspace& m, model::Point3 min_corner, model::Point3 max_corner, int rotation_x, int rotation_y,
                      int rotation_z, model::Point3 scale, model::Point3 translation) {
  const model::Shape& active = m.scene.shapes[m.scene.active_shape % model::SHAPE_TABLE_SIZE];
  int sx[8], sy[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the maximum of x, y and z: corner 5 is max x, min y, max z.
    model::Point3 p{(i & 1) ? max_corner.x : min_corner.x, (i & 2) ? max_corner.y : min_corner.y,
                    (i & 4) ? max_corner.z : min_corner.z};
    p = {p.x * scale.x, p.y * scale.y, p.z * scale.z};
    if (active.orbital == 0) {
      p = model::rotate_point(p, rotation_x, rotation_y, rotation_z);
      p = {p.x + translation.x, p.y + translation.y, p.z + translation.z};
    } else {
      // An orbital shape is moved before it is turned, so the box swings round the origin instead
      // of turning in place.
      p = {p.x + translation.x, p.y + translation.y, p.z + translation.z};
      p = model::rotate_point(p, rotation_x, rotation_y, rotation_z);
    }
    float fx = 0, fy = 0;
    project_vertex(m, p, fx, fy);
    sx[i] = to_screen_int(fx), sy[i] = to_screen_int(fy);
  }
  const ui::IconButton& area = m.icons.view_area();
  m.vga.set_clip(area.x1, area.y1, area.x2, area.y2);
  {
    ui::PointerHidden hidden(m.mouse);
    // The twelve edges join the corners that differ in one axis.
    for (int i = 0; i < 8; ++i)
      for (int bit = 1; bit < 8; bit <<= 1)
        if ((i & bit) == 0) xor_segment(m, sx[i], sy[i], sx[i | bit], sy[i | bit]);
  }
  m.vga.set_clip(0, 0, 639, 479);
}

}  // namespace views
