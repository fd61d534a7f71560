// The panels' polling loops look at the mouse and act only when its position
// or buttons changed since the last look, so a held button acts once.
#pragma once

#include "ui/screen.h"

namespace ui {

class MousePoll {
 public:
  // The state now counts as seen, so a button still held from the click
  // that opened a panel does not act in it; with `first_counts` the first
  // reading is a change (for a loop that starts once the buttons are up).
  explicit MousePoll(Screen& m, bool first_counts = false) : m_(m) {
    if (!first_counts) m_.mouse.read(x, y, b);
  }
  // Reads the mouse; true when it differs from the last reading.
  bool changed() {
    int nx, ny, nb;
    m_.mouse.read(nx, ny, nb);
    if (nx == x && ny == y && nb == b) return false;
    x = nx, y = ny, b = nb;
    return true;
  }

  int x = -1, y = -1, b = -1;

 private:
  Screen& m_;
};

}  // namespace ui
