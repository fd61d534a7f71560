// The profiles' row of the main loop's command tables: generating a shape
// from a profile (24; left a free profile, right the active PRO profile).
#pragma once

#include <span>

#include "profiles/profile_state.h"
#include "views/command_row.h"

namespace profiles {

std::span<const views::CommandRow<ProfileState>> profile_rows();

}  // namespace profiles
