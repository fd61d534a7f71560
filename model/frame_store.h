// The counters of the animation frames, which live in work files of their
// own. They belong to the scene's state so that every command that changes
// the shapes (new shapes, delete, New scene) can keep the frames in step.
#pragma once

#include <cstdint>

#include "model/paths.h"

namespace model {

// A frame file's full name: a directory of the settings, a backslash, a name
// of four characters, the frame number (at most five digits) and ".pan".
constexpr int FRAME_PATH_SIZE = PATH_SIZE + 32;
// The highest frame number the 16-bit counters hold.
constexpr int MAX_FRAME = 32767;

struct FrameStore {
  int16_t frame_count = 0;  // the number of the last frame: 0 is a single frame
  int16_t current_frame = 0;
  uint16_t recorded_shape_count = 0;  // R: shapes 1..R are in every frame file
  // When set, the next frame read or write uses explicit_path instead of the
  // work frame's name, and clears the flag (saving and loading animations).
  int16_t explicit_path_flag = 0;
  char explicit_path[FRAME_PATH_SIZE] = {};
};

}  // namespace model
