// The generator's panel: its rectangle, labels and values, its thirteen
// buttons and the polling loop that answers them.
//
// Faithful: the places, labels, colours and formats, the fields and their
// widths (a width of W takes W + 1 characters), the values a typed "No"
// gives (the Y step is 0 from its own button and 20 from button 46), the
// steps of button 46 reduced to their remainder of division by 360, the
// name "Spli" with the counter that every click on "Name" advances, and a
// loop that looks at every record under the pointer, active or not.
// Guarded: a rotation step of 0 or below is refused by "Rota ok" with a
// message and the panel stays (the sweep would never reach its end angle);
// typed numbers a view or a POV file cannot take (inf, nan) are refused and
// the value kept; a typed angle beyond 16 bits is held at its limit.
#include "profiles/panel.h"

#include <string>

#include "model/object_file.h"
#include "tools/value_rules.h"
#include "ui/buttons.h"
#include "ui/mouse_poll.h"
#include "ui/panel_buttons.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace profiles {

namespace {

constexpr int FIELD_COLOUR = 2;
constexpr int PANEL_FILL = 1;
constexpr int FIRST_BUTTON = 77, LAST_BUTTON = 89;
constexpr int LAST_PRESSED_BUTTON = 86;

enum Code : int {
  START = 77,
  END = 78,
  STEP = 79,
  TRANS_X = 80,
  TRANS_Y = 81,
  TRANS_Z = 82,
  POLY_OK = 83,
  ROTA_OK = 84,
  QUIT = 85,
  NAME = 86,
  SCALE_X = 87,
  SCALE_Y = 88,
  SCALE_Z = 89,
  STEPS_PROMPTS = 46,  // the main screen's button, still shown
};

// Colour 4 for the three that close the panel, 2 for the others.
constexpr ui::PanelButton BUTTONS[] = {
    {START, 157, 320, 202, 335, 2, "start\xF8"}, {END, 247, 320, 292, 335, 2, "end\xF8"},
    {STEP, 157, 336, 172, 351, 2, "\xF8"},       {SCALE_X, 157, 352, 172, 367, 2, "X"},
    {SCALE_Y, 232, 352, 247, 367, 2, "Y"},       {SCALE_Z, 307, 352, 322, 367, 2, "Z"},
    {TRANS_X, 157, 368, 172, 383, 2, "X"},       {TRANS_Y, 232, 368, 247, 383, 2, "Y"},
    {TRANS_Z, 307, 368, 322, 383, 2, "Z"},       {NAME, 157, 384, 202, 399, 2, "Name"},
    {POLY_OK, 97, 400, 157, 415, 4, "Poly ok"},  {ROTA_OK, 172, 400, 232, 415, 4, "Rota ok"},
    {QUIT, 247, 400, 307, 415, 4, "Quit"},
};

// A text field of the panel: where it is, its width and its format.
struct IntField {
  int16_t PanelValues::*value;
  int row, column, width;
  int16_t if_no;
};
struct FloatField {
  float model::Point3::*axis;
  bool scale;  // scale end, else trans end
  int row, column, width;
  float if_no;
};

constexpr IntField START_FIELD{&PanelValues::start_angle, 21, 27, 3, 0};
constexpr IntField END_FIELD{&PanelValues::end_angle, 21, 39, 4, 360};
constexpr IntField STEP_FIELD{&PanelValues::step, 22, 23, 3, 0};
constexpr int SCALE_ROW = 23, TRANS_ROW = 24;
constexpr int AXIS_COLUMNS[3] = {23, 32, 42};
constexpr float model::Point3::*AXES[3] = {&model::Point3::x, &model::Point3::y, &model::Point3::z};
constexpr int NAME_ROW = 25, NAME_COLUMN = 29, NAME_WIDTH = 6;
constexpr int PROMPT_ROW = 28, PROMPT_COLUMN = 39, PROMPT_WIDTH = 4;

struct Panel {
  views::Workspace& m;
  PanelValues& values;
  int dot_count;

  void show(const IntField& f) { ui::print_at(m, f.row, f.column, "%i", values.*f.value); }
  void show_axis(bool scale, int axis) {
    const model::Point3& p = scale ? values.scale_end : values.trans_end;
    ui::print_at(m, scale ? SCALE_ROW : TRANS_ROW, AXIS_COLUMNS[axis], "%.2f", static_cast<double>(p.*AXES[axis]));
  }

  void draw() {
    ui::draw_panel(m, PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2, PANEL_FILL);
    ui::print_at(m, 21, 10, "Rot      ");
    ui::print_at(m, 22, 10, "Rot  step");
    ui::print_at(m, SCALE_ROW, 10, "Scale end");
    ui::print_at(m, TRANS_ROW, 10, "Trans end");
    ui::print_at(m, NAME_ROW, NAME_COLUMN, "Spli");
    for (const IntField* f : {&START_FIELD, &END_FIELD, &STEP_FIELD}) show(*f);
    for (int axis = 0; axis < 3; ++axis) show_axis(true, axis), show_axis(false, axis);
    ui::show_panel_buttons(m, BUTTONS);
  }

  // The typed text, "No" for Escape or an empty field.
  std::string ask(int row, int column, int width, std::string text = {}) {
    ui::input_line(m, row, column, width, FIELD_COLOUR, text);
    return text;
  }

