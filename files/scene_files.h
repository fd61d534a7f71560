// Scenes kept on disk: the scene file set, its animation variant and the
// triangle text export.
//
// A set is four files on one base name: the header with one record per shape
// (".vxd"), the triangles (".vxt"), the group names (".vxg") and the 7500
// bytes of the group lists (".vxo"); the animation keeps its scenes in
// ".pad", ".pat", ".pag", ".pao" with the version "VEXAV0.90" and the frame
// count in the header line. The formats are the program's own, to the byte
// (docs/scene-files.md).
//
// Sound where the old program was not:
// - a save writes all four files to temporaries and puts them in place only
//   when every one is whole; otherwise it says so, returns -1 and the old set
//   stays as it was;
// - a load reads into a copy of the scene and takes it over only when the
//   whole set was read and every value checked: a missing file, a number
//   that is missing or out of range, a header cut short, an unknown kind, a
//   group outside 0..49, a triangle range outside the triangles read or a
//   group list naming a shape the set does not have are refused with a
//   message, and the scene in memory stays as it was;
// - lines are read whole, and a name or texture name with a blank comes back
//   as it was saved.
//
// What the files do not carry: `alpha`, `hidden` and the slots above the
// set's shape count keep what the slots held before the load. Nor do they
// carry `definition_name`: after a load an extra shape (kind 29) takes its
// name, cut at the first ".", as the ".sha" loader named it, so its ".sdf" is
// found again unless the name field had cut a longer file name.
#pragma once

#include <string>

namespace views {
struct Workspace;
}

namespace files {

constexpr int SAVE_TRIANGLE_EXPORT = 22;  // save_scene code: the triangle text export
constexpr int SAVE_SCENE_SET = 30;        // save_scene code: the scene set
constexpr int LOAD_SCENE_SET = 1;         // load_scene mode: the scene set
constexpr int ANIMATION_SET = 48;         // save_scene code and load_scene mode: the animation set

// `base` is the path without extension ("VXD\car"). Code 30 writes the scene
// set, 48 the animation set (its header carries m.frames.frame_count), 22 the
// triangle text export "<base>.txt": every triangle the scene's full drawing
// draws into the current view area, in scene coordinates with its shape's
// colour. The messages and waits are on the status line. 1 when saved, -1
// when not (the files of the old set, or the old export, are then as they
// were).
int save_scene(views::Workspace& m, const std::string& base, int code);

// `path` is the header file as listed ("VXD\car.vxd"); the other files are
// named by replacing its extension, and in mode 48 the header's own
// extension becomes "pad" first. Mode 1 reads the scene set, mode 48 the
// animation set (which also sets m.frames.frame_count from the header).
// Returns the shape count + 1 when the set was loaded (1 for a set of no
// shapes), -1 when it was not, its triangles exceeding the store's capacity
// included; the scene in memory is then kept as it was. A loaded set has replaced the shapes,
// the triangles and the groups, the zoom, the pan, the background colour and
// the name counter; the last shape is active, the camera and look-at slots
// are found again, and the view area has been cleared with the active
// shape's marker drawn: the caller draws the scene.
int load_scene(views::Workspace& m, const std::string& path, int mode);

}  // namespace files
