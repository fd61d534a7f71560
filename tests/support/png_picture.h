// PNG pictures read back for the tests (shots of the replay, of the
// scenarios, of the views): their size and the colour of each pixel.
//
//   const tests::Png shot = tests::load_png("view1.png");
//   EXPECT_EQ(shot.at(20, 20), (std::array<int, 3>{170, 0, 0}));
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tests {

struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;

  std::array<int, 3> at(int x, int y) const {
    const std::size_t i = index(x, y);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  // The pixel has the same colour in both pictures.
  bool same(int x, int y, const Png& other) const {
    const std::size_t i = index(x, y);
    return rgb[i] == other.rgb[i] && rgb[i + 1] == other.rgb[i + 1] && rgb[i + 2] == other.rgb[i + 2];
  }

 private:
  std::size_t index(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  }
};

// An empty picture when the file is missing or no PNG.
Png load_png(const std::string& path);

}  // namespace tests
