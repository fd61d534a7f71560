// The list box of the main screen: the rectangle (384, 235)-(544, 352) saved,
// outlined (in white, or the colour of an editor), and the list window over the choice list in the seven
// text rows 16 to 22 it holds, column 50, colour 2. Every chooser of the main
// screen (files, shapes, groups, colours, textures) goes through it.
#pragma once

#include <exception>

#include "ui/list_window.h"

namespace ui {

struct Screen;

class ListBox {
 public:
  explicit ListBox(Screen& m, int outline_colour = 15);
  // A session the front end ends during the choice leaves the picture as it
  // stands (tests read it); otherwise the rectangle goes back.
  ~ListBox() {
    if (std::uncaught_exceptions() == 0) close();
  }
  ListBox(const ListBox&) = delete;
  ListBox& operator=(const ListBox&) = delete;

  // The chosen entry of the first `count`, or -1 for Escape; `modes` as for
  // the list window.
  int choose(int count, int mode, ListModes modes = {});
  // Puts the saved rectangle back (once); callers that redraw before closing
  // call it themselves, the destructor otherwise.
  void close();

 private:
  Screen& m_;
  bool saved_ = false;
  bool open_ = true;
};

// Open, choose, close.
int run_list_box(Screen& m, int count, int mode, ListModes modes = {});

// The box's outline drawn again in `colour`, as an editor shows which list
// the box holds.
void outline_list_box(Screen& m, int colour);

}  // namespace ui
