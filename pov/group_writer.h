// One group of the scene as a POV-Ray composite: its shapes in list order,
// CSG structures, blobs and texture blocks.
#pragma once

#include <string>

#include "model/scene.h"
#include "pov/pov_text.h"

namespace pov {

struct Writer;

// A group is declared when its list holds more than the end marker; group 0,
// which the master section always names, is declared in any case.
bool group_is_declared(const model::Group& group, int number);

// The "#declare" of group `number` (nothing for an undeclared group). An
// unbalanced CSG structure is reported on the status line after the group.
// 0, or -1 when a mesh of the group could not be written to the side file.
int write_group(Writer& m, PovText& out, int number, int mode, const std::string& side_file);

}  // namespace pov
