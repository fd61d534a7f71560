// The profiles' row of the main loop's command tables: generating a shape
// from a profile (24; left a free profile, right the active PRO profile).
//
// profiles/ is the home of the profile capture and of the extrusion and sweep
// that make meshes from it.
#pragma once

#include <span>

#include "views/command_row.h"

namespace profiles {

std::span<const views::CommandRow<>> profile_rows();

}  // namespace profiles
