// Every drawing on the screen is done with the mouse pointer hidden and shows
// it again after, as the driver required; the guard does both for a scope.
// The driver's counter nests, so a guard inside a hidden stretch changes
// nothing.
#pragma once

#include "platform/mouse.h"

namespace ui {

class PointerHidden {
 public:
  explicit PointerHidden(platform::Mouse& mouse) : mouse_(mouse) { mouse_.hide(); }
  ~PointerHidden() { mouse_.show(); }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;

 private:
  platform::Mouse& mouse_;
};

}  // namespace ui
