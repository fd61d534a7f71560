// The thirteen animated parameters of a shape, in the order of the bits of
// the parameter mask and of the values of an effect file's lines: the
// scales, the translations, the rotations, red, green, blue and alpha.
//
// The mask is the animation's own state for the whole run (AnimationState,
// held by the shell's Modeller); it starts with every bit set.
#pragma once

#include <array>
#include <cstdint>

#include "model/scene.h"

namespace animation {

using ParameterMask = uint16_t;

constexpr ParameterMask ALL_PARAMETERS = 0xFFFF;
constexpr int PARAMETER_COUNT = 13;

enum Parameter : int {
  SCALE_X = 0,
  SCALE_Y,
  SCALE_Z,
  TRANSLATION_X,
  TRANSLATION_Y,
  TRANSLATION_Z,
  ROTATION_X,
  ROTATION_Y,
  ROTATION_Z,
  COLOUR_RED,
  COLOUR_GREEN,
  COLOUR_BLUE,
  ALPHA,
};

constexpr bool has_bit(ParameterMask mask, int bit) { return ((mask >> bit) & 1u) != 0; }
constexpr bool is_scale(int bit) { return bit >= SCALE_X && bit <= SCALE_Z; }
constexpr bool is_rotation(int bit) { return bit >= ROTATION_X && bit <= ROTATION_Z; }
// Red, green, blue and alpha: the bits that also carry colour_index in a
// duplicate.
constexpr bool is_colour(int bit) { return bit >= COLOUR_RED && bit <= ALPHA; }

// The run's state of the animation folder.
struct AnimationState {
  ParameterMask parameter_mask = ALL_PARAMETERS;
};

// A shape's parameters as floats, by bit; the rotations are whole degrees.
using ParameterValues = std::array<float, PARAMETER_COUNT>;

ParameterValues parameter_values(const model::Shape& shape);
float parameter_value(const model::Shape& shape, int bit);
// Stores the value; a rotation is truncated toward zero. The caller keeps a
// rotation within 16 bits (rotation_fits).
void set_parameter(model::Shape& shape, int bit, float value);
bool rotation_fits(float value);

}  // namespace animation
