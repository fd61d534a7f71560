// A shape's animated parameters by their bit number.
#include "animation/parameters.h"

#include <cmath>

namespace animation {

namespace {

// Indexed by bit number. The null entries are bits 6 to 8, the rotations, which keep the colours
// at 9 to 12; reading through one is undefined, so is_rotation must be tested before this table is
// used.
float model::Shape::*const FLOAT_FIELDS[PARAMETER_COUNT] = {
    &model::Shape::scale_x,
    &model::Shape::scale_y,
    &model::Shape::scale_z,
    &model::Shape::translation_x,
    &model::Shape::translation_y,
    &model::Shape::translation_z,
    nullptr,
    nullptr,
    nullptr,
    &model::Shape::colour_red,
    &model::Shape::colour_green,
    &model::Shape::colour_blue,
    &model::Shape::alpha,
};

int16_t model::Shape::*const ROTATION_FIELDS[3] = {&model::Shape::rotation_x, &model::Shape::rotation_y,
                                                   &model::Shape::rotation_z};

}  // namespace

float parameter_value(const model::Shape& shape, int bit) {
  // Bits 6 to 8 become indices 0 to 2, so ROTATION_Y (7) picks entry 1.
  if (is_rotation(bit)) return static_cast<float>(shape.*ROTATION_FIELDS[bit - ROTATION_X]);
  return shape.*FLOAT_FIELDS[bit];
}

ParameterValues parameter_values(const model::Shape& shape) {
  ParameterValues values{};
  for (int bit = 0; bit < PARAMETER_COUNT; ++bit) values[static_cast<std::size_t>(bit)] = parameter_value(shape, bit);
  return values;
}

// The bounds apply before truncation: 32767.9 passes and is stored as 32767, while 32768 fails.
// NaN fails both comparisons.
bool rotation_fits(float value) { return value > -32769.0f && value < 32768.0f; }

void set_parameter(model::Shape& shape, int bit, float value) {
  if (is_rotation(bit)) {
    shape.*ROTATION_FIELDS[bit - ROTATION_X] = static_cast<int16_t>(std::trunc(value));
    return;
  }
  shape.*FLOAT_FIELDS[bit] = value;
}

}  // namespace animation
