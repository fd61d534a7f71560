// update_all_frames: new shapes appended to every frame.
//
// Faithful: the message, the current frame written first, the new shapes
// made visible with alpha 0.0, every frame rewritten with the counter shown,
// the shape summary refreshed, and R equal to shape_count afterwards
// whatever happened. Guarded: each frame is rewritten from its own records
// and the scene's present values, so the scene is never loaded with another
// frame; when the current frame cannot be written the frames are left as
// they are: reading a frame with fewer records than R gives the missing
// shapes their present values, which is what the update would have written.
#include "animation/frame_upkeep.h"

#include <algorithm>
#include <vector>

#include "files/frame_file.h"
#include "model/shape_status.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

void update_all_frames(views::Workspace& m) {
  model::FrameStore& s = m.frames;
  const int old_count = s.recorded_shape_count;
  const int count = m.scene.shape_count;
  if (old_count == count) return;
  if (s.frame_count != 0) {
    ui::clear_status_line(m);
    ui::show_status(m, "Update all frame");
    if (files::write_frame(m, s.current_frame) == 1) {
      for (int i = old_count + 1; i <= count; ++i) {
        m.scene.shapes[static_cast<std::size_t>(i)].hidden = 0;
        m.scene.shapes[static_cast<std::size_t>(i)].alpha = 0.0f;
      }
      s.recorded_shape_count = static_cast<uint16_t>(count);
      const std::vector<files::FrameRecord> present = files::scene_frame_records(m);
      for (int f = 0; f <= s.frame_count; ++f) {
        std::vector<files::FrameRecord> records;
        s.recorded_shape_count = static_cast<uint16_t>(old_count);
        const int read = files::read_frame_records(m, f, records);
        s.recorded_shape_count = static_cast<uint16_t>(count);
        if (read != 1) continue;
        records.resize(std::min(records.size(), present.size()));
        records.insert(records.end(), present.begin() + static_cast<std::ptrdiff_t>(records.size()), present.end());
        files::write_frame_records(m, f, records);
        files::show_frame_counter(m, f, s.frame_count);
      }
      files::show_frame_counter(m, s.current_frame, s.frame_count);
      model::show_shape_status(m, m.scene);
    }
  }
  s.recorded_shape_count = static_cast<uint16_t>(count);
}

}  // namespace animation
