// The status line (row 28, column 15, 66 characters), the active shape's
// summary on it, and the busy-wait pause.
//
// Faithful: the texts and positions are the program's own, and the pause
// reads the millisecond clock until it has moved on by n. Guarded: a group
// number that lies outside the 50 groups (a damaged scene file) shows a blank
// group name instead of reading past the group table.
#include "shell/status_line.h"

#include <cstdarg>
#include <cstdint>

#include "model/scene.h"
#include "platform/format.h"
#include "shell/modeller.h"
#include "shell/pointer_guard.h"

namespace shell {

namespace {

const char* group_name_or_blank(const model::Scene& scene, int group) {
  if (group < 0 || group >= model::MAX_GROUPS) return "";
  return scene.groups[static_cast<std::size_t>(group)].name;
}

void show_status_v(Modeller& m, const char* format, std::va_list args) {
  clear_status_line(m);
  const std::string text = platform::vformat(format, args);
  PointerHidden hidden(m.mouse);
  m.vga.out_text(text);
}

}  // namespace

void clear_status_line(Modeller& m) {
  PointerHidden hidden(m.mouse);
  m.vga.set_text_position(STATUS_ROW, STATUS_COLUMN);
  m.vga.out_text(std::string(STATUS_WIDTH, ' '));
  m.vga.set_text_position(STATUS_ROW, STATUS_COLUMN);
}

void show_status(Modeller& m, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  show_status_v(m, format, args);
  va_end(args);
}

void show_status_for(Modeller& m, int ms, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  show_status_v(m, format, args);
  va_end(args);
  delay_ms(m, ms);
}

void show_shape_status(Modeller& m) {
  const model::Scene& scene = m.scene;
  const model::Shape& shape = scene.shapes[scene.active_shape % model::SHAPE_TABLE_SIZE];
  clear_status_line(m);
  PointerHidden hidden(m.mouse);
  platform::Vga& vga = m.vga;
  if (scene.shape_count != 0 && shape.kind != model::SHAPE_PROFILE && shape.kind != model::SHAPE_GROUP_INSTANCE) {
    vga.out_textf(" {%i/%i}{%.19s}{%.19s}{R%.3fG%.3fB%.3f}{%.8s}", scene.active_shape, scene.shape_count, shape.name,
                  shape.texture_name, shape.colour_red, shape.colour_green, shape.colour_blue,
                  group_name_or_blank(scene, shape.group));
  }
  if (shape.kind == model::SHAPE_GROUP_INSTANCE) {
    // The group an instance shows is kept in its texture value.
    const float shown = shape.texture_value;
    const int group = shown > -1.0f && shown < float(model::MAX_GROUPS) ? static_cast<int>(shown) : -1;
    vga.out_textf(" {%i}{%.19s}{Groupe : %.8s}", scene.active_shape, shape.name, group_name_or_blank(scene, group));
  }
  if (shape.kind == model::SHAPE_PROFILE)
    vga.out_textf(" {%i}{%.19s}{Profil, Use [Spline] icone to generate shape}", scene.active_shape, shape.name);
  if (shape.hidden == 1) {
    const int text_colour = vga.text_colour();
    vga.set_text_position(STATUS_ROW, STATUS_COLUMN);
    vga.set_text_colour(4);
    vga.out_text("H");
    vga.set_text_colour(text_colour);
  }
}

void delay_ms(Modeller& m, int ms) {
  // The elapsed time is taken modulo 2^32, so a pause neither ends early nor
  // hangs when the clock wraps.
  if (ms <= 0) return;
  const uint32_t start = m.clock.ms();
  while (m.clock.ms() - start < static_cast<uint32_t>(ms)) {
  }
}

}  // namespace shell
