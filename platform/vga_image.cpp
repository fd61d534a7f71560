// Software VGA: get and put image.
//
// Layout: width and height as little-endian 16-bit words, then the rows top
// to bottom; in 16 colours two pixels per byte, the left one in the high
// nibble (a row of odd width ends in an unused low nibble), in 256 colours one
// byte per pixel. Faithful: the packing of the planes keeps every save-under
// of the program within its picture buffer. Guarded: get_image writes nothing
// into a buffer that is too small, put_image reads no byte past the buffer and
// writes no pixel off the screen; off-screen pixels are read as 0.
#include <algorithm>
#include <cstdlib>

#include "platform/vga.h"

namespace platform {

namespace {

constexpr int64_t MAX_IMAGE_SIDE = 0xFFFF;  // what the 16-bit header can hold

std::size_t row_bytes(VideoMode mode, std::size_t width) {
  return mode == VideoMode::Colour16 ? (width + 1) / 2 : width;
}

}  // namespace

// 0 when no image of the rectangle can exist: in text mode, or wider or
// higher than the header can say.
std::size_t Vga::image_size(int x1, int y1, int x2, int y2) const {
  if (mode_ == VideoMode::Text) return 0;
  const int64_t width = std::llabs(int64_t{x2} - x1) + 1, height = std::llabs(int64_t{y2} - y1) + 1;
  if (width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) return 0;
  return 4 + row_bytes(mode_, static_cast<std::size_t>(width)) * static_cast<std::size_t>(height);
}

bool Vga::get_image(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const {
  const std::size_t size = image_size(x1, y1, x2, y2);
  if (size == 0 || buffer.size() < size) return false;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  buffer[0] = static_cast<uint8_t>(width & 0xFF);
  buffer[1] = static_cast<uint8_t>(width >> 8);
  buffer[2] = static_cast<uint8_t>(height & 0xFF);
  buffer[3] = static_cast<uint8_t>(height >> 8);
  const std::size_t stride = row_bytes(mode_, static_cast<std::size_t>(width));
  for (int row = 0; row < height; ++row) {
    uint8_t* out = buffer.data() + 4 + static_cast<std::size_t>(row) * stride;
    std::fill(out, out + stride, uint8_t{0});
    for (int column = 0; column < width; ++column) {
      const int pixel = std::max(get_pixel(left + column, top + row), 0);
      if (mode_ == VideoMode::Colour16)
        out[column / 2] |= static_cast<uint8_t>((pixel & 0x0F) << (column % 2 == 0 ? 4 : 0));
      else
        out[column] = static_cast<uint8_t>(pixel);
    }
  }
  return true;
}

void Vga::put_image(int x, int y, std::span<const uint8_t> image) {
  if (mode_ == VideoMode::Text || image.size() < 4) return;
  const int width = image[0] | (image[1] << 8), height = image[2] | (image[3] << 8);
  const std::size_t stride = row_bytes(mode_, static_cast<std::size_t>(width));
  const std::span<const uint8_t> data = image.subspan(4);
  for (int row = 0; row < height; ++row) {
    const int64_t screen_y = int64_t{y} + row;
    if (screen_y < 0) continue;
    if (screen_y >= height_) break;
    const std::size_t row_start = static_cast<std::size_t>(row) * stride;
    for (int column = 0; column < width; ++column) {
      const int64_t screen_x = int64_t{x} + column;
      if (screen_x < 0) continue;
      if (screen_x >= width_) break;
      const std::size_t at = row_start + (mode_ == VideoMode::Colour16 ? column / 2 : column);
      if (at >= data.size()) return;  // a short buffer: what it has is on the screen
      const uint8_t byte = data[at];
      const int pixel = mode_ == VideoMode::Colour16 ? (column % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
      auto& target = pixels_[static_cast<std::size_t>(screen_y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(screen_x)];
      if (target != pixel) target = static_cast<uint8_t>(pixel), ++generation_;
    }
  }
}

}  // namespace platform
