// The picture as a person sees it: the framebuffer through the DAC, with the
// mouse pointer composed on top. Front ends present it; the replay writes it
// to PNG files.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Vga;
class Mouse;

class Screen {
 public:
  Screen(const Vga& vga, const Mouse& mouse) : vga_(vga), mouse_(mouse) {}
  int width() const;
  int height() const;
  // width x height pixels of 8-bit red, green, blue (the 6-bit DAC values
  // scaled to 0..255), pointer included when it is visible.
  void compose_rgb(std::vector<uint8_t>& rgb) const;
  const Vga& vga() const { return vga_; }
  const Mouse& mouse() const { return mouse_; }

 private:
  const Vga& vga_;
  const Mouse& mouse_;
};

}  // namespace platform
