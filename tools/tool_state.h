// Values of the editing tools that last for the whole run and are never saved.
#pragma once

#include <cstdint>

namespace tools {

struct ToolState {
  int16_t rotation_increment = 1;
  float translation_increment = 0.05f;
  float scale_increment = 0.02f;
};

}  // namespace tools
