// The mouse driver: pointer shapes, the show/hide counter, reading and moving.
//
// Faithful: the four pointer shapes are the program's own, word for word; the
// counter nests as the driver's did (visible at 0, show never above 0, reset
// hides); positions are pixels of the current video mode, clamped to it.
#include "platform/mouse.h"

#include <algorithm>

#include "platform/machine.h"

namespace platform {

namespace {

constexpr std::array<uint16_t, 16> SCREEN_SHOWS_THROUGH = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                           0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                           0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

}  // namespace

const std::array<PointerShape, 4> POINTER_SHAPES = {{
    // arrow
    {SCREEN_SHOWS_THROUGH,
     {0x8000, 0xE000, 0xF800, 0xFE00, 0xD800, 0x0C00, 0x0600, 0x0300, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
      0x0000, 0x0000},
     0,
     0},
    // move cross
    {SCREEN_SHOWS_THROUGH,
     {0x0100, 0x0380, 0x07C0, 0x0100, 0x0100, 0x2108, 0x610C, 0xFFFE, 0x610C, 0x2108, 0x0100, 0x0100, 0x07C0, 0x0380,
      0x0100, 0x0000},
     0,
     0},
    // cross-hair
    {SCREEN_SHOWS_THROUGH,
     {0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0xFFFE, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100,
      0x0100, 0x0000},
     8,
     8},
    // hourglass
    {SCREEN_SHOWS_THROUGH,
     {0xFFFF, 0xFFFF, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0440, 0x0660, 0x0660, 0x0420, 0x0C30, 0x1818, 0x318C, 0x63C6,
      0xFFFF, 0xFFFF},
     0,
     0},
}};

int Mouse::reset() {
  const int buttons = machine_.backend().mouse_buttons();
  if (buttons <= 0) return -1;
  set_limits(machine_.vga.width(), machine_.vga.height());
  counter_ = -1;
  x_ = width_ / 2, y_ = height_ / 2;
  shape_ = POINTER_SHAPES[POINTER_ARROW];
  ++generation_;
  return buttons;
}

void Mouse::show() {
  if (counter_ < 0 && ++counter_ == 0) ++generation_;
}

void Mouse::hide() {
  if (counter_-- == 0) ++generation_;
}

void Mouse::read(int& x, int& y, int& buttons) {
  machine_.poll(Poll::Mouse);
  x = x_, y = y_;
  buttons = static_cast<int>(buttons_);
}

void Mouse::move_to(int x, int y) {
  set_limits(machine_.vga.width(), machine_.vga.height());
  device_moved(x, y);
  machine_.backend().pointer_warped(x_, y_);
}

void Mouse::set_shape(const PointerShape& shape) {
  shape_ = shape;
  ++generation_;
}

// Text mode (no pixels) keeps the limits of the last graphics mode.
void Mouse::set_limits(int width, int height) {
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  width_ = width, height_ = height;
  device_moved(x_, y_);
  ++generation_;
}

void Mouse::device_moved(int x, int y) {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  if (x == x_ && y == y_) return;
  x_ = x, y_ = y;
  ++generation_;
}

void Mouse::device_buttons(unsigned buttons) { buttons_ = buttons & 3u; }

}  // namespace platform
