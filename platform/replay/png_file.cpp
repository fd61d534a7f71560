// PNG shots. The image is encoded in memory first, so that a full disk or a
// missing folder is reported and the file removed, never left half written.
#include "platform/replay/png_file.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform::replay {
namespace {

void append_bytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string& error) {
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    error = "no picture to write";
    return false;
  }
  std::string png;
  if (stbi_write_png_to_func(append_bytes, &png, width, height, 3, rgb.data(), width * 3) == 0 || png.empty()) {
    error = "cannot encode the picture";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = "cannot create \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  const int saved_errno = errno;
  if (std::fclose(file) != 0 || !written) {
    error = "cannot write \"" + path + "\": " + std::strerror(written ? errno : saved_errno);
    std::remove(path.c_str());
    return false;
  }
  return true;
}

}  // namespace platform::replay
