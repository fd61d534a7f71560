// The two command tables of the main loop, row for row in the program's
// order, and the binding of every subsystem's commands to them.
//
// Faithful: the order of the rows, the codes, buttons, conditions and keys of
// each (a key command answers to its ASCII key and to the extended key of the
// same byte: 0x3B is ";" and F1, 0x53 is "S" and Delete, 0x2D is "-" and
// Alt+X), and the stored key cleared once a key command has run. Each row's
// condition is looked at when the dispatch reaches it, after the rows before
// it have run.
#include "shell/command_tables.h"

#include <stdexcept>

#include "animation/animation_rows.h"
#include "editors/editor_rows.h"
#include "files/file_rows.h"
#include "pov/pov_rows.h"
#include "profiles/profile_rows.h"
#include "render/render_rows.h"
#include "shell/main_loop.h"
#include "shell/modeller.h"
#include "shell/shell_rows.h"
#include "tools/tool_rows.h"
#include "ui/command_codes.h"
#include "ui/status_line.h"
#include "views/view_rows.h"

namespace shell {

namespace {

using views::Row;
using enum Buttons;
using enum ui::CommandCode;

constexpr uint8_t KEY_DELETE = 0x53;  // "S" and Delete
constexpr uint8_t KEY_HELP = 0x3B;    // ";" and F1
constexpr uint8_t KEY_EXIT = 0x2D;    // "-" and Alt+X
// Not the old program's key: one that no command, wait or list window gives
// a meaning of its own.
constexpr uint8_t KEY_RENDER = 0x3F;  // "?" and F5

// The further conditions.
bool shapes(const Modeller& m) { return m.scene.shape_count != 0; }
bool main_page(const Modeller& m) { return !m.animation_page; }
bool single_layout(const Modeller& m) { return !m.view.three_view; }
bool texturable(const Modeller& m) { return m.scene.shapes[m.scene.active_shape].kind < model::SHAPE_CAMERA; }

// The rows of several codes.
template <int... CODES>
bool any_of(const Modeller&, int code) {
  return ((code == CODES) || ...);
}
template <int FIRST, int LAST>
bool from_to(const Modeller&, int code) {
  return code >= FIRST && code <= LAST;
}
// 46..74 but the group and reference cells: the catalogue's cells and 71.
bool primitive_codes(const Modeller&, int code) {
  if (code < CODE_FIRST_STRIP || code > CODE_LOOKAT) return false;
  return !(code >= CODE_GROUP_INSTANCE && code <= CODE_GROUP_EDITOR) &&
         !(code >= CODE_ROTATION_OF_REFERENCE && code <= CODE_SELECT_REFERENCE);
}
// 114 on the main page only, 29 on both pages.
bool pov_codes(const Modeller& m, int code) { return (code == CODE_POV_SIDE_FILE && main_page(m)) || code == CODE_POV; }
// 95 and 99, and any code while the move is armed.
bool move_codes(const Modeller& m, int code) {
  return code == CODE_MOVE_BOX || code == CODE_ARM_MOVE || m.view.move_armed;
}

const RowRule LEFT_OR_BOTH_TABLE[] = {
    {Row::DELETE_SHAPE, CODE_DELETE, LEFT, nullptr, {KEY_DELETE}},
    {Row::HELP_MODE, CODE_HELP, LEFT, nullptr, {KEY_HELP}},
    {Row::GRID, CODE_GRID, LEFT, single_layout, {'G', 'g'}},
    {Row::VIEW_XY, CODE_VIEW_XY, LEFT},
    {Row::ISOMETRIC, CODE_ISOMETRIC, LEFT, shapes},
    {Row::VIEW_XZ, CODE_VIEW_XZ, LEFT},
    {Row::VIEW_ZY, CODE_VIEW_ZY, LEFT},
};

const RowRule LEFT_OR_RIGHT_TABLE[] = {
    {Row::ISO_ANGLE, CODE_ISOMETRIC, RIGHT},
    {Row::MARKER, CODE_SHAPE_LABEL, LEFT, shapes},
    {Row::SHAPE_INFO, CODE_SHAPE_LABEL, RIGHT, shapes},
    {Row::NEW_SCENE, CODE_NEW_SCENE, LEFT},
    {Row::QUIT, CODE_QUIT, LEFT, nullptr, {KEY_EXIT}},
    {Row::AUTO_REDRAW, CODE_AUTO_REDRAW, LEFT},
    {Row::GROUP_STEP, CODE_AUTO_REDRAW, RIGHT},
    {Row::AUTO_COLOUR, CODE_AUTO_COLOUR, LEFT},
    {Row::ZOOM, CODE_ZOOM, LEFT_OR_RIGHT},
    {Row::SCALE, CODE_SCALE, LEFT},
    {Row::THREE_VIEWS, CODE_THREE_VIEWS, LEFT},
    {Row::SHAPE_LIST, CODE_NEXT_SHAPE, RIGHT, shapes, {}, any_of<CODE_NEXT_SHAPE, CODE_PREVIOUS_SHAPE>},
    {Row::PREVIOUS_SHAPE, CODE_PREVIOUS_SHAPE, LEFT, shapes},
    {Row::NEXT_SHAPE, CODE_NEXT_SHAPE, LEFT, shapes},
    {Row::ORBITAL_STATUS, CODE_RMS, RIGHT, shapes},
    {Row::RMS_PANEL, CODE_RMS, LEFT, shapes},
    {Row::RECTANGLE_SCALING, CODE_SCALE_HANDLE, LEFT},
    {Row::PRIMITIVE, CODE_FIRST_STRIP, LEFT, main_page, {}, primitive_codes},
    {Row::ALIGN_WITH_REFERENCE,
     CODE_ROTATION_OF_REFERENCE,
     LEFT,
     main_page,
     {},
     any_of<CODE_ROTATION_OF_REFERENCE, CODE_ALIGN_WITH_REFERENCE>},
    {Row::CENTRE_ON_REFERENCE, CODE_CENTRE_ON_REFERENCE, LEFT, main_page},
    {Row::SELECT_REFERENCE, CODE_SELECT_REFERENCE, LEFT, main_page},
    {Row::FILE_SHAPE,
     CODE_PROFILE_FILE,
     LEFT,
     main_page,
     {},
     any_of<CODE_PROFILE_FILE, CODE_TRIANGLE_FILE, CODE_EXTRA_SHAPE>},
    {Row::LOAD_SCENE, CODE_LOAD_SCENE, LEFT, main_page},
    {Row::GROUP_INSTANCE, CODE_GROUP_INSTANCE, LEFT, main_page},
    {Row::CURRENT_GROUP, CODE_GROUP_LABEL, LEFT},
    {Row::GROUP_EDITOR, CODE_GROUP_EDITOR, LEFT, main_page},
    {Row::CSG_STRUCTURE, CODE_CSG, LEFT, main_page},
    {Row::PROFILE, CODE_PROFILE, LEFT_OR_RIGHT},
    {Row::MIRROR, CODE_MIRROR, LEFT},
    {Row::DUPLICATE, CODE_DUPLICATE, LEFT},
    {Row::COLOUR_SWATCH, CODE_FIRST_SWATCH, LEFT_OR_RIGHT, nullptr, {}, from_to<CODE_FIRST_SWATCH, CODE_LAST_SWATCH>},
    {Row::COLOUR_CHOOSER, CODE_COLOUR, LEFT},
    {Row::COLOUR_EDITOR, CODE_COLOUR, RIGHT},
    {Row::TEXTURE, CODE_TEXTURE, LEFT_OR_RIGHT, texturable},
    {Row::ANIMATION_PAGE, CODE_ANIMATION, LEFT},
    {Row::SAVE_FILE, CODE_SAVE_TRIANGLES, LEFT, nullptr, {}, any_of<CODE_SAVE_TRIANGLES, CODE_SAVE_SCENE>},
    {Row::PATHS, CODE_PATHS, LEFT},
    {Row::CAMERA_VIEW, CODE_CAMERA_VIEW, LEFT},
    {Row::POV_FILE, CODE_POV_SIDE_FILE, LEFT, nullptr, {}, pov_codes},
    {Row::ARM_MOVE, CODE_ARM_MOVE, LEFT},
    {Row::MOVE, CODE_MOVE_BOX, LEFT, nullptr, {'T', 't'}, move_codes},
    {Row::PICK, CODE_SINGLE_WINDOW, RIGHT, shapes, {}, from_to<CODE_SINGLE_WINDOW, CODE_ZY_WINDOW>},
    {Row::GROUP_FILTER, CODE_REDRAW, RIGHT},
    // The render preview is not the old program's: it comes after every row
    // of its, so that no dispatch of theirs changes.
    {Row::RENDER_PREVIEW, CODE_RENDER_PREVIEW, LEFT, nullptr, {KEY_RENDER}},
};

std::vector<CommandTables::Entry> entries(std::span<const RowRule> rules) {
  std::vector<CommandTables::Entry> table;
  for (const RowRule& rule : rules) table.push_back({rule, {}});
  return table;
}

bool buttons_fit(Buttons buttons, int b) {
  switch (buttons) {
    case LEFT:
      return b == 1;
    case RIGHT:
      return b == 2;
    case LEFT_OR_RIGHT:
      return b == 1 || b == 2;
  }
  return false;
}

bool fired_by_click(const Modeller& m, const RowRule& rule, int code, int b) {
  if (!buttons_fit(rule.buttons, b)) return false;
  if (rule.codes != nullptr ? !rule.codes(m, code) : code != rule.code) return false;
  return rule.when == nullptr || rule.when(m);
}

bool fired_by_key(const RowRule& rule, uint8_t stored_key) {
  for (uint8_t key : rule.keys)
    if (key != 0 && key == stored_key) return true;
  return false;
}

}  // namespace

CommandTables::CommandTables()
    : left_or_both_(entries(LEFT_OR_BOTH_TABLE)), left_or_right_(entries(LEFT_OR_RIGHT_TABLE)) {
  // The rows come in the order of views::Row, each once: the order of the
  // dispatch is the order of that list.
  int expected = 0;
  for (const auto* table : {&left_or_both_, &left_or_right_})
    for (const Entry& entry : *table)
      if (static_cast<int>(entry.rule.row) != expected++) throw std::logic_error("command tables out of order");
  if (expected != static_cast<int>(Row::COUNT)) throw std::logic_error("command tables miss a row");

  bind(shell_rows());
  bind(views::view_rows());
  bind(pov::pov_rows(), &Modeller::pov);
  bind(files::file_rows());
  bind(tools::tool_rows(), &Modeller::tools);
  bind(editors::editor_rows());
  bind(profiles::profile_rows(), &Modeller::profiles);
  bind(animation::animation_rows());
  bind(render::render_rows(), &Modeller::pov);
}

void CommandTables::bind(std::span<const ShellRow> rows) {
  for (const ShellRow& row : rows) bind_row(row.row, row.run);
}

template <class... State>
void CommandTables::bind(std::span<const views::CommandRow<State...>> rows, State Modeller::*... state) {
  for (const views::CommandRow<State...>& row : rows) {
    auto* run = row.run;
    bind_row(row.row, [run, state...](Modeller& m, const views::Press& press) { run(m, (m.*state)..., press); });
  }
}

void CommandTables::bind_row(Row row, Command run) {
  for (auto* table : {&left_or_both_, &left_or_right_}) {
    for (Entry& entry : *table) {
      if (entry.rule.row != row) continue;
      if (entry.run) throw std::logic_error("a command table row has two commands");
      entry.run = std::move(run);
      return;
    }
  }
}

const CommandTables& command_tables() {
  static const CommandTables tables;
  return tables;
}

void run_rows(Modeller& m, LoopState& loop, const std::vector<CommandTables::Entry>& table, int code) {
  for (const CommandTables::Entry& entry : table) {
    const RowRule& rule = entry.rule;
    const bool by_click = fired_by_click(m, rule, code, loop.b);
    if (!by_click && !fired_by_key(rule, loop.stored_key)) continue;
    const views::Press press{code, loop.b, loop.x, loop.y, loop.stored_key, loop.quit};
    if (entry.run)
      entry.run(m, press);
    else
      ui::show_not_available(m, by_click ? code : rule.code);
    if (rule.keys[0] != 0) loop.stored_key = NO_KEY;
  }
}

}  // namespace shell
