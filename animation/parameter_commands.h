// The parameter commands of the animation page (codes 54 to 57): their
// questions, prompts and ranges, then the operation on the active shape
// from the current frame. Each answers whether the views are to be redrawn
// (none asks for it: the shape's frame-by-frame drawing stays on the views).
#pragma once

#include "animation/parameters.h"

namespace views {
struct Workspace;
}

namespace animation {

bool duplicate_command(views::Workspace& m, AnimationState& state);  // 54
bool morph_command(views::Workspace& m, AnimationState& state);      // 55
bool effect_command(views::Workspace& m, AnimationState& state);     // 56
bool value_command(views::Workspace& m, AnimationState& state);      // 57

}  // namespace animation
