// The mouse driver as the program knew it: reset, show, hide, read, move and
// graphics pointer shapes with a hot spot.
//
// Faithful: show and hide nest as the driver's counter did (the pointer is
// visible when the counter is 0; reset leaves it at -1, hidden). The pointer
// is never drawn into the framebuffer: the front end composes it onto the
// picture (screen.h), so get-image never captures it.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class Machine;

// 16 screen-mask words (ANDed onto the screen), 16 pointer-mask words (XORed
// onto it), bit 15 leftmost, and the hot spot within the 16 x 16 cell.
struct PointerShape {
  std::array<uint16_t, 16> screen_mask;
  std::array<uint16_t, 16> pointer_mask;
  int hot_x, hot_y;
};

enum PointerShapeId { POINTER_ARROW = 0, POINTER_MOVE = 1, POINTER_CROSSHAIR = 2, POINTER_HOURGLASS = 3 };
extern const std::array<PointerShape, 4> POINTER_SHAPES;

class Mouse {
 public:
  explicit Mouse(Machine& machine) : machine_(machine) {}

  // Returns the number of buttons, or -1 when no driver answers. Hides the
  // pointer, centres it and gives it the arrow shape.
  int reset();
  void show();
  void hide();
  // Polls the device: position in pixels of the current mode, buttons held
  // (bit 0 left, bit 1 right).
  void read(int& x, int& y, int& buttons);
  void move_to(int x, int y);
  void set_shape(const PointerShape& shape);
  // The program's own shapes of the table above.
  void set_pointer_shape(int id) { set_shape(POINTER_SHAPES.at(static_cast<std::size_t>(id))); }

  // For the machine and the front ends: no polling.
  int x() const { return x_; }
  int y() const { return y_; }
  unsigned buttons() const { return buttons_; }
  bool visible() const { return counter_ == 0; }
  const PointerShape& shape() const { return shape_; }
  uint64_t generation() const { return generation_; }
  void set_limits(int width, int height);
  void device_moved(int x, int y);
  void device_buttons(unsigned buttons);

 private:
  Machine& machine_;
  int x_ = 320, y_ = 240;
  int width_ = 640, height_ = 480;
  unsigned buttons_ = 0;
  int counter_ = -1;
  PointerShape shape_ = POINTER_SHAPES[POINTER_ARROW];
  uint64_t generation_ = 0;
};

}  // namespace platform
