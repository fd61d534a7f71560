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
// POV_INLINE), whole or not at all, and in POV_SIDE_FILE mode its side file
// after it. 1 when written; -1 when the POV file could not be saved (the old
// one is kept, and so is the old side file) or the side file could not (the
// new POV file stands). The message naming the file has been on the status
// line for a second.
int write_pov_file(Writer& m, const std::string& path, int mode);

}  // namespace pov
