// Picking, dragging, rectangle scaling and zoom in a view area. These loops
// poll the mouse and act only on a change of position or buttons, as the
// program did, so a held button does one thing.
#include "views/picking.h"

#include <cmath>
#include <cstdio>

#include "model/scene.h"
#include "ui/buttons.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/projection.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace views {
namespace {

// The bbox indices of the minimum on the view's horizontal and vertical axes.
int horizontal_axis(const Workspace& m) { return m.view.view_mode == VIEW_ZY ? model::Z_MIN : model::X_MIN; }
int vertical_axis(const Workspace& m) { return m.view.view_mode == VIEW_XZ ? model::Z_MIN : model::Y_MIN; }

std::array<float, 6>& drag_box(Workspace& m) { return m.scene.shapes[0].bbox; }

const ui::IconButton& area(const Workspace& m) { return m.icons[ui::SLOT_VIEW_AREA]; }

void toggle_drag_box(Workspace& m) { toggle_selection_marker(m, area(m), 0); }

// A scene value to a pointer position, kept inside what a mouse can reach.
int to_pointer(float value) {
  if (!(value > -10000.0f)) return -10000;
  if (value > 10000.0f) return 10000;
  return static_cast<int>(value);
}

// Puts the pointer on the screen point of the box's top-left corner.
void pointer_to_corner(Workspace& m, const std::array<float, 6>& box) {
  int h = horizontal_axis(m), v = vertical_axis(m);
  float x = box[static_cast<std::size_t>(h)] * m.scene.zoom + m.view.screen_origin_x;
  float y = m.view.screen_origin_y - box[static_cast<std::size_t>(v + 1)] * m.scene.zoom;
  m.mouse.move_to(to_pointer(x), to_pointer(y));
}

// One pointer event of the rubber box: it comes off the screen, the read-out
// at row 28, column 15 shows it as it was, `place` gives it its new place
// from the pointer in scene units, and it goes back on.
template <typename Place>
void redraw_drag_box(Workspace& m, int px, int py, const char* readout, Place place) {
  ui::PointerHidden hidden(m.mouse);
  toggle_drag_box(m);
  m.vga.set_text_position(28, 15);
  m.vga.out_text(readout);
  place(screen_to_u(m, px), screen_to_v(m, py));
  toggle_drag_box(m);
}

// Polls until the mouse differs from the last reading.
struct PointerEvents {
  int x, y, b;
  PointerEvents(int x, int y, int b) : x(x), y(y), b(b) {}
  void next(Workspace& m) {
    int nx, ny, nb;
    do m.mouse.read(nx, ny, nb);
    while (nx == x && ny == y && nb == b);
    x = nx;
    y = ny;
    b = nb;
  }
};

}  // namespace

bool strictly_inside(const ui::IconButton& a, int x, int y) { return x > a.x1 && x < a.x2 && y > a.y1 && y < a.y2; }

bool has_rotation(const model::Shape& s) { return s.rotation_x != 0 || s.rotation_y != 0 || s.rotation_z != 0; }

void wait_buttons_released(Workspace& m) {
  int x, y, b;
  do m.mouse.read(x, y, b);
  while (b != 0);
}

float screen_to_u(const Workspace& m, int px) {
  return (static_cast<float>(px) - m.view.screen_origin_x) / m.scene.zoom;
}
float screen_to_v(const Workspace& m, int py) {
  return (m.view.screen_origin_y - static_cast<float>(py)) / m.scene.zoom;
}

void pick_shape(Workspace& m, int px, int py) {
  ui::show_status(m, "Search selected shape ..");
  float u = screen_to_u(m, px), v = screen_to_v(m, py);
  std::size_t h = static_cast<std::size_t>(horizontal_axis(m)), w = static_cast<std::size_t>(vertical_axis(m));
  model::Scene& scene = m.scene;
  for (int s = 1; s <= scene.shape_count; ++s) {
    const model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    const auto& box = shape.bbox;
    bool hit = box[h] < u && u < box[h + 1] && box[w] < v && v < box[w + 1];
    if (!hit || (m.view.group_filter && shape.group != scene.current_group)) continue;
    toggle_selection_marker(m, area(m), scene.active_shape);
    scene.active_shape = static_cast<uint16_t>(s);
    // Deliberate: only the XY view gives the label the shape's colour; in
    // the other views the label keeps the colour it had.
    int colour = m.view.view_mode == VIEW_XY ? shape.colour_index : m.icons[ui::SLOT_SHAPE_LABEL].colour;
    show_label(m, shape.name, colour);
    toggle_selection_marker(m, area(m), scene.active_shape);
    return;
  }
}