  void type_int(const IntField& f) {
    const std::string answer = ask(f.row, f.column, f.width);
    values.*f.value = answer == "No" ? f.if_no : tools::typed_int16(answer.c_str());
    show(f);
  }

  void type_axis(bool scale, int axis) {
    model::Point3& p = scale ? values.scale_end : values.trans_end;
    const int row = scale ? SCALE_ROW : TRANS_ROW;
    const std::string answer = ask(row, AXIS_COLUMNS[axis], 4);
    if (answer == "No") {
      p.*AXES[axis] = scale ? 1.0f : 0.0f;
    } else {
      const float typed = ui::leading_float(answer.c_str());
      if (tools::finite_or_refused(m, typed)) p.*AXES[axis] = typed;
    }
    show_axis(scale, axis);
  }

  // Button 46: the three steps in turn on the status line.
  void type_steps() {
    struct Prompt {
      const char* text;
      int16_t PanelValues::*value;
      int16_t if_no;
    };
    static constexpr Prompt PROMPTS[] = {{"X rotation step :", &PanelValues::step_x, 0},
                                         {"Y rotation step :", &PanelValues::step, 20},
                                         {"Z rotation step:", &PanelValues::step_z, 0}};
    for (const Prompt& p : PROMPTS) {
      ui::show_status(m, "%s", p.text);
      const std::string answer = ask(PROMPT_ROW, PROMPT_COLUMN, PROMPT_WIDTH);
      // Deliberate: the remainder keeps its sign, as the program's % did.
      values.*p.value = answer == "No" ? p.if_no : static_cast<int16_t>(ui::leading_integer(answer.c_str()) % 360);
    }
    show(STEP_FIELD);
  }

  void type_name() {
    model::Scene& scene = m.scene;
    char name[model::SHAPE_NAME_SIZE] = "Spli";
    model::append_name_counter(scene, name);
    std::string answer = ask(NAME_ROW, NAME_COLUMN, NAME_WIDTH, name);
    if (answer == "No") answer = name;
    if (scene.shape_count + 1 < model::SHAPE_TABLE_SIZE) {
      model::set_text(scene.shapes[scene.shape_count + 1u].name, answer.c_str());
      ui::print_at(m, NAME_ROW, NAME_COLUMN, "%s", scene.shapes[scene.shape_count + 1u].name);
    }
  }

  bool sweep_allowed() {
    if (dot_count < 2) return false;
    if (values.step > 0) return true;
    ui::show_status_for(m, 1000, "Rot step must be above 0 for Rota ok : input a new step");
    return false;
  }

  // The button's action; false when it closes the panel with `choice`.
  bool act(int code, PanelChoice& choice) {
    switch (code) {
      case START:
        type_int(START_FIELD);
        return true;
      case END:
        type_int(END_FIELD);
        return true;
      case STEP:
        type_int(STEP_FIELD);
        return true;
      case SCALE_X:
      case SCALE_Y:
      case SCALE_Z:
        type_axis(true, code - SCALE_X);
        return true;
      case TRANS_X:
      case TRANS_Y:
      case TRANS_Z:
        type_axis(false, code - TRANS_X);
        return true;
      case NAME:
        type_name();
        return true;
      case STEPS_PROMPTS:
        type_steps();
        return true;
      case POLY_OK:
        choice = PanelChoice::EXTRUDE;
        return false;
      case ROTA_OK:
        if (!sweep_allowed()) return true;
        choice = PanelChoice::SWEEP;
        return false;
      case QUIT:
        choice = PanelChoice::QUIT;
        return false;
      default:
        return true;
    }
  }
};

bool has_action(int code) { return code == STEPS_PROMPTS || (code >= FIRST_BUTTON && code <= LAST_BUTTON); }

}  // namespace

PanelChoice run_panel(views::Workspace& m, PanelValues& values, int dot_count) {
  Panel panel{m, values, dot_count};
  panel.draw();
  m.mouse.show();
  ui::MousePoll mouse(m);
  for (;;) {
    if (!mouse.changed() || mouse.b != 1) continue;
    const int x = mouse.x, y = mouse.y;
    // Deliberate: every record under the pointer answers, active or not,
    // as the panel always tested them.
    for (int slot = 0; slot < ui::ICON_TABLE_SIZE; ++slot) {
      const ui::IconButton& record = m.icons[slot];
      if (ui::hit_button(record, x, y) == -1 || !has_action(record.code)) continue;
      // Deliberate: only 77 to 86 are drawn pressed and raised again; the
      // scale end buttons and 46 (under the icon strip) act without it.
      const bool pressed = record.code >= FIRST_BUTTON && record.code <= LAST_PRESSED_BUTTON;
      if (pressed) ui::draw_button(m, record, ui::BUTTON_PRESSED);
      PanelChoice choice = PanelChoice::QUIT;
      if (!panel.act(record.code, choice)) return choice;
      if (pressed) ui::draw_button(m, record, ui::BUTTON_RAISED);
    }
  }
}

void close_panel_buttons(views::Workspace& m) { ui::hide_panel_buttons(m, BUTTONS); }

}  // namespace profiles
