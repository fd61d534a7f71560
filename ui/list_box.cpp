#include "shell/list_box.h"

#include "model/list_window.h"
#include "shell/modeller.h"
#include "shell/pictures.h"
#include "shell/pointer_guard.h"

namespace shell {

namespace {

constexpr int BOX_X1 = 384, BOX_Y1 = 235, BOX_X2 = 544, BOX_Y2 = 352;
constexpr int FIRST_ROW = 16, END_ROW = 23, COLUMN = 50, COLOUR = 2;

}  // namespace

ListBox::ListBox(Modeller& m) : m_(m) {
  m.vga.set_colour(15);
  PointerHidden hidden(m.mouse);
  saved_ = save_screen_rectangle(m, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
  m.vga.rectangle(platform::Fill::Border, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
}

int ListBox::choose(int count, int mode) { return model::list_window(m_, count, FIRST_ROW, END_ROW, COLUMN, COLOUR, mode); }

void ListBox::close() {
  if (!open_) return;
  open_ = false;
  // A save that did not fit the picture buffer has nothing to put back.
  if (!saved_) return;
  PointerHidden hidden(m_.mouse);
  restore_screen_rectangle(m_, BOX_X1, BOX_Y1);
}

int run_list_box(Modeller& m, int count, int mode) {
  ListBox box(m);
  return box.choose(count, mode);
}

}  // namespace shell
