// What the POV writer keeps between calls for the whole run.
#pragma once

#include <array>

#include "model/extent.h"
#include "pov/pov_text.h"

namespace pov {

// The writer measures shapes as everyone does (model/extent.h).
using ShapeExtent = model::ShapeExtent;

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
