// Duplicating the active shape's parameters into later frames, and morphing
// them linearly from the current frame to an end frame.
//
// Faithful: "Process ..." and the current frame written first; a duplicate
// copies `hidden` whatever the mask and colour_index with any colour bit; a
// morph's rotation steps are whole degrees truncated toward zero (0 to 10
// over three frames is 3, 6, 9), its running scales never go below 0.0001,
// and the end frame gets the last running values, not the values it had.
// Guarded: a current frame that cannot be written stops the operation
// before any frame is read over the scene.
#include "animation/frame_walk.h"
#include "animation/parameter_operations.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

namespace {

constexpr float SMALLEST_SCALE = 0.0001f;

bool begin(views::Workspace& m, int shape) {
  if (shape < 0 || shape >= model::SHAPE_TABLE_SIZE) return false;
  ui::clear_status_line(m);
  ui::show_status(m, "Process ...");
  return files::write_frame(m, m.frames.current_frame) == 1;
}

model::Shape& shape_at(views::Workspace& m, int shape) { return m.scene.shapes[static_cast<std::size_t>(shape)]; }

bool any_colour_bit(ParameterMask mask) {
  for (int bit = COLOUR_RED; bit <= ALPHA; ++bit)
    if (has_bit(mask, bit)) return true;
  return false;
}

}  // namespace

void duplicate_parameters(views::Workspace& m, ParameterMask mask, int shape, int start, int end, bool record) {
  if (!begin(m, shape)) return;
  const model::Shape& source = shape_at(m, shape);
  const ParameterValues taken = parameter_values(source);
  const int16_t colour_index = source.colour_index, hidden = source.hidden;
  FrameWalk walk(m, shape, start, record);
  for (int f = start; f <= end; ++f) {
    if (!walk.read(f)) break;
    model::Shape& s = shape_at(m, shape);
    for (int bit = 0; bit < PARAMETER_COUNT; ++bit)
      if (has_bit(mask, bit)) set_parameter(s, bit, taken[static_cast<std::size_t>(bit)]);
    if (any_colour_bit(mask)) s.colour_index = colour_index;
    s.hidden = hidden;
    if (!walk.finish(f)) break;
  }
  walk.back_to_start();
  ui::clear_status_line(m);
}

void morph_parameters(views::Workspace& m, ParameterMask mask, int shape, int start, int end, bool record) {
  if (!begin(m, shape)) return;
  if (start == end) {
    ui::show_status_for(m, 500, "Job empty (End Frame = Start Frame)");
    return;
  }
  const ParameterValues from = parameter_values(shape_at(m, shape));
  FrameWalk walk(m, shape, start, record);
  if (!walk.read(end)) {
    walk.back_to_start();
    return;
  }
  const ParameterValues to = parameter_values(shape_at(m, shape));
  const int frames = end - start;
  ParameterValues step{};
  for (std::size_t bit = 0; bit < step.size(); ++bit) {
    if (is_rotation(static_cast<int>(bit)))
      step[bit] = static_cast<float>((static_cast<int>(to[bit]) - static_cast<int>(from[bit])) / frames);
    else
      step[bit] = (to[bit] - from[bit]) / static_cast<float>(frames);
  }
  walk.back_to_start();

  ParameterValues running = from;
  for (int f = start + 1; f <= end; ++f) {
    if (!walk.read(f)) break;
    model::Shape& s = shape_at(m, shape);
    for (int bit = 0; bit < PARAMETER_COUNT; ++bit) {
      if (!has_bit(mask, bit)) continue;
      float& value = running[static_cast<std::size_t>(bit)];
      value += step[static_cast<std::size_t>(bit)];
      if (is_scale(bit) && value <= 0.0f) value = SMALLEST_SCALE;
      set_parameter(s, bit, value);
    }
    if (!walk.finish(f)) break;
  }
  walk.back_to_start();
  ui::clear_status_line(m);
}

}  // namespace animation
