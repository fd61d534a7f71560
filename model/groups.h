// Groups and their CSG lists: the byte-list operations with their limits and
// messages, the group reset and the renumbering when a shape goes away.
#pragma once

#include <cstdint>

#include "model/scene.h"

namespace shell {
struct Modeller;
}

namespace model {

// All 50 groups: names "Master", "GR1".."GR49", fresh lists [215, 0, ...], flags 0.
void reset_groups(Scene& scene);

// Bytes before the list's 0 byte (the end marker included), at most 150.
int group_list_length(const Group& group);

// The operations below print "Groupe List Full" and "Groupe Area error" on the
// status line, hence the modeller.
int append_to_group(shell::Modeller& m, int group, uint8_t value);
int insert_into_group(shell::Modeller& m, int group, int position, uint8_t value);
void remove_from_group(Group& group, int position);
int move_in_group(shell::Modeller& m, int group, int from, int to);
void remove_shape_from_groups(Scene& scene, int shape);

// The 50 group entries of the choice list, for every group chooser: number,
// "<", shapes whose group it is, ">", name ("0<3>Master", "4<0>GR4").
void fill_group_choices(shell::Modeller& m);

}  // namespace model
