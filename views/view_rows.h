// The views' rows of the main loop's command tables: the view layout, zoom
// and scale, the selection marker and the shape's values, working on a shape
// with the mouse, and the commands that put new shapes on the screen.
#pragma once

#include <span>

#include "views/command_row.h"

namespace views {

std::span<const CommandRow<>> view_rows();

}  // namespace views
