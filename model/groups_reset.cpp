// The group reset of start-up and of a scene load that runs out of room.
//
// Faithful: the reset writes the first five bytes of each list only. The
// bytes after them mean nothing to the program, but the scene and group files
// carry all 150, so what a reset leaves there is what those files record.
#include <cstdio>

#include "model/groups.h"

namespace model {

void reset_groups(Scene& scene) {
  for (int g = 0; g < MAX_GROUPS; ++g) {
    Group& group = scene.groups[g];
    std::snprintf(group.name, sizeof group.name, "GR%d", g);
    // Deliberate: bytes 5..149 keep what an earlier scene left there.
    for (int i = 0; i < 5; ++i) group.list[static_cast<std::size_t>(i)] = 0;
    group.list[0] = END_GROUP_MARKER;
    group.flag = 0;
  }
  set_text(scene.groups[0].name, "Master");
}

int group_list_length(const Group& group) {
  int n = 0;
  while (n < CSG_LIST_LENGTH && group.list[n] != 0) ++n;
  return n;
}

}  // namespace model
