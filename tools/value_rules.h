// The rules the tools' panels share for the values a user types or a step
// computes: angles kept in 16 bits, numbers that are no numbers refused, and
// a scale step along an axis on which the shape has no extent.
#pragma once

#include <cstdint>
#include <optional>

namespace ui {
struct Screen;
}

namespace tools {

// Rotations are 16-bit; a sum that leaves that range (only with huge typed
// increments) is brought back modulo 360 instead of wrapping at random.
int16_t to_rotation(int value);

// A typed whole number (its leading digits), held at the 16-bit limits.
int16_t typed_int16(const char* text);

// "inf" and "nan" type as numbers that no view and no POV file can take:
// false, with "Value out of range : the value is kept" for 1000 ms.
bool finite_or_refused(ui::Screen& m, float value);

// The scale change that moves a shape's half extent along an axis by
// `increment` scene units: scale / half_extent x increment. None when the
// shape has no extent along the axis or the result is no number.
std::optional<float> scale_step_along(float scale, float half_extent, float increment);
// What a panel says when it keeps a scale for want of an extent, 1000 ms.
void show_scale_kept(ui::Screen& m);

}  // namespace tools
