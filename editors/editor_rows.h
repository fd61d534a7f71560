// The editors' rows of the main loop's command tables: the CSG structure of
// the current group (63), the group editor (64) and the colour editor (23,
// right).
//
// editors/ is the home of the list window's modes (list_modes.h): the CSG
// editor, the group editor, the group-file choice, the colour and texture
// pickers with their previews, the user texture.
#pragma once

#include <span>

#include "views/command_row.h"

namespace editors {

std::span<const views::CommandRow<>> editor_rows();

}  // namespace editors
