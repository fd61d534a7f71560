// Writing a picture as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::replay {

// Writes width x height pixels of 8-bit RGB to `path`. On failure returns
// false with the reason in `error` and leaves no partial file behind.
bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, std::string& error);

}  // namespace platform::replay
