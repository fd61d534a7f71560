// The shell's commands of the main loop, one row each (the codes, buttons,
// conditions and keys that fire them are the tables', command_tables.cpp).
#include "shell/shell_rows.h"

#include "shell/modeller.h"
#include "shell/paths_io.h"
#include "shell/scene_commands.h"
#include "ui/buttons.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/group_chooser.h"
#include "views/redraw.h"

namespace shell {

namespace {

using views::Press;
using views::Row;

// Draws the icon from the state passed in, so callers flip their flag first and hand over the new
// value; a true flag shows as a pressed button.
void draw_toggle(Modeller& m, int slot, bool on) {
  ui::draw_button(m, m.icons[slot], on ? ui::BUTTON_PRESSED : ui::BUTTON_RAISED);
}

void toggle_help_mode(Modeller& m, const Press&) {
  m.help_mode = !m.help_mode;
  ui::show_status(m, m.help_mode ? "Help mode enable" : "Help mode disable");
}

void toggle_grid(Modeller& m, const Press&) {
  m.view.grid_shown = !m.view.grid_shown;
  // Switching on can add the grid over the present picture, but lines already drawn can only be
  // taken away by drawing the views anew.
  if (m.view.grid_shown)
    views::draw_grid(m, m.icons[ui::SLOT_VIEW_AREA]);
  else
    views::redraw_views(m);
}

void quit(Modeller& m, const Press& press) {
  // Only the answer 1 requests the exit; after any other answer press.quit keeps its value.
  if (ui::confirm_box(m, "Exit to VEXA ?", 270, 180, 3, 4) == 1) press.quit = true;
}

void toggle_auto_redraw(Modeller& m, const Press&) {
  m.view.auto_redraw = !m.view.auto_redraw;
  draw_toggle(m, ui::SLOT_AUTO_REDRAW, m.view.auto_redraw);
}

void toggle_auto_colour(Modeller& m, const Press&) {
  // The scene keeps this as a number, not a bool: any nonzero value becomes 0, and 0 becomes 1.
  m.scene.auto_colour = m.scene.auto_colour ? 0 : 1;
  draw_toggle(m, ui::SLOT_AUTO_COLOUR, m.scene.auto_colour != 0);
}

void texture(Modeller& m, const Press& press) {
  // The buttons are compared as a whole, not bit by bit, so a value of 3 starts neither chooser.
  if (press.buttons == 1) choose_texture(m);
  if (press.buttons == 2) pick_texture_full_screen(m);
}

void toggle_group_filter(Modeller& m, const Press&) {
  m.view.group_filter = !m.view.group_filter;
  // This button stays raised and shows the filter by colour, 9 for on and 3 for off. The colour
  // must be stored before the draw call, which paints from the record.
  m.icons[ui::SLOT_REDRAW].colour = static_cast<int16_t>(m.view.group_filter ? 9 : 3);
  ui::draw_button(m, m.icons[ui::SLOT_REDRAW], ui::BUTTON_RAISED);
}

// Pairs each row with its handler. The lambdas fit functions with other parameters to the common
// signature; the group and swatch rows also pass on the code, which tells the function which cell
// was pressed.
const ShellRow ROWS[] = {
    {Row::HELP_MODE, toggle_help_mode},
    {Row::GRID, toggle_grid},
    {Row::NEW_SCENE, [](Modeller& m, const Press&) { new_scene(m); }},
    {Row::QUIT, quit},
    {Row::AUTO_REDRAW, toggle_auto_redraw},
    {Row::GROUP_STEP, [](Modeller& m, const Press&) { set_group_display_step(m); }},
    {Row::AUTO_COLOUR, toggle_auto_colour},
    {Row::SHAPE_LIST, [](Modeller& m, const Press&) { choose_shape_from_list(m); }},
    {Row::PREVIOUS_SHAPE, [](Modeller& m, const Press&) { step_shape_in_group(m, -1); }},
    {Row::NEXT_SHAPE, [](Modeller& m, const Press&) { step_shape_in_group(m, +1); }},
    {Row::CURRENT_GROUP, [](Modeller& m, const Press& p) { views::choose_current_group(m, p.code); }},
    {Row::COLOUR_SWATCH, [](Modeller& m, const Press& p) { apply_colour_swatch(m, p.code, p.buttons); }},
    {Row::COLOUR_CHOOSER, [](Modeller& m, const Press&) { choose_colour(m); }},
    {Row::TEXTURE, texture},
    {Row::PATHS, [](Modeller& m, const Press&) { edit_paths(m, m.paths); }},
    {Row::GROUP_FILTER, toggle_group_filter},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and nothing is
// copied.
std::span<const ShellRow> shell_rows() { return ROWS; }

}  // namespace shell
