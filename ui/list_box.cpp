/*
 * Saves the screen under the list in the shared picture_buffer, frames the area, runs the list
 * window inside it and puts the rectangle back on closing. There is one such buffer, so a picture
 * read into it during the choice makes the restore draw nothing.
 */
#include "ui/list_box.h"

#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"

namespace ui {

namespace {

constexpr int BOX_X1 = 384, BOX_Y1 = 235, BOX_X2 = 544, BOX_Y2 = 352;
// END_ROW is exclusive: at 16 pixels a row, rows 16 to 22 cover y 240 to 351, inside the box.
constexpr int FIRST_ROW = 16, END_ROW = 23, COLUMN = 50, COLOUR = 2;

}  // namespace

ListBox::ListBox(Screen& m, int outline_colour) : m_(m) {
  PointerHidden hidden(m.mouse);
  // Saved before the outline is drawn, so that the restore removes the border too.
  saved_ = save_screen_rectangle(m, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  outline_list_box(m, outline_colour);
}

int ListBox::choose(int count, int mode, ListModes modes) {
  return list_window(m_, count, FIRST_ROW, END_ROW, COLUMN, COLOUR, mode, modes);
}

void ListBox::close() {
  if (!open_) return;
  // Cleared first, so the destructor's call after an explicit close does nothing.
  open_ = false;
  // A save that did not fit the picture buffer has nothing to put back.
  if (!saved_) return;
  PointerHidden hidden(m_.mouse);
  restore_screen_rectangle(m_, BOX_X1, BOX_Y1);
}

void outline_list_box(Screen& m, int colour) {
  m.vga.set_colour(colour);
  PointerHidden hidden(m.mouse);
  m.vga.rectangle(platform::Fill::Border, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
}

int run_list_box(Screen& m, int count, int mode, ListModes modes) {
  ListBox box(m);
  return box.choose(count, mode, modes);
}

}  // namespace ui
