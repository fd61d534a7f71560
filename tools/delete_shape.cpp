// Deleting a shape.
//
// Faithful: the question, the frames rewritten from the first to the last
// with the frame counter and "clear : Shape {%s} Number {%i} Frame {%i}", the
// higher shapes moved down one slot with their triangles, the group lists
// renumbered, the camera and the look-at followed when their predecessor goes,
// and the vacated last slot left as it was.
//
// Mended: the frames are all read first and only then written, so a frame
// that cannot be read stops the deletion before anything has changed. A
// frame that cannot be written (each is saved whole or not at all) stops it
// too: the frames already written get their old records back, and the scene
// is changed only once every frame is written. Deleting the camera or the
// look-at clears camera_shape or lookat_shape, so a new one can be made; the
// reference shape follows its shape, and is cleared with it. A shape whose
// triangles lie below the deleted ones keeps its range.
#include "tools/delete_shape.h"

#include <vector>

#include "files/frame_file.h"
#include "model/groups.h"
#include "model/shape_status.h"
#include "model/triangle_range.h"
#include "ui/status_line.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace tools {

namespace {

using Records = std::vector<files::FrameRecord>;

// Frame f's records of shapes 1..shape_count before the deletion: the
// current frame is the scene itself; the others come from their files, and
// shapes not recorded in them yet take their present values, as the upkeep
// of the frames would give them.
bool read_every_frame(views::Workspace& m, std::vector<Records>& frames) {
  const model::Scene& scene = m.scene;
  const int last = m.frames.frame_count < 0 ? 0 : m.frames.frame_count;
  frames.assign(static_cast<std::size_t>(last) + 1, {});
  for (int f = 0; f <= last; ++f) {
    Records& records = frames[static_cast<std::size_t>(f)];
    if (f != m.frames.current_frame && files::read_frame_records(m, f, records) != 1) return false;
    records.resize(scene.shape_count);
    for (std::size_t s = f == m.frames.current_frame ? 0 : static_cast<std::size_t>(m.frames.recorded_shape_count);
         s < scene.shape_count; ++s)
      records[s] = files::frame_record_of(scene.shapes[s + 1]);
  }
  return true;
}

// Every frame without the shape's record; on a write that fails, the frames
// written so far get their old records back.
bool write_every_frame(views::Workspace& m, int slot, const std::vector<Records>& frames) {
  const int last = static_cast<int>(frames.size()) - 1;
  for (int f = 0; f <= last; ++f) {
    files::show_frame_counter(m, f, m.frames.frame_count);
    ui::show_status(m, "clear : Shape {%s} Number {%i} Frame {%i}", m.scene.shapes[static_cast<std::size_t>(slot)].name,
                    slot, f);
    Records records = frames[static_cast<std::size_t>(f)];
    records.erase(records.begin() + (slot - 1));
    if (files::write_frame_records(m, f, records) == 1) continue;
    for (int back = 0; back < f; ++back) files::write_frame_records(m, back, frames[static_cast<std::size_t>(back)]);
    return false;
  }
  return true;
}

// The shape's triangles taken out of the store, the higher ones moved down.
unsigned close_triangle_gap(model::Scene& scene, const model::Shape& gone) {
  const model::TriangleRange range = model::triangle_range(scene, gone);
  const unsigned removed = range.count();
  const unsigned used =
      scene.triangle_count < scene.triangle_capacity() ? scene.triangle_count : scene.triangle_capacity();
  for (unsigned t = range.end; t < used; ++t)
    model::triangle_at(scene.store, t - removed) = model::triangle_at(scene.store, t);
  scene.triangle_count = static_cast<uint16_t>(used > removed ? used - removed : 0);
  return removed;
}

// Slots above the deleted one move down by one, with their triangle ranges.
void close_slot_gap(model::Scene& scene, int slot, unsigned removed, unsigned gone_end) {
  for (int k = slot; k < scene.shape_count; ++k) {
    model::Shape& to = scene.shapes[static_cast<std::size_t>(k)];
    to = scene.shapes[static_cast<std::size_t>(k) + 1];
    if (to.first_triangle >= gone_end) {
      to.first_triangle = static_cast<uint16_t>(to.first_triangle - removed);
      to.end_triangle = static_cast<uint16_t>(to.end_triangle - removed);
    }
    if (to.kind == model::SHAPE_CAMERA) scene.camera_shape = static_cast<uint16_t>(k);
    if (to.kind == model::SHAPE_LOOKAT) scene.lookat_shape = static_cast<uint16_t>(k);
  }
}

void follow_slot(uint16_t& value, int slot) {
  if (value == slot)
    value = 0;
  else if (value > slot)
    --value;
}

}  // namespace

int delete_shape(views::Workspace& m, uint16_t slot, bool without_question) {
  model::Scene& scene = m.scene;
  if (scene.shape_count == 0 || slot < 1 || slot > scene.shape_count) return 0;
  if (!without_question && ui::confirm_box(m, "Delete Shape ", 270, 180, 3, 4) != 1) return 0;

  std::vector<Records> frames;
  if (!read_every_frame(m, frames)) return 0;
  // Without an animation the only frame is the scene itself: a work frame
  // that cannot be written (no TEMP folder) is reported, and the deletion
  // goes on, as nothing of another frame can be left behind.
  if (!write_every_frame(m, slot, frames) && m.frames.frame_count > 0) return 0;

  model::remove_shape_from_groups(scene, slot);
  const model::Shape& gone = scene.shapes[slot];
  const unsigned gone_end = model::triangle_range(scene, gone).end;
  const unsigned removed = close_triangle_gap(scene, gone);
  // The camera, the look-at and the reference name slots; the deleted
  // shape's are cleared, the higher ones move down with their shapes.
  if (scene.camera_shape == slot) scene.camera_shape = 0;
  if (scene.lookat_shape == slot) scene.lookat_shape = 0;
  follow_slot(scene.reference_shape, slot);
  close_slot_gap(scene, slot, removed, gone_end);

  // Deliberate: the vacated last slot keeps the values of the shape that was
  // last; a new shape starts from cleared fields instead
  // (model::clear_left_over_fields).
  --scene.shape_count;
  m.frames.recorded_shape_count = scene.shape_count;
  scene.active_shape = slot > scene.shape_count ? scene.shape_count : slot;
  scene.triangle_count = scene.shape_count == 0 ? 0 : scene.shapes[scene.shape_count].end_triangle;
  if (scene.shape_count == 0) {
    views::show_label(m, " ", 0);
    model::show_shape_status(m, scene);
  } else {
    views::update_shape_label(m);
  }
  return 1;
}

}  // namespace tools
