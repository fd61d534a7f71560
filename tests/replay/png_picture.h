// A PNG shot read back for the replay tests: its size and the colour of
// each pixel.
#pragma once

#include <stb/stb_image.h>

#include <array>
#include <cstdint>
#include <vector>

namespace replay_tests {

struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  std::array<int, 3> at(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// An empty picture when the file is missing or no PNG.
inline Png load_png(const char* path) {
  Png png;
  int channels = 0;
  unsigned char* data = stbi_load(path, &png.width, &png.height, &channels, 3);
  if (data == nullptr) return png;
  png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 3);
  stbi_image_free(data);
  return png;
}

}  // namespace replay_tests
