// The rotate-move-scale panel's screen and mouse loop. While it runs it owns
// the mouse: only the active icon records react, a held button acts once,
// and the shape is shown as an XOR box of its local bounds under the
// candidate transform, redrawn after every change.
#include "tools/rms_panel.h"

#include <string>

#include "model/extent.h"
#include "tools/tool_state.h"
#include "tools/value_rules.h"
#include "ui/buttons.h"
#include "ui/mouse_poll.h"
#include "ui/panel_buttons.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/shape_label.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace tools {
namespace {

using views::Workspace;

// The panel's own buttons, activated while it is open (6 and 7 belong to the
// main screen and stay active).
constexpr int PANEL_BUTTONS[] = {8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18,  19, 20,
                                 21, 33, 34, 35, 36, 37, 38, 39, 142, 143, 146, 147};
// Shown when the panel opens and put back after each prompt, because prompts and help share the
// status line.
constexpr const char* PANEL_HELP = "{Left} Dynamic Transformations {Right} Direct Input Value";

// The values of the button pairs, by axis X, Y, Z.
constexpr int16_t Transform::*ROTATIONS[3] = {&Transform::rotation_x, &Transform::rotation_y, &Transform::rotation_z};
constexpr float Transform::*TRANSLATIONS[3] = {&Transform::translation_x, &Transform::translation_y,
                                               &Transform::translation_z};
constexpr float Transform::*SCALES[3] = {&Transform::scale_x, &Transform::scale_y, &Transform::scale_z};

// The user edits `candidate`, while `drawn` is the transform of the box now on screen. The shape
// itself changes only through store_transform, when stepping to another shape or closing with OK.
struct Panel {
  Workspace& m;
  ToolState& tools;
  Transform candidate, drawn;
  std::array<float, 6> bounds{};
  float scale_step = MIN_SCALE;
  bool open = true;

  // Read from the scene on each call, so shape() refers to another shape as soon as step_to
  // changes active_shape. Shape numbers run from 1 to shape_count.
  int active() const { return m.scene.active_shape; }
  model::Shape& shape() { return m.scene.shapes[static_cast<std::size_t>(active())]; }

  // Bounds hold min, max pairs per axis, so the even entries form the low corner and the odd ones
  // the high corner. Being XOR, a second call with the same transform and bounds erases the box.
  void draw_preview(const Transform& t) {
    views::draw_box_preview(m, {bounds[0], bounds[2], bounds[4]}, {bounds[1], bounds[3], bounds[5]}, t.rotation_x,
                            t.rotation_y, t.rotation_z, {t.scale_x, t.scale_y, t.scale_z},
                            {t.translation_x, t.translation_y, t.translation_z});
  }

  // The step comes from the X axis alone but serves the scale buttons of all axes. With scale_x 2,
  // hx 4 and an increment of 0.02 it is 2 / 4 x 0.02 = 0.01. It stays fixed between clicks until a
  // shape is loaded or the increment prompt ends.
  void refresh_scale_step() {
    model::ShapeExtent extent = model::measure_shape_extent(m, m.scene, active());
    scale_step = scale_step_for(candidate.scale_x, extent.hx, tools.scale_increment, scale_step);
  }

  // Candidate must be filled before the step is computed from it. Since candidate and drawn end up
  // equal, redraw_preview_if_changed would draw nothing, so the caller draws the first box itself.
  void load_active_shape() {
    bounds = shape_local_bounds(m.scene, active());
    candidate = drawn = transform_of(shape());
    refresh_scale_step();
  }

  // Activating also draws the buttons raised; deactivating changes only the state, which is enough
  // for the mouse loop to skip them.
  void set_buttons(uint16_t state) {
    for (int slot : PANEL_BUTTONS) {
      m.icons[slot].state = state;
      if (state != ui::BUTTON_INACTIVE) ui::draw_button(m, m.icons[slot], ui::BUTTON_RAISED);
    }
  }

  // Erases the old box by drawing it again, then draws the new one. Updating drawn last keeps it
  // equal to what is on screen, which the next erase relies on.
  void redraw_preview_if_changed() {
    if (candidate == drawn) return;
    ui::PointerHidden hidden(m.mouse);
    draw_preview(drawn);
    draw_preview(candidate);
    drawn = candidate;
  }

  // Asks in the panel's text field; false when the answer is "No".
  bool ask(const char* prompt, int column, std::string& answer) {
    ui::show_status(m, "%s", prompt);
    answer.clear();
    // At most 20 characters: the field holds one more than its width.
    ui::input_line(m, 28, column, 19, 2, answer);
    // The comparison is exact and case-sensitive; an empty answer counts as given and goes on to
    // be read as a number.
    return answer != "No";
  }

