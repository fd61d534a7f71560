// Reading a PNG shot with the stb image reader.
#include "tests/support/png_picture.h"

#include <stb/stb_image.h>

namespace tests {

Png load_png(const std::string& path) {
  Png png;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 3);
  if (data == nullptr) return png;
  png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 3);
  stbi_image_free(data);
  return png;
}

}  // namespace tests
