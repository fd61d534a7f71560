// The free capture's polling loop with its read-out, rubber band and dots,
// and the dots of a loaded profile shape.
//
// Faithful: the read-out in scene units on every change of the mouse, the
// messages and the 100-dot limit, a dot stored at every movement poll while
// the left button is held, the rubber band left on the screen when both
// buttons end the capture; a profile shape's dots placed with z first
// multiplied by the zoom, then scaled, rotated and translated, whatever its
// orbital flag. Guarded: a profile shape of more than 100 dots used to run
// past the dot buffer; it keeps its first 100 and says so.
#include "profiles/capture.h"

#include <algorithm>

#include "ui/mouse_poll.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/workspace.h"
#include "views/xor_segment.h"

namespace profiles {

namespace {

// The rubber band from the last dot to the pointer; an exclusive-or line,
// so drawing it again takes it away.
struct RubberBand {
  views::Workspace& m;
  int from_x = 0, from_y = 0, to_x = 0, to_y = 0;
  bool shown = false;

  void toggle() {
    ui::PointerHidden hidden(m.mouse);
    const ui::IconButton& area = m.icons.view_area();
    m.vga.set_clip(area.x1, area.y1, area.x2, area.y2);
    views::xor_segment(m, from_x, from_y, to_x, to_y);
    m.vga.set_clip(0, 0, 639, 479);
  }
  void erase() {
    if (shown) toggle();
    shown = false;
  }
  void draw_to(int x, int y) {
    to_x = x, to_y = y;
    toggle();
    shown = true;
  }
  // The band drawn last stays on the screen as a segment of the profile.
  void start_at(int x, int y) {
    from_x = x, from_y = y;
    shown = false;
  }
};

void show_read_out(views::Workspace& m, ViewCentre c, int x, int y) {
  const float k = m.scene.zoom;
  m.vga.set_text_position(1, 51);
  m.vga.out_textf("X : %4.2f Y : %4.2f     ", static_cast<double>(static_cast<float>(x - c.x) / k),
                  static_cast<double>(static_cast<float>(c.y - y) / k));
}

}  // namespace

int capture_free_profile(views::Workspace& m, ProfileState& state, ViewCentre centre) {
  ui::show_status(m, "Press Left mouse button for start Right to stop");
  m.mouse.move_to(centre.x, centre.y);
  m.mouse.set_pointer_shape(platform::POINTER_CROSSHAIR);
  const float k = m.scene.zoom;
  RubberBand band{m};
  int count = -1;  // not started
  ui::MousePoll mouse(m);
  for (;;) {
    if (!mouse.changed()) continue;
    const int x = mouse.x, y = mouse.y, b = mouse.b;
    show_read_out(m, centre, x, y);
    if (count >= 0) {
      band.erase();
      band.draw_to(x, y);
    }
    if (b == 1) {
      if (count < 0) {
        count = 0;
        band.start_at(x, y);
      }
      if (count >= DOT_CAPACITY) {
        ui::show_status(m, "Maximun Nb of dot  %i ", DOT_CAPACITY);
        continue;
      }
      state.profile[static_cast<std::size_t>(count)] = {static_cast<float>(x), static_cast<float>(y), 0.0f};
      ui::show_status(m, "Dot N\xF8 %i < X:%f Y:%f Z:%f >", count,
                      static_cast<double>(static_cast<float>(x - centre.x) / k),
                      static_cast<double>(static_cast<float>(centre.y - y) / k), 0.0);
      ++count;
      band.start_at(x, y);
    } else if (b == 2 && count >= 0) {
      band.erase();
      return count;
    } else if (b == 3) {
      // Deliberate: both buttons end the capture at once and the rubber
      // band stays on the screen, as it always did.
      return count < 0 ? 0 : count;
    }
  }
}

int profile_shape_dots(views::Workspace& m, ProfileState& state) {
  const model::Scene& scene = m.scene;
  const model::Shape& shape = scene.shapes[scene.active_shape];
  const float k = scene.zoom;
  // Deliberate: z is multiplied by the zoom before the shape's scales (1 /
  // zoom for a loaded profile), so a profile file's z is in scene units and
  // its x and y in pixels; the orbital flag is not looked at.
  auto place = [&](const model::Triangle& t, std::size_t vertex) {
    model::Point3 p{t.v[3 * vertex], t.v[3 * vertex + 1], t.v[3 * vertex + 2] * k};
    p = {p.x * shape.scale_x, p.y * shape.scale_y, p.z * shape.scale_z};
    p = model::rotate_by_shape(p, shape);
    return model::Point3{p.x + shape.translation_x, p.y + shape.translation_y, p.z + shape.translation_z};
  };
  const unsigned end = std::min<unsigned>(shape.end_triangle, scene.triangle_capacity());
  if (shape.first_triangle >= end) return 0;
  int count = 0;
  for (unsigned t = shape.first_triangle; t < end && count < DOT_CAPACITY; ++t)
    state.profile[static_cast<std::size_t>(count++)] = place(model::triangle_at(scene.store, t), 0);
  const unsigned dots = end - shape.first_triangle + 1;
  if (count < DOT_CAPACITY) {
    state.profile[static_cast<std::size_t>(count++)] = place(model::triangle_at(scene.store, end - 1), 1);
  } else if (dots > DOT_CAPACITY) {
    ui::show_status_for(m, 1000, "Profil of %u dots : only the first %i are kept", dots, DOT_CAPACITY);
  }
  return count;
}

}  // namespace profiles
