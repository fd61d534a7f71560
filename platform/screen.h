// The picture as a person sees it: the framebuffer through the DAC, with the
// mouse pointer composed on top. Front ends present it; the replay writes it
// to PNG files.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Vga;
class Mouse;

// A 6-bit DAC value as the 8-bit channel a person sees.
constexpr uint8_t dac_to_8bit(uint8_t value) { return static_cast<uint8_t>((value * 255 + 31) / 63); }

class Screen {
 public:
  Screen(const Vga& vga, const Mouse& mouse) : vga_(vga), mouse_(mouse) {}
  int width() const;
  int height() const;
  // width x height pixels of 8-bit red, green, blue (the 6-bit DAC values
  // scaled to 0..255), pointer included when it is visible.
  void compose_rgb(std::vector<uint8_t>& rgb) const;
  // width x height colour indices, pointer included when it is visible: the
  // picture before the DAC.
  void compose_indices(std::vector<uint8_t>& indices) const;
  const Vga& vga() const { return vga_; }
  const Mouse& mouse() const { return mouse_; }

 private:
  const Vga& vga_;
  const Mouse& mouse_;
};

}  // namespace platform
