// One triangle of one shape: transformed, projected into the current view and
// drawn as three lines, with the optional export line, the fast-draw cache
// entry and the bounding-box accumulator.
//
// Faithful: the order of the steps, the cache layout (per vertex k: [3k] the
// screen x of the XY and XZ views, [3k+1] the screen y of the XY and ZY views,
// [3k+2] the value derived from z) and the "Fast mode disable" switch-off.
// Guarded: a cache entry is never written over a triangle in use. The cache is
// the upper half of the store, so once the triangles in use reach into it the
// fast drawing is switched off instead of overwriting them.
#include "model/scene.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/screen_int.h"
#include "views/workspace.h"

namespace views {

namespace {

model::Point3 into_camera_space(const Workspace& m, model::Point3 p) {
  const model::Shape& camera = m.scene.shapes[m.scene.camera_shape % model::SHAPE_TABLE_SIZE];
  p = {p.x - camera.translation_x, p.y - camera.translation_y, p.z - camera.translation_z};
  p = model::rotate_point(p, 0, m.view.camera_angle_y, 0);
  return model::rotate_point(p, m.view.camera_angle_x, 0, 0);
}

void store_in_cache(Workspace& m, unsigned t, const float (&sx)[3], const float (&sy)[3]) {
  model::Scene& scene = m.scene;
  const unsigned index = t + scene.fastdraw_threshold;
  if (index >= scene.triangle_capacity() || index < scene.triangle_count) {
    ui::show_status(m, "Fast mode disable");
    scene.fastdraw_enabled = 0;
    return;
  }
  auto& c = model::triangle_at(scene.store, index).v;
  for (int k = 0; k < 3; ++k) {
    switch (m.view.view_mode) {
      case VIEW_XZ:
        c[3 * k] = sx[k];
        c[3 * k + 2] = sy[k];
        break;
      case VIEW_ZY:
        c[3 * k + 2] = sx[k];
        c[3 * k + 1] = sy[k];
        break;
      default:
        c[3 * k] = sx[k];
        c[3 * k + 1] = sy[k];
        break;
    }
  }
}

void widen_accumulator(model::Scene& scene, const model::Point3 (&p)[3], bool first) {
  auto& box = scene.shapes[0].bbox;
  if (first) box = {p[0].x, p[0].x, p[0].y, p[0].y, p[0].z, p[0].z};
  for (const model::Point3& v : p) {
    if (v.x < box[model::X_MIN]) box[model::X_MIN] = v.x;
    if (v.x > box[model::X_MAX]) box[model::X_MAX] = v.x;
    if (v.y < box[model::Y_MIN]) box[model::Y_MIN] = v.y;
    if (v.y > box[model::Y_MAX]) box[model::Y_MAX] = v.y;
    if (v.z < box[model::Z_MIN]) box[model::Z_MIN] = v.z;
    if (v.z > box[model::Z_MAX]) box[model::Z_MAX] = v.z;
  }
}

}  // namespace

void draw_triangle(Workspace& m, unsigned t, const model::Triangle& triangle, int shape, bool first, DrawMode mode,
                   std::FILE* export_file) {
  model::Scene& scene = m.scene;
  platform::Vga& vga = m.vga;
  const ui::IconButton& area = m.icons.view_area();
  vga.set_clip(area.x1, area.y1, area.x2, area.y2);

  // A copy: the triangle may be the scratch triangle that mode 2 fills.
  const model::Triangle local = triangle;
  const model::Shape& s = scene.shapes[static_cast<std::size_t>(shape) % model::SHAPE_TABLE_SIZE];
  model::Point3 world[3];
  for (int k = 0; k < 3; ++k)
    world[k] = model::transform_vertex(s, {local.v[3 * k], local.v[3 * k + 1], local.v[3 * k + 2]});

  if (mode == TRANSFORM_ONLY) {
    auto& out = scene.store.scratch_triangle.v;
    for (int k = 0; k < 3; ++k) out[3 * k] = world[k].x, out[3 * k + 1] = world[k].y, out[3 * k + 2] = world[k].z;
    return;
  }

  model::Point3 seen[3] = {world[0], world[1], world[2]};
  int visible = 0;
  if (m.view.camera_view) {
    for (model::Point3& p : seen) {
      const model::Point3 c = into_camera_space(m, p);
      float x = 0, y = 0;
      if (project_perspective(c, x, y)) ++visible;
      p = {x, y, c.z};
    }
  }

  vga.set_colour(s.colour_index);
  float sx[3], sy[3];
  for (int k = 0; k < 3; ++k) project_vertex(m, seen[k], sx[k], sy[k]);
  const bool out_of_sight = m.view.camera_view && m.view.view_mode == VIEW_XY && !m.view.oblique_view && visible == 0;
  if (!out_of_sight) {
    vga.move_to(to_screen_int(sx[0]), to_screen_int(sy[0]));
    vga.line_to(to_screen_int(sx[1]), to_screen_int(sy[1]));
    vga.line_to(to_screen_int(sx[2]), to_screen_int(sy[2]));
    vga.line_to(to_screen_int(sx[0]), to_screen_int(sy[0]));
  }

  if (export_file != nullptr) {
    std::fprintf(export_file, "%.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f\n", world[0].x, world[0].y,
                 world[0].z, world[1].x, world[1].y, world[1].z, world[2].x, world[2].y, world[2].z, s.colour_red,
                 s.colour_green, s.colour_blue);
  }

  if (scene.fastdraw_enabled) store_in_cache(m, t, sx, sy);

  if (mode == DRAW_AND_BOUND) widen_accumulator(scene, world, first);
}

}  // namespace views
