// The colour preview of the colour editor (list mode 2): the highlighted
// entry's colour in DAC entry 255, which the editor's preview panel is
// filled with; and the conversion of a render colour to the DAC's 0..63 that
// the editor's present-colour panel uses too.
#pragma once

#include "ui/list_window.h"

namespace ui {
struct Screen;
}

namespace editors {

// DAC entry 255 follows the highlight.
ui::ListModeHooks colour_preview_hooks(ui::Screen& m);
// Loads DAC `entry` with a render colour (1.0 full intensity), each
// component times 63.0, truncated.
void show_colour_in_dac(ui::Screen& m, int entry, float red, float green, float blue);

}  // namespace editors
