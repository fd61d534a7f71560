// Duplication with increments: the panel, its typed fields, and the passes.
//
// Faithful: the panel's place, labels, fields and formats, the buttons 77 to
// 90, the values kept from pass to pass within one command, the scale steps
// from the source's own half extent along each axis, the names from the
// first 4 characters and the name counter on an Ok pass only, a preview that
// takes its copies out of the table again (they stay on the screen until the
// next redraw) and a full triangle store that ends the command. Mended: a
// typed N below 1 makes no copy (its unsigned reading filled the table); an
// axis on which the source has no extent keeps the scale, with a message, as
// the R-M-S panel does; copies start from cleared fields (model::clear_left_over_fields);
// numbers that are no numbers are refused.
#include "tools/duplication.h"

#include <cmath>
#include <cstring>
#include <string>

#include "model/extent.h"
#include "model/object_file.h"
#include "tools/shape_copy.h"
#include "tools/tool_state.h"
#include "tools/value_rules.h"
#include "ui/buttons.h"
#include "ui/mouse_poll.h"
#include "ui/panel_buttons.h"
#include "ui/pictures.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace tools {

namespace {

using views::Workspace;

constexpr int PANEL_X1 = 67, PANEL_Y1 = 320, PANEL_X2 = 397, PANEL_Y2 = 416;
constexpr int COLUMNS[3] = {23, 32, 42};
constexpr int SCALE_ROW = 22, ROTATION_ROW = 23, TRANSLATION_ROW = 24, LAST_ROW = 25;
constexpr int ORBITAL_COLUMN = 29, COUNT_COLUMN = 42;
// The fields take 5 characters for a decimal number and 4 for a whole one:
// the text field holds one more character than its width.
constexpr int FLOAT_WIDTH = 4, INTEGER_WIDTH = 3;

enum Slot : int {
  SCALE_X = 77,
  ROTATION_X = 80,
  TRANSLATION_X = 83,
  ORBITAL_SWITCH = 86,
  PREVIEW = 87,
  OK = 88,
  QUIT = 89,
  COUNT = 90,
};

constexpr ui::PanelButton BUTTONS[] = {
    {77, 157, 336, 172, 351, 2, "X"},    {78, 232, 336, 247, 351, 2, "Y"},      {79, 307, 336, 322, 351, 2, "Z"},
    {80, 157, 352, 172, 367, 2, "X"},    {81, 232, 352, 247, 367, 2, "Y"},      {82, 307, 352, 322, 367, 2, "Z"},
    {83, 157, 368, 172, 383, 2, "X"},    {84, 232, 368, 247, 383, 2, "Y"},      {85, 307, 368, 322, 383, 2, "Z"},
    {86, 172, 384, 217, 399, 2, "Y/N"},  {87, 97, 400, 157, 415, 4, "preview"}, {88, 172, 400, 232, 415, 4, "Ok"},
    {89, 247, 400, 307, 415, 4, "Quit"}, {90, 292, 384, 322, 399, 2, "Nb"},
};

struct Panel {
  Workspace& m;
  ToolState& tools;
  Increments values;
  // The counts when the panel was last opened: a preview goes back to them.
  uint16_t saved_shapes = 0, saved_triangles = 0;

  void show_orbital() { ui::print_at(m, LAST_ROW, ORBITAL_COLUMN, "%s", tools.duplication_orbital ? "Yes" : "No "); }

  void show_values() {
    for (std::size_t a = 0; a < 3; ++a) {
      ui::print_at(m, SCALE_ROW, COLUMNS[a], "%.2f", static_cast<double>(values.scale[a]));
      ui::print_at(m, ROTATION_ROW, COLUMNS[a], "%i", values.rotation[a]);
      ui::print_at(m, TRANSLATION_ROW, COLUMNS[a], "%.2f", static_cast<double>(values.translation[a]));
    }
    ui::print_at(m, LAST_ROW, COUNT_COLUMN, "%i", values.count);
    show_orbital();
  }

