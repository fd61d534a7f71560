// The editing tools' rows of the main loop's command tables.
#pragma once

#include <span>

#include "tools/tool_state.h"
#include "views/command_row.h"

namespace tools {

std::span<const views::CommandRow<ToolState>> tool_rows();

}  // namespace tools
