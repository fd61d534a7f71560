// New scene, the group display step, the selection commands and the labels.
// Texts and positions are the program's own.
#include "shell/scene_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editors/list_modes.h"
#include "files/frame_file.h"
#include "model/groups.h"
#include "model/scene.h"
#include "shell/modeller.h"
#include "ui/buttons.h"
#include "ui/choice_file.h"
#include "ui/list_box.h"
#include "ui/pictures.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/group_label.h"
#include "views/projection.h"
#include "views/redraw.h"
#include "views/shape_label.h"
#include "views/view_commands.h"

namespace shell {
namespace {

using ui::ChoiceList;
using ui::clear_status_line;
using ui::confirm_box;
using ui::input_line;
using ui::leading_integer;
using ui::ListBox;
using ui::run_list_box;
using ui::show_status;
using views::draw_scene_in_view_area;
using views::draw_view_area;
using views::print_group_name;
using views::toggle_marker;
using views::update_group_label;

// The layout is read from the state of the XY window's icon record, not from the view's three_view
// flag.
bool three_view_layout(const Modeller& m) { return m.icons[ui::SLOT_XY_WINDOW].state == ui::BUTTON_AREA; }

// The marker in every visible window, the current view kept.
void toggle_marker_everywhere(Modeller& m) {
  // In the single layout the marker is toggled once, in the area already selected.
  if (!three_view_layout(m)) {
    toggle_marker(m);
    return;
  }
  // Each window needs both its view mode and its area selected before the toggle. Both are put
  // back at the end, otherwise the last window visited, ZY, would stay current.
  int16_t saved = m.view.view_mode;
  for (int16_t view = views::VIEW_XY; view <= views::VIEW_ZY; ++view) {
    m.view.view_mode = view;
    views::select_view_area(m, view);
    toggle_marker(m);
  }
  m.view.view_mode = saved;
  views::select_view_area(m, saved);
}

}  // namespace

// An answer other than 1 leaves everything as it was. The frame numbers are zeroed before the
// counter is shown, and the scene is reset before the group label and the view are drawn, so the
// screen shows the emptied state.
void new_scene(Modeller& m) {
  if (confirm_box(m, "New scene ?", 270, 180, 3, 4) != 1) return;
  m.frames.frame_count = 0;
  m.frames.current_frame = 0;
  ui::show_strip_page(m, "vexaim01.img");
  m.animation_page = false;
  model::reset_scene(m.scene);
  update_group_label(m);
  draw_view_area(m);
  clear_status_line(m);
  files::show_frame_counter(m, m.frames.current_frame, m.frames.frame_count);
}

// The answer "No" counts as 1. The upper limit protects the narrowing to 16 bits: 40000 is stored
// as 32767 instead of wrapping to a negative stride.
void set_group_display_step(Modeller& m) {
  show_status(m, "Input the new 'Groupe Shape' display step : ");
  std::string answer;
  input_line(m, 28, 60, 10, 2, answer);
  int step = answer == "No" ? 1 : leading_integer(answer.c_str());
  // The drawing walks a group's triangles with this stride: a step below 1
  // would never end, so it becomes 1 like the 0 it always replaced.
  m.view.group_shape_step = static_cast<int16_t>(std::clamp(step, 1, 32767));
}

// Entry numbers equal shape numbers because entry 0 is filled with "Reserved"; with 3 shapes the
// list has 4 entries. Entry 0 can be chosen too and makes shape 0 active. Names too long for an
// entry are cut by snprintf.
void choose_shape_from_list(Modeller& m) {
  ChoiceList& list = m.choices;
  list.set_text(0, "Reserved");
  for (int s = 1; s <= m.scene.shape_count; ++s) {
    const model::Shape& shape = m.scene.shapes[static_cast<std::size_t>(s)];
    char entry[ui::CHOICE_ENTRY_SIZE];
    std::snprintf(entry, sizeof entry, "(%i)-%s", shape.group, shape.name);
    list.set_text(s, entry);
  }
  ListBox box(m);
  int choice = box.choose(m.scene.shape_count + 1, ui::LIST_PLAIN);
  if (choice >= 0 && choice <= m.scene.shape_count) {
    // The marker is toggled once for the old shape and once for the new, so the change of
    // active_shape has to stay between the two calls.
    toggle_marker(m);
    m.scene.active_shape = static_cast<uint16_t>(choice);
    views::update_shape_label(m);
    // With the group filter on, the current group follows the chosen shape, and the view is
    // cleared and drawn again before the new marker goes on.
    if (m.view.group_filter) {
      m.scene.current_group = m.scene.shapes[static_cast<std::size_t>(choice)].group;
      update_group_label(m);
      draw_view_area(m);
      draw_scene_in_view_area(m);
    }
    toggle_marker(m);
  }
  print_group_name(m);
  // Deliberate: the list's rectangle is put back last, over what the choice
  // redrew, as it always was.
  box.close();
}

// Searches from the neighbour of the active shape to the end of the table, then over the whole
// table from the other end. With 5 shapes, group members 2 and 4 and shape 2 active, a step back
// tests 1, then 5, then finds 4. A sole member finds itself again. Shapes count from 1, so found
// at 0 means none.
void step_shape_in_group(Modeller& m, int direction) {
  model::Scene& scene = m.scene;
  toggle_marker_everywhere(m);
  int count = scene.shape_count;
  int group = scene.current_group;
  auto in_group = [&](int s) { return scene.shapes[static_cast<std::size_t>(s)].group == group; };
  int found = 0;
  if (direction < 0) {
    for (int s = scene.active_shape - 1; s >= 1 && !found; --s)
      if (in_group(s)) found = s;
    // This second pass is the wrap-around; it does nothing when the first pass has found a shape.
    for (int s = count; s >= 1 && !found; --s)
      if (in_group(s)) found = s;
  } else {
    for (int s = scene.active_shape + 1; s <= count && !found; ++s)
      if (in_group(s)) found = s;
    for (int s = 1; s <= count && !found; ++s)
      if (in_group(s)) found = s;
  }
  if (found) {
    scene.active_shape = static_cast<uint16_t>(found);
  } else {
    show_status(m, "No Shape found in groupe %i", group);
    // With no member found the selection stays, unless it lies outside the table: 0 going backward
    // becomes the last shape, and a number above the count going forward becomes 1.
    if (direction < 0 && scene.active_shape < 1) scene.active_shape = static_cast<uint16_t>(count);
    if (direction > 0 && scene.active_shape > count) scene.active_shape = 1;
  }
  toggle_marker_everywhere(m);
  views::update_shape_label(m);
}

// The code is used directly as an index into the icon table, so it must be a slot number. Button
// values other than 1 and 2 do nothing.
void apply_colour_swatch(Modeller& m, int code, int buttons) {
  int16_t colour = m.icons[code].colour;
  if (buttons == 1) {
    m.scene.shapes[m.scene.active_shape].colour_index = colour;
    m.scene.current_colour = colour;
    // Three windows need a full redraw; a single one only has the recoloured shape drawn over the
    // picture.
    if (m.view.three_view)
      views::redraw_views(m);
    else
      views::draw_shape(m, m.icons[ui::SLOT_VIEW_AREA], m.scene.active_shape);
    views::update_shape_label(m);
  } else if (buttons == 2) {
    m.icons[ui::SLOT_VIEW_AREA].colour = colour;
    m.icons[ui::SLOT_SINGLE_WINDOW].colour = colour;
    // An empty scene is repainted here because the main loop's pending redraw runs only when there
    // are shapes.
    if (m.scene.shape_count == 0) draw_view_area(m);
    m.view.redraw_pending = true;
  }
}

// Sets the shape's red, green and blue values only; colour_index, which the swatches set, keeps
// its value.
void choose_colour(Modeller& m) {
  clear_status_line(m);
  int count = ui::read_choice_file(m, "vexa.col");
  int choice = run_list_box(m, count, ui::LIST_PLAIN);
  // An empty list still answers entry 0 to Enter; there is nothing to take.
  if (choice >= 0 && choice < count) {
    model::Shape& shape = m.scene.shapes[m.scene.active_shape];
    shape.colour_red = m.choices.value(choice, 22);
    shape.colour_green = m.choices.value(choice, 26);
    shape.colour_blue = m.choices.value(choice, 30);
    views::update_shape_label(m);
  }
}

void choose_texture(Modeller& m) {
  clear_status_line(m);
  int count = ui::read_choice_file(m, "vexa.tex");
  // The modes object is a named local so that it outlives the list run that uses its hooks.
  const editors::ListModes modes(m);
  int choice = run_list_box(m, count, ui::LIST_TEXTURE_USER, modes.hooks());
  // Leaving the list without a choice keeps the old texture, unlike the full-screen picker, where
  // -1 sets the name to "No". Name and value are replaced together so that they stay a pair.
  if (choice >= 0 && choice < count) {
    model::Shape& shape = m.scene.shapes[m.scene.active_shape];
    model::set_text(shape.texture_name, m.choices.text(choice));
    shape.texture_value = m.choices.value(choice, 22);
    views::update_shape_label(m);
  }
}

}  // namespace shell
