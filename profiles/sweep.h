// The geometry of the two generations, free of the screen: the values of the
// panel, the extrusion's two rings and the sweep's ring after ring.
#pragma once

#include <cstdint>
#include <span>

#include "model/transform.h"

namespace profiles {

// The panel's values; they start afresh at every use of the command.
struct PanelValues {
  int16_t start_angle = 0;
  int16_t end_angle = 360;
  int16_t step = 20;  // the Y rotation step
  int16_t step_x = 0, step_z = 0;
  model::Point3 scale_end{1.0f, 1.0f, 1.0f};
  model::Point3 trans_end{0.0f, 0.0f, 0.0f};
};

// The extrusion: the previous ring is the profile, the current ring its copy
// scaled by scale end and moved by trans end (Z 100.0 when all three are 0).
void extrusion_rings(const PanelValues& values, std::span<const model::Point3> dots, std::span<model::Point3> previous,
                     std::span<model::Point3> current);

// The sweep about the Y axis from the start to the end angle (0 read as 360)
// in steps of the Y step, scaling, moving and turning about X and Z as it
// goes; the last step is cut to the end angle. The step must be above 0
// (the caller refuses the others). The rings hold as many points as the
// dots.
class Sweep {
 public:
  // Makes the first ring in `current`.
  Sweep(const PanelValues& values, std::span<const model::Point3> dots, std::span<model::Point3> previous,
        std::span<model::Point3> current);

  // The current ring becomes the previous one and the next step's ring is
  // made; false, with the rings left alone, once the end angle is reached.
  bool next_ring();

  // The number of steps, a real division: (end - start) / step.
  float steps() const { return steps_; }
  // The Y angle of the current ring's step (the rotation takes it reduced
  // into 0..359).
  int y_angle() const { return y_angle_; }

 private:
  void make_ring(model::Point3 scale, model::Point3 translation, int rx, int ry, int rz);

  std::span<const model::Point3> dots_;
  std::span<model::Point3> previous_, current_;
  int end_, step_, step_x_, step_z_;
  int angle_;  // the running angle a
  int rx_, rz_, y_angle_;
  float steps_;
  model::Point3 scale_change_, translation_change_;
  model::Point3 scale_{1.0f, 1.0f, 1.0f}, translation_{0.0f, 0.0f, 0.0f};
};

}  // namespace profiles
