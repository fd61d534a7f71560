// The picture as shown: framebuffer through the DAC, pointer on top.
//
// Faithful: the pointer is composed as the driver drew it, each of its 16 x 16
// pixels ANDed with the screen mask and XORed with the pointer mask (which
// inverts the colour index), the cell's top-left at the position less the hot
// spot. It is composed here only, never into the framebuffer.
#include "platform/screen.h"

#include "platform/mouse.h"
#include "platform/vga.h"

namespace platform {

int Screen::width() const { return vga_.width(); }
int Screen::height() const { return vga_.height(); }

void Screen::compose_indices(std::vector<uint8_t>& indices) const {
  const int width = vga_.width(), height = vga_.height();
  const std::vector<uint8_t>& pixels = vga_.pixels();
  indices.assign(pixels.begin(), pixels.end());
  if (!mouse_.visible() || width == 0) return;
  const PointerShape& shape = mouse_.shape();
  const int invert = vga_.mode() == VideoMode::Colour256 ? 0xFF : 0x0F;
  const int left = mouse_.x() - shape.hot_x, top = mouse_.y() - shape.hot_y;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= height) continue;
    for (int column = 0; column < 16; ++column) {
      const int x = left + column;
      if (x < 0 || x >= width) continue;
      const unsigned bit = 0x8000u >> column;
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      int index = pixels[at];
      if (!(shape.screen_mask[static_cast<std::size_t>(row)] & bit)) index = 0;
      if (shape.pointer_mask[static_cast<std::size_t>(row)] & bit) index ^= invert;
      indices[at] = static_cast<uint8_t>(index);
    }
  }
}

void Screen::compose_rgb(std::vector<uint8_t>& rgb) const {
  std::vector<uint8_t> indices;
  compose_indices(indices);
  const std::array<uint8_t, 768>& dac = vga_.dac();
  rgb.resize(indices.size() * 3);
  for (std::size_t i = 0; i < indices.size(); ++i)
    for (std::size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = dac_to_8bit(dac[static_cast<std::size_t>(indices[i]) * 3 + c]);
}

}  // namespace platform
