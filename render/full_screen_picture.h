// A picture on the whole 320 x 200 256-colour screen, in the colour table
// chosen for it, as the program shows its full-screen pickers, until a key
// or a click.
#pragma once

#include "ui/picture_quantiser.h"

namespace ui {
struct Screen;
}

namespace render {

// Switches to the 256-colour mode, shows the picture (width x height, at
// the top left) without the pointer, and waits for a key or a click; the
// screen is left in that mode, for the caller to bring its own back.
void show_full_screen_picture(ui::Screen& m, const ui::QuantisedPicture& picture, int width, int height);

}  // namespace render
