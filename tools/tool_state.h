// Values of the editing tools that last for the whole run and are never saved.
#pragma once

#include <cstdint>

namespace tools {

struct ToolState {
  int16_t rotation_increment = 1;
  float translation_increment = 0.05f;
  float scale_increment = 0.02f;
  // The duplication's orbital switch: program-wide, cleared when the command
  // ends and again by the main loop after it.
  bool duplication_orbital = false;
};

}  // namespace tools
