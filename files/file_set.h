// The two sets of scene files: their extensions and version texts, and how
// each file of a set is named from the base path or from the header's path.
#pragma once

#include <string>
#include <string_view>

namespace files {

struct FileSet {
  const char* header;       // the header and the shape records (text)
  const char* triangles;    // the triangles (text)
  const char* group_names;  // the group names and flags (text)
  const char* group_lists;  // the fifty group lists (binary)
  const char* version;      // the version text of the header's first line
};

constexpr FileSet SCENE_SET{"vxd", "vxt", "vxg", "vxo", "VEXAV00.51"};
constexpr FileSet ANIMATION_FILE_SET{"pad", "pat", "pag", "pao", "VEXAV0.90"};

// The set of a save code or a load mode: 48 the animation set, otherwise the
// scene set.
const FileSet& file_set(int code);

// "<base>.<extension>".
std::string with_extension(std::string_view base, const char* extension);

// The path with the extension of its file name replaced: everything after
// the last "." of the last component (or ".<extension>" appended when the
// name has none). The directory part is never touched, whatever it holds.
std::string replace_extension(std::string_view path, const char* extension);

}  // namespace files
