// The screen the two full-screen pickers share in the 320 x 200 256-colour
// mode (the texture picker, code 28 right, and the colour editor, code 23
// right): their texts, the active shape's line, the frame and its three
// lines, the list at rows 2 to 6 over the choice list, and the main screen
// built afresh when they close.
#pragma once

namespace views {
struct Workspace;
}

namespace editors {

// Switches to the 320 x 200 mode and draws the frame; "ENTER to select" and
// "ESC to quit" go at the rows each picker has them.
void open_full_screen_picker(views::Workspace& m, int select_row, int quit_row);
// The list window over the first `count` entries at rows 2 to 6, column 2,
// colour 7, in `mode` with the editors' hooks; the entry or -1.
int run_full_screen_list(views::Workspace& m, int count, int mode);
// Back to the main screen: `redraw_pending`, the screen built afresh in the
// 640 x 480 mode, the shape label.
void close_full_screen_picker(views::Workspace& m);

}  // namespace editors
