// Group files (".pob"): one group with its shapes and their triangles, saved
// from one scene and added to another. Text, version "VEXAV060":
//
//   name                       the group's name
//   n  t                       shapes in the list, their triangles
//   VEXAV060
//   15 lines of 10 bytes       the 150 bytes of the group's list, "%i " each
//   n records, in list order:  name; scale; rotation; translation; colour and
//                              colour index; texture name and value; kind and
//                              orbital; bbox; the triangles, nine "%.5f" a
//                              line; "***End***"
#pragma once

#include <string>

#include "model/scene.h"

namespace ui {
struct Screen;
}
namespace views {
struct Workspace;
}

namespace files {

constexpr const char* GROUP_FILE_VERSION = "VEXAV060";

// Writes group `group` to base + ".pob", whole or not at all: 1, or -1 (with
// its message) when the group holds no shape, lists a number that is no shape
// of the scene, or the file cannot be written.
int save_group_file(ui::Screen& m, const model::Scene& scene, const std::string& base, int group);

// Adds the shapes of the file to the scene after the existing ones, filed in
// the empty group `group`, whose list and name become the file's with the
// shape numbers renumbered. All or nothing: 0 when the whole file is loaded;
// -1, with its message and the scene and the group as they were, for a group
// that is not empty, a file that cannot be read, a version, count, value or
// list it cannot take, a file cut short and a scene without room for it.
int load_group_file(views::Workspace& m, const std::string& path, int group);

}  // namespace files
