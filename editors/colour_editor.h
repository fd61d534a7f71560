// The colour editor (code 23, right): the colour list in the 320 x 200 mode,
// the active shape's present render colour beside a live preview of the
// highlighted entry; a choice gives the shape that entry's colour.
#pragma once

namespace views {
struct Workspace;
}

namespace editors {

void pick_colour_full_screen(views::Workspace& m);

}  // namespace editors
