// What the POV writer keeps between calls for the whole run.
#pragma once

#include <array>

#include "pov/pov_text.h"

namespace pov {

// Half extents and centre of a shape (compute_shape_extent).
struct ShapeExtent {
  float hx = 0, hy = 0, hz = 0;
  float cx = 0, cy = 0, cz = 0;
};

// Grows over the shapes written from group lists; emptied each time a
// commented bounding line is written. It is not cleared between files.
struct RunningBox {
  std::array<float, 6> box{};  // x min, x max, y min, y max, z min, z max
  bool empty = true;
};

struct PovState {
  ShapeExtent extent;  // the current extent
  RunningBox running_box;
  // The side file's records of the POV file being written; saved with it.
  PovText side_records;
};

}  // namespace pov
