// Groups and their CSG lists: the byte-list operations with their limits and
// messages, the group reset and the renumbering when a shape goes away.
#pragma once

#include <cstdint>

#include "model/scene.h"

namespace ui {
struct Screen;
struct ChoiceList;
}  // namespace ui

namespace model {

// All 50 groups: names "Master", "GR1".."GR49", fresh lists [215, 0, ...], flags 0.
void reset_groups(Scene& scene);

// Bytes before the list's 0 byte (the end marker included), at most 150.
int group_list_length(const Group& group);

// The operations below print "Groupe List Full" and "Groupe Area error" on the
// status line, hence the screen.
int append_to_group(ui::Screen& m, Scene& scene, int group, uint8_t value);
int insert_into_group(ui::Screen& m, Scene& scene, int group, int position, uint8_t value);
void remove_from_group(Group& group, int position);
int move_in_group(ui::Screen& m, Scene& scene, int group, int from, int to);
void remove_shape_from_groups(Scene& scene, int shape);

// The 50 group entries of the choice list, for every group chooser: number,
// "<", shapes whose group it is, ">", name ("0<3>Master", "4<0>GR4").
void fill_group_choices(ui::ChoiceList& choices, const Scene& scene);

}  // namespace model
