// The POV writer's row of the main loop's command tables.
#pragma once

#include <span>

#include "pov/pov_state.h"
#include "views/command_row.h"

namespace pov {

std::span<const views::CommandRow<PovState>> pov_rows();

}  // namespace pov
