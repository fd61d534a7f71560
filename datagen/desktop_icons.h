// The desktop icon of the installed program (packaging/icons/): the sphere of
// the icon strip's first button, the one a new scene usually starts with.
#pragma once

#include "datagen/output.h"

namespace datagen {

// The sizes of the icon theme's folders it is made for; the picture is the
// 16-pixel one, enlarged pixel for pixel.
constexpr int DESKTOP_ICON_SIZES[] = {16, 32, 48, 64};

// Writes vexa-16.png ... vexa-64.png.
void make_desktop_icons(const Output& out);

}  // namespace datagen
