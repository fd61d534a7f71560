// A parameter operation's walk over its frames.
#include "animation/frame_walk.h"

#include "views/draw.h"
#include "views/workspace.h"

namespace animation {

FrameWalk::FrameWalk(views::Workspace& m, int shape, int start, bool record)
    : m_(m), shape_(shape), start_(start), record_(record), start_records_(files::scene_frame_records(m)) {}

void FrameWalk::back_to_start() {
  if (files::read_frame(m_, start_) != 1) files::apply_frame_records(m_, start_records_);
}

bool FrameWalk::read(int f) { return files::read_frame(m_, f) == 1; }

bool FrameWalk::finish(int f, bool changed) {
  files::show_frame_counter(m_, f, m_.frames.frame_count);
  if (record_)
    views::draw_shape(m_, m_.icons.view_area(), shape_);
  else
    views::draw_shape_plain(m_, m_.icons.view_area(), shape_);
  // A preview stops here once the shape is drawn: its change stays in the scene and reaches no
  // file.
  if (!record_ || !changed) return true;
  if (files::write_frame(m_, f) != 1) return false;
  // Writing the start frame outdates the copy taken at construction; without this refresh,
  // back_to_start could fall back on the values from before the change.
  if (f == start_) start_records_ = files::scene_frame_records(m_);
  return true;
}

}  // namespace animation
