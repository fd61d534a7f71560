// The render preview's row of the main loop's command tables.
#pragma once

#include <span>

#include "pov/pov_state.h"
#include "views/command_row.h"

namespace render {

std::span<const views::CommandRow<pov::PovState>> render_rows();

}  // namespace render
