// A group's CSG structure: the balance of its markers, and the entry texts the
// CSG editor shows for its list.
#pragma once

#include <cstdint>

#include "model/scene.h"

namespace ui {
struct ChoiceList;
}

namespace model {

// Openers (201..209 but the inverse 204) count one up, closers (210..214)
// one down, up to the list's 0 byte: 0 for a balanced structure.
int16_t csg_level(const Group& group);

// Choice entry i becomes the text of list byte i, up to the 0 byte: a
// marker's prefix and word ("-- \xFB" "Difference"), or a shape's name.
// Returns the number of entries (at most 150).
int fill_csg_entries(ui::ChoiceList& choices, const Scene& scene, int group);

}  // namespace model