  // Whole turns are dropped: 725 gives 5 and -400 gives -40.
  void ask_rotation(const char* prompt, int16_t& value) {
    std::string answer;
    // Deliberate: the remainder keeps its sign, so -30 stays -30; the
    // transform brings negative angles into range when it draws.
    if (ask(prompt, 50, answer)) value = static_cast<int16_t>(ui::leading_integer(answer.c_str()) % 360);
  }

  // The reference may be a candidate field or an increment in ToolState. A typed increment
  // therefore outlives the panel, even after Cancel.
  void ask_float(const char* prompt, int column, float& value) {
    std::string answer;
    if (!ask(prompt, column, answer)) return;
    float typed = ui::leading_float(answer.c_str());
    if (finite_or_refused(m, typed)) value = typed;
  }

  // The typed size is the wanted half extent along the axis, in scene units.
  void ask_size(const char* prompt, int axis, float& scale) {
    std::string answer;
    if (!ask(prompt, 50, answer)) return;
    float size = ui::leading_float(answer.c_str());
    // A size of 0 keeps the scale without a message; it would flatten the shape.
    if (size == 0.0f || !finite_or_refused(m, size)) return;
    bounds = shape_local_bounds(m.scene, active());
    float extent = bounds[static_cast<std::size_t>(2 * axis + 1)] - bounds[static_cast<std::size_t>(2 * axis)];
    if (extent == 0.0f) {
      show_scale_kept(m);
      return;
    }
    // The extent is the full local width, hence the factor 2: a width of 4 and a typed size of 3
    // give 3 x 2 / 4 = 1.5, and half of 4 x 1.5 is 3 again. The result is checked as well, since a
    // finite size over a tiny extent can overflow.
    float typed = size * 2.0f / extent;
    if (finite_or_refused(m, typed)) scale = typed;
  }

  // Stepping stores the edits of the shape being left, so a later Cancel does not undo them. The
  // number wraps at both ends: with 3 shapes, +1 from 3 gives 1 and -1 from 1 gives 3.
  void step_to(int direction) {
    store_transform(shape(), candidate);
    {
      ui::PointerHidden hidden(m.mouse);
      // Must come before load_active_shape, which replaces both the bounds and the transform
      // needed to erase this box.
      draw_preview(drawn);
    }
    views::draw_shape(m, m.icons[ui::SLOT_VIEW_AREA], active());
    int next = active() + direction;
    if (next > m.scene.shape_count) next = 1;
    if (next < 1) next = m.scene.shape_count;
    m.scene.active_shape = static_cast<uint16_t>(next);
    views::update_shape_label(m);
    load_active_shape();
    ui::PointerHidden hidden(m.mouse);
    draw_preview(candidate);
  }

  // Without keep, only the candidate of the current shape is dropped. The box is erased before the
  // view is redrawn, and the marker toggle pairs with the one made when the panel opened.
  void close(bool keep) {
    if (keep) store_transform(shape(), candidate);
    set_buttons(ui::BUTTON_INACTIVE);
    {
      ui::PointerHidden hidden(m.mouse);
      draw_preview(drawn);
    }
    if (keep) views::draw_shape(m, m.icons[ui::SLOT_VIEW_AREA], active());
    views::draw_view_area(m);
    views::draw_whole_scene_in_view_area(m);
    views::toggle_marker(m);
    open = false;
  }

  // Buttons come in plus / minus pairs per axis: rotation 16..21,
  // translation 10..15, per-axis scale 34..39, in the order X+, X-, Y+ ...
  static bool in_pair_run(int code, int first) { return code >= first && code < first + 6; }

