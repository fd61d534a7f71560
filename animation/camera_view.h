// The camera view: the scene seen through the camera shape towards the
// look-at shape, in a modal screen of its own (the camera page of the icon
// strip), where the camera, the look-at point or both are moved in steps,
// the frames are stepped through and played, and the placement is recorded
// into the current frame, which makes a camera path for the POV files of
// the frames.
#pragma once

namespace views {
struct Workspace;
}

namespace animation {

// Code 112: refused with a message while the camera stands at <0 0 0> or
// the camera or the look-at is missing; otherwise the single XY view of the
// master group is set up, the editor runs, and the views come back in the
// view they were in.
void open_camera_view(views::Workspace& m);

// The editor itself, until the user leaves it with code 46 or 47; the scene
// then holds the frame that was current on entry again.
void camera_view_editor(views::Workspace& m);

// The view through the camera into the single view window (button 41), at
// the camera zoom, without the grid; zoom, view and grid are as before
// afterwards, in the XY view.
void draw_camera_view(views::Workspace& m);

}  // namespace animation
