// The tools' panels poll the mouse and act only when its position or buttons
// changed since the last look, so a held button acts once.
#pragma once

#include "ui/screen.h"

namespace tools {

class MousePoll {
 public:
  // The state now counts as seen.
  explicit MousePoll(ui::Screen& m) : m_(m) { m_.mouse.read(x, y, b); }
  // Reads the mouse; true when it differs from the last reading.
  bool changed() {
    int nx, ny, nb;
    m_.mouse.read(nx, ny, nb);
    if (nx == x && ny == y && nb == b) return false;
    x = nx, y = ny, b = nb;
    return true;
  }

  int x = 0, y = 0, b = 0;

 private:
  ui::Screen& m_;
};

}  // namespace tools