  // Within a run, half the offset picks the axis and an even code means plus. Code 13 gives (13 -
  // 10) / 2 = 1 and is odd, so it lowers translation_y.
  void left_click(int code) {
    Transform& c = candidate;
    ToolState& inc = tools;
    if (in_pair_run(code, 16)) {
      std::size_t axis = static_cast<std::size_t>((code - 16) / 2);
      int16_t& value = c.*ROTATIONS[axis];
      value =
          code % 2 == 0 ? rotation_plus(value, inc.rotation_increment) : rotation_minus(value, inc.rotation_increment);
    } else if (in_pair_run(code, 10)) {
      float& value = c.*TRANSLATIONS[static_cast<std::size_t>((code - 10) / 2)];
      value += code % 2 == 0 ? inc.translation_increment : -inc.translation_increment;
    } else if (in_pair_run(code, 34)) {
      float& value = c.*SCALES[static_cast<std::size_t>((code - 34) / 2)];
      // Stepping down stops at MIN_SCALE: 0.005 less a step of 0.01 gives 0.0001, not a negative
      // scale.
      value = bounded_scale(code % 2 == 0 ? value + scale_step : value - scale_step);
    } else if (code == 143 || code == 142) {
      // Deliberate: the all-scales buttons have no lower bound, so a shape
      // can be turned inside out with them.
      float step = code == 143 ? scale_step : -scale_step;
      // The same amount is added to each scale, so unequal scales change proportion: 1 and 2 with
      // a step of 0.01 become 1.01 and 2.01.
      for (float Transform::*scale : SCALES) c.*scale += step;
    } else if (code == 8) {
      std::string answer;
      if (ask("Input the new rotation incrementation (1\xF8)->360\xF8", 70, answer)) {
        inc.rotation_increment = typed_int16(answer.c_str());
      }
      ui::show_status(m, "%s", PANEL_HELP);
    } else if (code == 9) {
      ask_float("Input the new translation incrementation :", 60, inc.translation_increment);
      ui::show_status(m, "%s", PANEL_HELP);
    } else if (code == 33) {
      ask_float("Input the new scale incrementation ", 60, inc.scale_increment);
      // The step depends on the increment and would otherwise keep its old size until another
      // shape is loaded.
      refresh_scale_step();
      ui::show_status(m, "%s", PANEL_HELP);
    } else if (code == 146 || code == 147) {
      close(code == 146);
    } else if (code == 6 || code == 7) {
      step_to(code == 6 ? +1 : -1);
    }
  }

  // Both buttons of a pair ask for the same value, so codes 10 and 11 each set the X translation.
  // Other buttons return early and leave the status line alone.
  void right_click(int code) {
    static const char* const TRANSLATION_PROMPTS[3] = {
        "Input the new X axis Translation : ", "Input the new Y axis Translation : ",
        "Input the new Z axis Translation : "};
    static const char* const ROTATION_PROMPTS[3] = {
        "Input the new X axis rotation : ", "Input the new Y axis rotation : ", "Input the new Z axis rotation : "};
    static const char* const SIZE_PROMPTS[3] = {
        "Input the new X axis Scale : ", "Input the new Y axis Scale : ", "Input the new Z axis Scale : "};
    Transform& c = candidate;
    if (in_pair_run(code, 10)) {
      std::size_t axis = static_cast<std::size_t>((code - 10) / 2);
      ask_float(TRANSLATION_PROMPTS[axis], 50, c.*TRANSLATIONS[axis]);
    } else if (in_pair_run(code, 16)) {
      std::size_t axis = static_cast<std::size_t>((code - 16) / 2);
      ask_rotation(ROTATION_PROMPTS[axis], c.*ROTATIONS[axis]);
    } else if (in_pair_run(code, 34)) {
      int axis = (code - 34) / 2;
      ask_size(SIZE_PROMPTS[axis], axis, c.*SCALES[static_cast<std::size_t>(axis)]);
    } else {
      return;
    }
    ui::show_status(m, "%s", PANEL_HELP);
  }
};

}  // namespace

void run_rms_panel(Workspace& m, ToolState& tools) {
  Panel panel{m, tools, {}, {}};
  ui::draw_panel(m, 67, 336, 207, 416, 5);
  views::toggle_marker(m);
  panel.load_active_shape();
  panel.set_buttons(ui::BUTTON_ACTIVE);
  ui::show_status(m, "%s", PANEL_HELP);
  {
    ui::PointerHidden hidden(m.mouse);
    // The first box has to be on screen before the loop starts, because each later update begins
    // by erasing it.
    panel.draw_preview(panel.candidate);
  }
  m.mouse.show();

  ui::MousePoll mouse(m);
  while (panel.open) {
    if (!mouse.changed()) continue;
    const int x = mouse.x, y = mouse.y, b = mouse.b;
    // Testing open here ends the scan as soon as a click closes the panel, so no further record
    // reacts to that click.
    for (int slot = 0; slot < ui::ICON_TABLE_SIZE && panel.open; ++slot) {
      const ui::IconButton& record = m.icons[slot];
      // hit_button ignores the state, so inactive records must be ruled out here.
      if (record.state == ui::BUTTON_INACTIVE || ui::hit_button(record, x, y) == -1) continue;
      if (b == 1) panel.left_click(record.code);
      if (b == 2) panel.right_click(record.code);
      if (panel.open) panel.redraw_preview_if_changed();
    }
  }
}

}  // namespace tools
