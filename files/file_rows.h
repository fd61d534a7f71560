// The scene files' rows of the main loop's command tables: load a scene
// (31), save the scene file set or the triangle text file (30, 22).
//
// files/ is the home of the scene file set and its animation variant, the
// group files, the triangle text export and the animation's frame files.
#pragma once

#include <span>

#include "views/command_row.h"

namespace files {

std::span<const views::CommandRow<>> file_rows();

}  // namespace files