void move_shape_by_drag(Workspace& m, int px, int py, int buttons) {
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  ui::draw_button(m, m.icons[ui::SLOT_ARM_MOVE], ui::BUTTON_PRESSED);
  if (has_rotation(shape) && shape.orbital == model::ORBITAL) {
    ui::show_status(m, "Move not authorized with Orbital rotation (Press a key)");
    ui::wait_acknowledge(m);
  } else if (m.scene.active_shape != 0 && strictly_inside(area(m), px, py)) {
    // Slot 0 is no shape: with nothing active there is nothing to move.
    m.view.move_armed = false;
    auto& box = drag_box(m);
    box = shape.bbox;
    m.mouse.set_pointer_shape(platform::POINTER_MOVE);
    pointer_to_corner(m, box);
    std::size_t h = static_cast<std::size_t>(horizontal_axis(m)), v = static_cast<std::size_t>(vertical_axis(m));
    PointerEvents pointer(px, py, buttons);
    for (bool moving = true; moving;) {
      pointer.next(m);
      char readout[256];
      std::snprintf(readout, sizeof readout, "X_mp(%.2f,%.2f) Y_mp(%.2f,%.2f) Z_mp(%.2f,%.2f)  ", double(box[0]),
                    double(box[1]), double(box[2]), double(box[3]), double(box[4]), double(box[5]));
      redraw_drag_box(m, pointer.x, pointer.y, readout, [&](float u, float w) {
        box[h] = u;
        box[h + 1] = u + (shape.bbox[h + 1] - shape.bbox[h]);
        box[v + 1] = w;
        box[v] = w - (shape.bbox[v + 1] - shape.bbox[v]);
      });
      if (pointer.b != 2) continue;
      moving = false;
      if (shape.bbox[model::X_MAX] != shape.bbox[model::X_MIN] &&
          shape.bbox[model::Y_MAX] != shape.bbox[model::Y_MIN]) {
        float ch = box[h] + (box[h + 1] - box[h]) * 0.5f;
        float cv = box[v] + (box[v + 1] - box[v]) * 0.5f;
        switch (m.view.view_mode) {
          case VIEW_XZ:
            shape.translation_x = ch;
            shape.translation_z = cv;
            break;
          case VIEW_ZY:
            shape.translation_z = ch;
            shape.translation_y = cv;
            break;
          default:
            shape.translation_x = ch;
            shape.translation_y = cv;
            break;
        }
        draw_shape(m, area(m), m.scene.active_shape);
        m.view.redraw_pending = true;
      } else {
        ui::show_status(m, "Prob in rectangle XY or division by 0");
      }
    }
  }
  ui::draw_button(m, m.icons[ui::SLOT_ARM_MOVE], ui::BUTTON_RAISED);
  wait_buttons_released(m);
}

