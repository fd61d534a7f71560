// The POV-Ray scene writer: the whole scene as one POV file, and in side-file
// mode the triangle meshes as records of the side file beside it.
#pragma once

#include <string>
#include <string_view>

#include "pov/shape_body.h"

namespace pov {

struct Writer;

// What step 4 of the old writer left empty: our own banner.
constexpr std::string_view POV_BANNER = "/* VEXA V1.00 */";

// The side file beside a POV file: its name with the extension replaced by
// "ptx" ("SCENE.pov" gives "SCENE.ptx"); a name without an extension gets
// ".ptx". A dot in a directory name is not an extension.
std::string side_file_name(std::string_view pov_path);

// Writes the POV file `path` (POV_SIDE_FILE or any other mode, in practice
// POV_INLINE). 1 when written, -1 when the file could not be created or
// written, or a mesh could not be written to the side file (the message has
// been on the status line).
int write_pov_file(Writer& m, const std::string& path, int mode);

}  // namespace pov
