// The shell's own rows of the main loop's command tables: help mode, the
// grid, New scene, the exit, the toggles, the shape and group choosers, the
// colours and textures, the path settings and the group filter.
#pragma once

#include <span>

#include "shell/command_tables.h"

namespace shell {

std::span<const ShellRow> shell_rows();

}  // namespace shell
