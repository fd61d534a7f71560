// The six directories of "vexa.cfg", which the file commands build their
// names from.
#pragma once

#include <array>
#include <cstring>

namespace model {

constexpr int PATH_SIZE = 81;  // up to 80 characters and the NUL
enum PathIndex { VXD_PATH = 0, TXT_PATH, POV_PATH, IMG_PATH, PRO_PATH, TEMP_PATH, PATH_COUNT };

struct PathSettings {
  std::array<std::array<char, PATH_SIZE>, PATH_COUNT> paths{};
  const char* operator[](int i) const { return paths[static_cast<std::size_t>(i)].data(); }
  void set(int i, const char* text) {
    auto& field = paths[static_cast<std::size_t>(i)];
    std::size_t n = std::strlen(text);
    if (n > PATH_SIZE - 1) n = PATH_SIZE - 1;
    std::memcpy(field.data(), text, n);
    field[n] = '\0';
  }
};

}  // namespace model
