// One shape and the whole scene: the group filter, the dashed unit square of
// a group, group instances drawn through the scratch triangle, fast drawing
// from the cache, hidden shapes and the line from the camera to its look-at.
//
// Faithful: the order of the shapes and steps, the group display step that
// thins out group instances and fast redraws, the messages. Guarded: damaged
// values (a group number outside the fifty groups, a list entry beyond the
// shape table, a triangle range beyond the store) draw nothing rather than
// read outside the tables.
#include "model/scene.h"
#include "model/shape_status.h"
#include "platform/mouse.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/screen_int.h"
#include "views/workspace.h"

namespace views {

namespace {

constexpr uint16_t DASHED_LINE = 0xF0F0;
constexpr uint16_t SOLID_LINE = 0xFFFF;
constexpr int GROUP_SQUARE_COLOUR = 12;

unsigned drawable_end(const model::Scene& scene, const model::Shape& s) {
  const unsigned end = s.end_triangle;
  return end < scene.triangle_capacity() ? end : scene.triangle_capacity();
}

unsigned display_step(const Workspace& m) {
  return m.view.group_shape_step < 1 ? 1u : static_cast<unsigned>(m.view.group_shape_step);
}

void draw_shape_in_mode(Workspace& m, const ui::IconButton& area, int shape, DrawMode mode) {
  model::Scene& scene = m.scene;
  if (shape < 0 || shape >= model::SHAPE_TABLE_SIZE) return;
  model::Shape& s = scene.shapes[static_cast<std::size_t>(shape)];
  {
    ui::PointerHidden hidden(m.mouse);
    m.vga.set_clip(area.x1, area.y1, area.x2, area.y2);
    const unsigned end = drawable_end(scene, s);
    for (unsigned t = s.first_triangle; t < end; ++t)
      draw_triangle(m, t, model::triangle_at(scene.store, t), shape, t == s.first_triangle, mode, nullptr);
    if (mode == DRAW_AND_BOUND) s.bbox = scene.shapes[0].bbox;
    m.mouse.set_pointer_shape(platform::POINTER_CROSSHAIR);
  }
  m.vga.set_clip(0, 0, 639, 479);
}

// The dashed square of one scene unit about the origin that marks a group view.
void draw_group_square(Workspace& m) {
  platform::Vga& vga = m.vga;
  const float ox = m.view.screen_origin_x, oy = m.view.screen_origin_y, half = 0.5f * m.scene.zoom;
  const int left = to_screen_int(ox - half), right = to_screen_int(ox + half);
  const int top = to_screen_int(oy - half), bottom = to_screen_int(oy + half);
  vga.set_colour(GROUP_SQUARE_COLOUR);
  vga.set_line_style(DASHED_LINE);
  vga.move_to(left, top);
  vga.line_to(right, top);
  vga.line_to(right, bottom);
  vga.line_to(left, bottom);
  vga.line_to(left, top);
  vga.set_line_style(SOLID_LINE);
}

// The instance's own marker mesh, then every member of the group it shows,
// transformed by the member and then by the instance.
void draw_group_instance(Workspace& m, int instance, std::FILE* export_file) {
  model::Scene& scene = m.scene;
  const model::Shape& s = scene.shapes[static_cast<std::size_t>(instance)];
  const int16_t fastdraw = scene.fastdraw_enabled;
  scene.fastdraw_enabled = 0;
  const unsigned end = drawable_end(scene, s);
  for (unsigned t = s.first_triangle; t < end; ++t)
    draw_triangle(m, t, model::triangle_at(scene.store, t), instance, false, DRAW_LINES, export_file);

  const float shown = s.texture_value;
  if (shown > -1.0f && shown < static_cast<float>(model::MAX_GROUPS)) {
    const model::Group& group = scene.groups[static_cast<std::size_t>(static_cast<int>(shown))];
    const unsigned step = display_step(m);
    for (int i = 0; i < model::CSG_LIST_LENGTH && group.list[static_cast<std::size_t>(i)] != 0; ++i) {
      const int member = group.list[static_cast<std::size_t>(i)];
      if (member >= model::CSG_DIFFERENCE || member >= model::SHAPE_TABLE_SIZE) continue;  // CSG markers draw nothing
      const model::Shape& ms = scene.shapes[static_cast<std::size_t>(member)];
      if (ms.hidden) continue;
      const unsigned member_end = drawable_end(scene, ms);
      for (unsigned t = ms.first_triangle; t < member_end; t += step) {
        draw_triangle(m, t, model::triangle_at(scene.store, t), member, false, TRANSFORM_ONLY, nullptr);
        draw_triangle(m, t, scene.store.scratch_triangle, instance, false, DRAW_LINES, export_file);
      }
    }
  }
  scene.fastdraw_enabled = fastdraw;
}

void draw_from_cache(Workspace& m, const model::Shape& s) {
  model::Scene& scene = m.scene;
  platform::Vga& vga = m.vga;
  vga.set_colour(s.colour_index);
  const unsigned step = display_step(m);
  const unsigned threshold = scene.fastdraw_threshold;
  const unsigned end = s.end_triangle + threshold;
  const unsigned capacity = scene.triangle_capacity();
  for (unsigned index = s.first_triangle + threshold; index < end && index < capacity; index += step) {
    const auto& c = model::triangle_at(scene.store, index).v;
    int a = 0, b = 1;  // XY: (c[0], c[1]) per vertex
    if (m.view.view_mode == VIEW_XZ) a = 0, b = 2;
    if (m.view.view_mode == VIEW_ZY) a = 2, b = 1;
    vga.move_to(to_screen_int(c[a]), to_screen_int(c[b]));
    vga.line_to(to_screen_int(c[3 + a]), to_screen_int(c[3 + b]));
    vga.line_to(to_screen_int(c[6 + a]), to_screen_int(c[6 + b]));
    vga.line_to(to_screen_int(c[a]), to_screen_int(c[b]));
  }
}

void draw_camera_line(Workspace& m) {
  const model::Scene& scene = m.scene;
  const model::Shape& camera = scene.shapes[scene.camera_shape % model::SHAPE_TABLE_SIZE];
  const model::Shape& lookat = scene.shapes[scene.lookat_shape % model::SHAPE_TABLE_SIZE];
  float x0, y0, x1, y1;
  project_vertex(m, {camera.translation_x, camera.translation_y, camera.translation_z}, x0, y0);
  project_vertex(m, {lookat.translation_x, lookat.translation_y, lookat.translation_z}, x1, y1);
  m.vga.set_colour(camera.colour_index);
  m.vga.move_to(to_screen_int(x0), to_screen_int(y0));
  m.vga.line_to(to_screen_int(x1), to_screen_int(y1));
}

}  // namespace

void draw_shape(Workspace& m, const ui::IconButton& area, int shape) {
  draw_shape_in_mode(m, area, shape, DRAW_AND_BOUND);
}

void draw_shape_plain(Workspace& m, const ui::IconButton& area, int shape) {
  draw_shape_in_mode(m, area, shape, DRAW_LINES);
}

void draw_scene(Workspace& m, const ui::IconButton& area, std::FILE* export_file) {
  model::Scene& scene = m.scene;
  platform::Vga& vga = m.vga;
  {
    ui::PointerHidden hidden(m.mouse);
    // The camera view moves its window to the screen's corner and keeps the
    // status line for its own use.
    if (area.x1 != 0) ui::show_status(m, export_file != nullptr ? "Save TXT ..." : "Draw ...");
    select_view_area(m, m.view.view_mode);
    draw_grid(m, area);
    vga.set_clip(area.x1, area.y1, area.x2, area.y2);
    if (scene.current_group != 0) draw_group_square(m);

    for (int shape = 1; shape <= scene.shape_count && shape < model::SHAPE_TABLE_SIZE; ++shape) {
      model::Shape& s = scene.shapes[static_cast<std::size_t>(shape)];
      if (m.view.group_filter && s.group != scene.current_group) continue;
      if (m.view.camera_view && (shape == scene.camera_shape || shape == scene.lookat_shape)) continue;
      // A hidden group instance is skipped like every other hidden shape: the
      // triangle export, drawn by this same loop, leaves every hidden shape
      // out, and so does the POV file.
      if (s.hidden) continue;
      const bool full = !scene.fastdraw_enabled || m.view.full_draw || export_file != nullptr ||
                        s.kind == model::SHAPE_GROUP_INSTANCE;
      if (s.kind == model::SHAPE_GROUP_INSTANCE) {
        draw_group_instance(m, shape, export_file);
      } else if (full) {
        const unsigned end = drawable_end(scene, s);
        for (unsigned t = s.first_triangle; t < end; ++t)
          draw_triangle(m, t, model::triangle_at(scene.store, t), shape, false, DRAW_LINES, export_file);
      } else {
        draw_from_cache(m, s);
      }
    }
    // The program drew this line after every shape of the loop; the last
    // drawing is the one that shows, so once after the loop gives the same
    // picture.
    if (scene.camera_shape != 0 && scene.lookat_shape != 0 && !m.view.camera_view && scene.current_group == 0 &&
        !m.view.oblique_view)
      draw_camera_line(m);

    vga.set_clip(0, 0, 639, 479);
    m.mouse.set_pointer_shape(platform::POINTER_CROSSHAIR);
    if (area.x1 != 0) model::show_shape_status(m, m.scene);
  }
}

}  // namespace views
