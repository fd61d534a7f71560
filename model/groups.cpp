// The byte-list operations on a group's CSG list: append, insert, remove and
// move, and the renumbering of every list when a shape goes away.
//
// Faithful: a list holds its entries, the end marker 215 and a 0 byte; it
// takes a new byte only while it is at most 148 bytes long; an insertion at
// the list's length lands after the end marker; removing the end marker does
// nothing. Guarded: positions outside the 150 bytes (a negative position, a
// list without its 0 byte read from a damaged file) change nothing rather than
// reach outside the list; a move whose insertion fails removes nothing, a move
// to -1 (the end) removes the moved entry, and the 0 byte never moves.
#include "model/groups.h"

#include <cstdio>

#include "ui/choice_list.h"
#include "ui/status_line.h"

namespace model {

namespace {

constexpr int FULL_LENGTH = 149;  // a list this long takes no more bytes

bool valid_group(int group) { return group >= 0 && group < MAX_GROUPS; }

bool refuse_when_full(ui::Screen& m, const Group& group) {
  if (group_list_length(group) + 1 > FULL_LENGTH) {
    ui::show_status(m, "Groupe List Full");
    return true;
  }
  return false;
}

}  // namespace

int append_to_group(ui::Screen& m, Scene& scene, int group, uint8_t value) {
  if (!valid_group(group)) return -1;
  Group& g = scene.groups[static_cast<std::size_t>(group)];
  if (refuse_when_full(m, g)) return -1;
  auto& list = g.list;
  const int i = group_list_length(g);
  if (i == 0) {
    list[0] = value;
    list[1] = END_GROUP_MARKER;
    list[2] = 0;
    return 1;
  }
  // The new entry goes just before the end marker, whatever the byte there.
  list[static_cast<std::size_t>(i - 1)] = value;
  list[static_cast<std::size_t>(i)] = END_GROUP_MARKER;
  list[static_cast<std::size_t>(i + 1)] = 0;
  return 1;
}

int insert_into_group(ui::Screen& m, Scene& scene, int group, int position, uint8_t value) {
  if (!valid_group(group)) return -1;
  Group& g = scene.groups[static_cast<std::size_t>(group)];
  if (refuse_when_full(m, g)) return -1;
  const int length = group_list_length(g);
  if (position == -1) return append_to_group(m, scene, group, value);
  if (position > length || position < -1) {
    ui::show_status(m, "Groupe Area error");
    return -2;
  }
  auto& list = g.list;
  for (int i = length; i >= position; --i) list[static_cast<std::size_t>(i + 1)] = list[static_cast<std::size_t>(i)];
  list[static_cast<std::size_t>(position)] = value;
  return 1;
}

void remove_from_group(Group& group, int position) {
  const int length = group_list_length(group);
  if (position < 0 || position >= length) return;
  auto& list = group.list;
  if (list[static_cast<std::size_t>(position)] == END_GROUP_MARKER) return;
  for (int i = position; i < length && i + 1 < CSG_LIST_LENGTH; ++i)
    list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
  if (length == CSG_LIST_LENGTH) list[CSG_LIST_LENGTH - 1] = 0;
}

int move_in_group(ui::Screen& m, Scene& scene, int group, int from, int to) {
  if (!valid_group(group)) return -1;
  Group& g = scene.groups[static_cast<std::size_t>(group)];
  // Guarded: only a byte of the list moves. Moving its 0 byte would end the
  // list at the new place and lose every entry after it.
  if (from < 0 || from >= group_list_length(g)) return -1;
  if (insert_into_group(m, scene, group, to, g.list[static_cast<std::size_t>(from)]) != 1) return -1;
  // An insertion before the entry has pushed it one place up. Guarded: an
  // append (-1) lands behind it, so the entry itself is removed, not the next.
  const bool inserted_before = to != -1 && to < from;
  remove_from_group(g, inserted_before ? from + 1 : from);
  return 1;
}

void remove_shape_from_groups(Scene& scene, int shape) {
  for (Group& g : scene.groups) {
    auto& list = g.list;
    for (int p = 0; p < CSG_LIST_LENGTH && list[static_cast<std::size_t>(p)] != 0; ++p) {
      if (list[static_cast<std::size_t>(p)] == shape) remove_from_group(g, p);
      // Deliberate: only the byte that moved into this position is looked at
      // again, so a second copy right after a removed one stays in the list
      // (and is not renumbered), as the program always left it.
      const uint8_t now = list[static_cast<std::size_t>(p)];
      if (now > shape && now < SHAPE_NUMBER_LIMIT) list[static_cast<std::size_t>(p)] = static_cast<uint8_t>(now - 1);
    }
  }
}

void fill_group_choices(ui::ChoiceList& choices, const Scene& scene) {
  for (int g = 0; g < MAX_GROUPS; ++g) {
    int members = 0;
    for (int s = 1; s <= scene.shape_count && s < SHAPE_TABLE_SIZE; ++s)
      if (scene.shapes[static_cast<std::size_t>(s)].group == g) ++members;
    char text[ui::CHOICE_ENTRY_SIZE];
    std::snprintf(text, sizeof text, "%d<%d>%s", g, members, scene.groups[static_cast<std::size_t>(g)].name);
    choices.set_text(g, text);
  }
}

}  // namespace model
