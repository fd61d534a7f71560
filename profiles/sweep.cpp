// The extrusion's and the sweep's rings, in single precision as the program
// computed them.
//
// Faithful: the running scale, translation and X and Z angles change before
// each ring is made, so the first step already turns by twice the X and Z
// steps; a running scale never goes below 0; the last step's angle is cut to
// the end angle. Mended: every angle is reduced into 0..359 before the
// rotation and the cut is made on the running angle itself, so a sweep that
// passes 360 (a negative start, or an end above 360) puts every ring at its
// own angle and ends exactly at the end angle; and a whole turn closes, since
// the tables' entry for 360 is not quite the identity and left a seam that
// the converter could not smooth across.
#include "profiles/sweep.h"

#include <algorithm>

namespace profiles {

namespace {

constexpr float DEFAULT_EXTRUSION_DEPTH = 100.0f;

model::Point3 scaled(model::Point3 p, model::Point3 s) { return {p.x * s.x, p.y * s.y, p.z * s.z}; }
model::Point3 moved(model::Point3 p, model::Point3 t) { return {p.x + t.x, p.y + t.y, p.z + t.z}; }

}  // namespace

void extrusion_rings(const PanelValues& values, std::span<const model::Point3> dots, std::span<model::Point3> previous,
                     std::span<model::Point3> current) {
  model::Point3 trans = values.trans_end;
  if (trans.x == 0.0f && trans.y == 0.0f && trans.z == 0.0f) trans.z = DEFAULT_EXTRUSION_DEPTH;
  for (std::size_t k = 0; k < dots.size(); ++k) {
    previous[k] = dots[k];
    current[k] = moved(scaled(dots[k], values.scale_end), trans);
  }
}

Sweep::Sweep(const PanelValues& values, std::span<const model::Point3> dots, std::span<model::Point3> previous,
             std::span<model::Point3> current)
    : dots_(dots),
      previous_(previous),
      current_(current),
      end_(values.end_angle == 0 ? 360 : values.end_angle),
      step_(values.step),
      step_x_(values.step_x),
      step_z_(values.step_z),
      angle_(values.start_angle),
      rx_(values.step_x),
      rz_(values.step_z),
      y_angle_(values.start_angle) {
  steps_ = step_ != 0 ? static_cast<float>(end_ - angle_) / static_cast<float>(step_) : 1.0f;
  const model::Point3 s = values.scale_end, t = values.trans_end;
  scale_change_ = {(s.x - 1.0f) / steps_, (s.y - 1.0f) / steps_, (s.z - 1.0f) / steps_};
  translation_change_ = {t.x / steps_, t.y / steps_, t.z / steps_};
  for (std::size_t k = 0; k < dots_.size(); ++k)
    current_[k] = model::rotate_point(dots_[k], model::reduce_angle(rx_), model::reduce_angle(y_angle_),
                                      model::reduce_angle(rz_));
}

bool Sweep::next_ring() {
  if (step_ <= 0 || angle_ >= end_) return false;
  for (float model::Point3::*axis : {&model::Point3::x, &model::Point3::y, &model::Point3::z}) {
    scale_.*axis = std::max(scale_.*axis + scale_change_.*axis, 0.0f);
    translation_.*axis += translation_change_.*axis;
  }
  // Deliberate: the X and Z angles move on before the ring is made, so the
  // first step already turns by twice their steps, as the program swept.
  rx_ = (rx_ + step_x_) % 360;
  rz_ = (rz_ + step_z_) % 360;
  y_angle_ = std::min(angle_ + step_, end_);
  make_ring(scale_, translation_, model::reduce_angle(rx_), model::reduce_angle(y_angle_), model::reduce_angle(rz_));
  angle_ += step_;
  return true;
}

void Sweep::make_ring(model::Point3 scale, model::Point3 translation, int rx, int ry, int rz) {
  for (std::size_t k = 0; k < dots_.size(); ++k) {
    previous_[k] = current_[k];
    current_[k] = model::rotate_point(moved(scaled(dots_[k], scale), translation), rx, ry, rz);
  }
}

}  // namespace profiles
