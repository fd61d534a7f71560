// The animation's rows of the main loop's command tables: the animation page
// of the icon strip (92) and the camera view (112); and the commands of the
// animation page itself, which the main loop hands over whole.
//
// animation/ is the home of the animation panel, the parameter operations and
// the camera view; the frame files are the files' (files/frame_file.h), the
// frame counters the scene's (model/frame_store.h).
#pragma once

#include <span>

#include "animation/parameters.h"
#include "views/command_row.h"

namespace pov {
struct PovState;
}

namespace animation {

std::span<const views::CommandRow<>> animation_rows();

// A code 46..75 clicked on the animation page, with the mouse buttons; only
// the left button (1) does anything. Afterwards the frame counter shows the
// current frame, and the views are redrawn when the command asked for it.
// `state` holds the parameter mask of the run.
void animation_command(views::Workspace& m, pov::PovState& pov, AnimationState& state, int code, int buttons);

// Code 92: the animation page of the icon strip.
void show_animation_page(views::Workspace& m);

}  // namespace animation