  void open() {
    ui::save_screen_rectangle(m, PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2);
    saved_shapes = m.scene.shape_count;
    saved_triangles = m.scene.triangle_count;
    ui::draw_panel(m, PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2, 5);
    ui::print_at(m, SCALE_ROW, 10, "Scale inc");
    ui::print_at(m, ROTATION_ROW, 10, "Rot   inc");
    ui::print_at(m, TRANSLATION_ROW, 10, "Trans inc");
    ui::print_at(m, LAST_ROW, 10, "Rot orbital");
    show_values();
    ui::show_panel_buttons(m, BUTTONS);
    m.mouse.show();
  }

  void close() {
    ui::restore_screen_rectangle(m, PANEL_X1, PANEL_Y1);
    ui::hide_panel_buttons(m, BUTTONS);
  }

  // The typed answer, or "No".
  std::string ask(int row, int column, int width, int colour) {
    std::string answer;
    ui::input_line(m, row, column, width, colour, answer);
    return answer;
  }

  void type_float(int row, int column, float& value) {
    const std::string answer = ask(row, column, FLOAT_WIDTH, 2);
    const float typed = answer == "No" ? 0.0f : ui::leading_float(answer.c_str());
    if (finite_or_refused(m, typed)) value = typed;
    ui::print_at(m, row, column, "%.2f", static_cast<double>(value));
  }

  void type_integer(int row, int column, int colour, int16_t no_value, int16_t& value) {
    const std::string answer = ask(row, column, INTEGER_WIDTH, colour);
    value = answer == "No" ? no_value : typed_int16(answer.c_str());
    ui::print_at(m, row, column, "%i", value);
  }

  // The action of one button; true for the three that end the loop.
  bool act(int slot) {
    const std::size_t axis = static_cast<std::size_t>((slot - SCALE_X) % 3);
    if (slot >= SCALE_X && slot < ROTATION_X) {
      type_float(SCALE_ROW, COLUMNS[axis], values.scale[axis]);
    } else if (slot >= ROTATION_X && slot < TRANSLATION_X) {
      type_integer(ROTATION_ROW, COLUMNS[axis], 2, 0, values.rotation[axis]);
    } else if (slot >= TRANSLATION_X && slot < ORBITAL_SWITCH) {
      type_float(TRANSLATION_ROW, COLUMNS[axis], values.translation[axis]);
    } else if (slot == ORBITAL_SWITCH) {
      tools.duplication_orbital = !tools.duplication_orbital;
      show_orbital();
    } else if (slot == COUNT) {
      type_integer(LAST_ROW, COUNT_COLUMN, 3, 1, values.count);
    }
    return slot == PREVIEW || slot == OK || slot == QUIT;
  }

  // PREVIEW, OK or QUIT.
  int wait_for_choice() {
    ui::MousePoll mouse(m);
    for (;;) {
      if (!mouse.changed()) continue;
      for (int slot = SCALE_X; slot <= COUNT; ++slot) {
        ui::IconButton& button = m.icons[slot];
        if (mouse.b != 1 || ui::hit_button(button, mouse.x, mouse.y) == -1) continue;
        ui::draw_button(m, button, ui::BUTTON_PRESSED);
        const bool ends = act(slot);
        ui::draw_button(m, button, ui::BUTTON_RAISED);
        if (ends) return slot;
      }
    }
  }

  // The scale step of each axis from the source's half extents; an axis on
  // which the source has no extent keeps its scale (step 0), and says so.
  std::array<float, 3> scale_steps(int source) {
    const model::ShapeExtent extent = model::measure_shape_extent(m, m.scene, source);
    const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(source)];
    const float scales[3] = {s.scale_x, s.scale_y, s.scale_z};
    const float halves[3] = {extent.hx, extent.hy, extent.hz};
    std::array<float, 3> steps{};
    for (std::size_t a = 0; a < 3; ++a) {
      if (values.scale[a] == 0.0f) continue;
      const std::optional<float> step = scale_step_along(scales[a], halves[a], values.scale[a]);
      if (step)
        steps[a] = *step;
      else
        show_scale_kept(m);
    }
    return steps;
  }

