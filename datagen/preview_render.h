// One texture preview rendered by POV-Ray 3.7 in its 1.0 mode, the mode the
// modeller's scene files are rendered in: a sphere in the texture on a
// checkered floor, the same camera and lights for every texture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// Rows top to bottom, three bytes (red, green, blue) a pixel.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

struct Render {
  RgbImage image;
  std::string error;  // empty when the render succeeded
};

// The scene: the texture named as the modeller's scene writer names it.
std::string preview_scene(const std::string& texture, int width, int height);

// Renders the scene into width x height pixels, with its files in folder
// (which must exist and is left for the caller to remove). A parse error,
// a failed run or a missing picture comes back as the error, with POV-Ray's
// own message.
Render render_preview(const std::string& texture, const std::string& folder, int width, int height);

}  // namespace datagen
