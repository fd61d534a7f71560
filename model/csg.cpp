// The markers of a CSG list as the user sees them, and their balance.
//
// Faithful: the words of the markers, the inverse marker counted neither way,
// the openers 205..209 and the closers 211..213 that no key inserts still
// counted. Each marker's text starts with two characters, a blank and the
// check mark 0xFB of the PC character set; the two characters are ours
// ("--"), as nothing of the old screens says which they were. Guarded: a
// byte that names no shape of the scene, and the marker bytes without a word
// of their own (205..209, 216 and above), show the prefix alone or nothing,
// never the text a former list left in the entry or a name read past the
// shape table.
#include "model/csg.h"

#include <string>

#include "ui/choice_list.h"

namespace model {

namespace {

constexpr const char* MARKER_PREFIX = "-- \xFB";

const char* marker_word(uint8_t marker) {
  switch (marker) {
    case CSG_DIFFERENCE:
      return "Difference";
    case CSG_INTERSECTION:
      return "Intersection";
    case CSG_UNION:
      return "Union";
    case CSG_INVERSE:
      return "Inverse";
    case CSG_END:
      return "EndCSG";
    case 211:
      return "EndDif";
    case 212:
      return "EndInt";
    case 213:
      return "EndUni";
    case BLOB_END:
      return "EndBlob";
    case END_GROUP_MARKER:
      return "EndGroupe";
    default:
      return "";
  }
}

}  // namespace

int16_t csg_level(const Group& group) {
  int16_t level = 0;
  for (int i = 0; i < CSG_LIST_LENGTH && group.list[static_cast<std::size_t>(i)] != 0; ++i) {
    const uint8_t b = group.list[static_cast<std::size_t>(i)];
    if (b > 200 && b < 210 && b != CSG_INVERSE) ++level;
    // Deliberate: the end of a blob counts as a closer although a blob is
    // opened by its first component, so a blob ended by its marker leaves
    // the CSG editor with the level message, as it always did.
    if (b > 209 && b < 215) --level;
  }
  return level;
}

int fill_csg_entries(ui::ChoiceList& choices, const Scene& scene, int group) {
  if (group < 0 || group >= MAX_GROUPS) return 0;
  const Group& g = scene.groups[static_cast<std::size_t>(group)];
  int i = 0;
  for (; i < CSG_LIST_LENGTH && g.list[static_cast<std::size_t>(i)] != 0; ++i) {
    const uint8_t b = g.list[static_cast<std::size_t>(i)];
    if (b > SHAPE_NUMBER_LIMIT)
      choices.set_text(i, (std::string(MARKER_PREFIX) + marker_word(b)).c_str());
    else if (b <= scene.shape_count && b < SHAPE_TABLE_SIZE)
      choices.set_text(i, scene.shapes[b].name);
    else
      choices.set_text(i, "");
  }
  return i;
}

}  // namespace model