  // Makes copy k of the source in the next slot; false when the table or the
  // store is full (`store_full` tells which).
  bool make_copy(int source, int k, bool keep, const std::array<float, 3>& steps, bool& out_of_range,
                 bool& store_full) {
    model::Scene& scene = m.scene;
    if (scene.shape_count + 1 > model::MAX_SHAPES) {
      ui::show_status(m, "Maximum number of object = %i ", MAX_SHAPES_SHOWN);
      ui::wait_click_or_key(m);
      return false;
    }
    const int c = ++scene.shape_count;
    model::Shape& copy = scene.shapes[static_cast<std::size_t>(c)];
    const model::Shape& o = scene.shapes[static_cast<std::size_t>(source)];
    model::clear_left_over_fields(copy);
    copy_source_fields(copy, o);
    copy.colour_index = model::next_colour_index(scene, m.icons.background_colour());
    if (keep) {
      name_copy(scene, copy, o);
      copy.group = o.group;
      file_copy(m, scene, c);
    } else {
      std::memcpy(copy.name, o.name, sizeof copy.name);
      std::memcpy(copy.definition_name, o.definition_name, sizeof copy.definition_name);
    }
    store_transform(copy, copy_transform(transform_of(o), values, steps, k, out_of_range));
    if (!copy_triangles(m, scene, source, c)) {
      if (keep) unfile_copy(scene, c);
      --scene.shape_count;
      store_full = true;
      return false;
    }
    if (tools.duplication_orbital) copy.orbital = model::ORBITAL;
    views::draw_shape(m, m.icons[ui::SLOT_VIEW_AREA], c);
    return true;
  }

  // One preview or Ok pass on the active shape; false when the store filled
  // up, which ends the command.
  bool run_pass(bool keep) {
    model::Scene& scene = m.scene;
    const int source = scene.active_shape;
    const std::array<float, 3> steps = scale_steps(source);
    bool out_of_range = false, store_full = false;
    for (int k = 1; k <= values.count; ++k)
      if (!make_copy(source, k, keep, steps, out_of_range, store_full)) break;
    if (out_of_range) ui::show_status_for(m, 1000, "Value out of range : the value is kept");
    if (!keep) {
      scene.shape_count = saved_shapes;
      scene.triangle_count = saved_triangles;
      if (scene.triangle_count > scene.fastdraw_threshold) {
        ui::show_status(m, "Fastdraw mode disable");
        scene.fastdraw_enabled = 0;
      } else {
        scene.fastdraw_enabled = 1;
      }
    } else {
      // Deliberate: the last shape becomes active even when no copy was made.
      scene.active_shape = scene.shape_count;
      views::update_shape_label(m);
    }
    return !store_full;
  }
};

float finite_or(float value, float fallback, bool& out_of_range) {
  if (std::isfinite(value)) return value;
  out_of_range = true;
  return fallback;
}

}  // namespace

Transform copy_transform(const Transform& s, const Increments& inc, const std::array<float, 3>& steps, int k,
                         bool& out_of_range) {
  const float fk = static_cast<float>(k);
  Transform t;
  t.rotation_x = to_rotation(s.rotation_x + k * inc.rotation[0]);
  t.rotation_y = to_rotation(s.rotation_y + k * inc.rotation[1]);
  t.rotation_z = to_rotation(s.rotation_z + k * inc.rotation[2]);
  t.translation_x = finite_or(s.translation_x + fk * inc.translation[0], s.translation_x, out_of_range);
  t.translation_y = finite_or(s.translation_y + fk * inc.translation[1], s.translation_y, out_of_range);
  t.translation_z = finite_or(s.translation_z + fk * inc.translation[2], s.translation_z, out_of_range);
  t.scale_x = finite_or(s.scale_x + fk * steps[0], s.scale_x, out_of_range);
  t.scale_y = finite_or(s.scale_y + fk * steps[1], s.scale_y, out_of_range);
  t.scale_z = finite_or(s.scale_z + fk * steps[2], s.scale_z, out_of_range);
  return t;
}

void run_duplication(Workspace& m, ToolState& tools) {
  if (m.scene.shape_count == 0 || m.scene.shape_count >= model::MAX_SHAPES) return;
  Panel panel{m, tools, {}};
  for (;;) {
    panel.open();
    const int choice = panel.wait_for_choice();
    panel.close();
    if (choice == QUIT) break;
    if (!panel.run_pass(choice == OK)) break;
  }
  tools.duplication_orbital = false;
}

}  // namespace tools