void scale_by_rectangle(Workspace& m) {
  if (m.scene.active_shape == 0) return;  // slot 0 is no shape
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  const auto& sb = shape.bbox;
  auto& box = drag_box(m);
  box = sb;
  pointer_to_corner(m, box);
  bool uniform = shape.kind == model::SHAPE_SPHERE || shape.kind == model::SHAPE_BLOB_PLUS ||
                 shape.kind == model::SHAPE_BLOB_MINUS;
  std::size_t h = static_cast<std::size_t>(horizontal_axis(m)), v = static_cast<std::size_t>(vertical_axis(m));
  int x, y, b;
  m.mouse.read(x, y, b);
  PointerEvents pointer(x, y, b);
  for (bool scaling = true; scaling;) {
    pointer.next(m);
    char readout[256];
    std::snprintf(readout, sizeof readout, "DimX(%f) DimY(%f) DimZ(%f)   ", double(std::fabs(box[1] - box[0])),
                  double(std::fabs(box[3] - box[2])), double(std::fabs(box[5] - box[4])));
    redraw_drag_box(m, pointer.x, pointer.y, readout, [&](float u, float w) {
      if (uniform) {
        float c[3] = {sb[0] + (sb[1] - sb[0]) * 0.5f, sb[2] + (sb[3] - sb[2]) * 0.5f, sb[4] + (sb[5] - sb[4]) * 0.5f};
        float r = std::fabs(u - (m.view.view_mode == VIEW_ZY ? c[2] : c[0]));
        for (int axis = 0; axis < 3; ++axis) {
          box[static_cast<std::size_t>(2 * axis)] = c[axis] - r;
          box[static_cast<std::size_t>(2 * axis + 1)] = c[axis] + r;
        }
      } else {
        box[h] = u;
        box[h + 1] = sb[h + 1] + (sb[h] - u);
        box[v + 1] = w;
        box[v] = sb[v] + (sb[v + 1] - w);
      }
    });
    if (pointer.b != 2) continue;
    scaling = false;
    if (sb[model::X_MAX] == sb[model::X_MIN] || sb[model::Y_MAX] == sb[model::Y_MIN]) {
      ui::show_status(m, "Prob in rectangle or division by 0");
      continue;
    }
    // An axis along which the shape has no extent keeps its scale; this
    // also guards the z axis of a flat sphere or blob, which the x and y
    // test above does not see.
    auto factor = [&](std::size_t axis) {
      float extent = sb[axis + 1] - sb[axis];
      return extent == 0.0f ? 1.0f : (box[axis + 1] - box[axis]) / extent;
    };
    float f[3] = {1.0f, 1.0f, 1.0f};
    if (uniform) {
      for (std::size_t axis = 0; axis < 3; ++axis) f[axis] = factor(2 * axis);
    } else {
      f[h / 2] = factor(h);
      f[v / 2] = factor(v);
    }
    shape.scale_x *= f[0];
    shape.scale_y *= f[1];
    shape.scale_z *= f[2];
    draw_shape(m, area(m), m.scene.active_shape);
  }
  if (m.view.three_view) m.view.redraw_pending = true;
}

int zoom_to_rectangle(Workspace& m) {
  ui::clear_status_line(m);
  m.vga.set_text_position(28, 15);
  m.vga.out_text("Press Left mouse button for select area Right to zoom");
  int x, y, b;
  m.mouse.read(x, y, b);
  int corner_x = x, corner_y = y;
  const ui::IconButton& a = area(m);
  float w0 = static_cast<float>(a.x1 - a.x2) * m.scene.zoom;
  wait_buttons_released(m);
  m.mouse.read(x, y, b);

  auto& box = drag_box(m);
  std::size_t h = static_cast<std::size_t>(horizontal_axis(m)), v = static_cast<std::size_t>(vertical_axis(m));
  bool shown = false, corner_just_set = false;
  float w = 0.0f;
  PointerEvents pointer(x, y, b);
  for (bool selecting = true; selecting;) {
    pointer.next(m);
    // The box is taken off only when it is on the screen: the event that
    // sets the first corner shows it for the first time.
    bool was_shown = shown;
    // Deliberate: a left-button event sets the corner only when the event
    // before did not, so dragging with the left button held moves the
    // corner on every other event, as the program did.
    if (pointer.b == 1 && !corner_just_set) {
      corner_x = pointer.x;
      corner_y = pointer.y;
      shown = true;
      corner_just_set = true;
    } else {
      corner_just_set = false;
    }
    ui::PointerHidden hidden(m.mouse);
    if (was_shown) toggle_drag_box(m);
    box[h] = screen_to_u(m, corner_x);
    box[v + 1] = screen_to_v(m, corner_y);
    box[h + 1] = screen_to_u(m, pointer.x);
    box[v] = screen_to_v(m, pointer.y);
    w = static_cast<float>(pointer.x - corner_x) * m.scene.zoom;
    if (shown) toggle_drag_box(m);
    if (pointer.b == 2) selecting = false;
  }
  if (w == 0.0f) return 0;
  // Zooming again and again into a sliver of a pixel runs out of floats; the
  // zoom then stays as it was.
  float zoom = std::fabs(w0 / w) * m.scene.zoom;
  if (!std::isfinite(zoom)) return 0;
  m.scene.zoom = zoom;
  float cx = box[0] + (box[1] - box[0]) * 0.5f;
  float cy = box[3] + (box[2] - box[3]) * 0.5f;
  float cz = box[4] + (box[5] - box[4]) * 0.5f;
  m.scene.view_pan = {-cx, -cy, -cz};
  select_view_area(m, m.view.view_mode);
  return 1;
}

}  // namespace views
