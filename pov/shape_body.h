// The POV-Ray text of one shape: the primitive that stands for its kind,
// scaled to its extent and placed; an inline mesh; or, in side-file mode, the
// mesh's record in the side file for the converter.
#pragma once

#include <string>

#include "pov/pov_text.h"

namespace pov {

struct Writer;

// The two POV commands of the main loop, and the writer's modes.
constexpr int POV_SIDE_FILE = 114;  // meshes go to the side file
constexpr int POV_INLINE = 29;      // meshes are written into the POV file

// Writes the body of `shape` (computing its extent first). Kinds above the
// torus other than the extra shape write nothing. With `inverse` the body
// carries POV-Ray's inverse just before its closing brace. 0, or -1 when the
// side file could not be written.
int write_shape_body(Writer& m, PovText& out, int shape, int mode, const std::string& side_file, bool inverse = false);

}  // namespace pov
