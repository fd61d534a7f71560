// The parameter mask screen: the strip's mask page, on which the user picks
// the parameters a duplicate, a morph or a value file changes.
#pragma once

#include "animation/parameters.h"

namespace ui {
struct Screen;
}

namespace animation {

// Shows "vexaim05.img" with the icon of every set bit inverted and lets the
// user toggle the thirteen parameters (icons 48 to 60), set every bit (61,
// 62) or none (63, 64) with the left button; 46 or 47 puts the animation
// page back and ends the screen.
void select_parameter_mask(ui::Screen& m, ParameterMask& mask);

}  // namespace animation
