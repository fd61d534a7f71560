// The counters of the animation frames, which live in work files of their
// own. They belong to the scene's state so that every command that changes
// the shapes (new shapes, delete, New scene) can keep the frames in step.
#pragma once

#include <cstdint>

namespace model {

struct FrameStore {
  int16_t frame_count = 0;  // no frame exists until the animation records one
  int16_t current_frame = 0;
  uint16_t recorded_shape_count = 0;  // shape_count when the frames were last brought up to date
};

}  // namespace model
