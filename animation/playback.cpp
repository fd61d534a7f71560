// Playing the frames: each frame read and drawn in turn, until the last or
// until the stop icon (67 or 68) is held with the left button.
//
// Faithful: the current frame written first, every frame drawn whole, the
// stop icons looked at after each drawing, the counter. Guarded: the scene
// gets the current frame's values back from memory, so a frame file that
// cannot be read back after the play cannot leave another frame's values in
// the scene, to be written over the current frame at the next move.
#include "animation/frame_commands.h"
#include "files/frame_file.h"
#include "ui/buttons.h"
#include "views/redraw.h"
#include "views/workspace.h"

namespace animation {

namespace {

constexpr int CODE_STOP = 67;
constexpr int CODE_STOP_TOO = 68;

}  // namespace

bool left_held_on(views::Workspace& m, int code, int other_code) {
  int x = 0, y = 0, b = 0;
  m.mouse.read(x, y, b);
  if ((b & 1) == 0) return false;
  return ui::hit_button(m.icons[code], x, y) != -1 || ui::hit_button(m.icons[other_code], x, y) != -1;
}

bool play_frames(views::Workspace& m) {
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;
  const std::vector<files::FrameRecord> current = files::scene_frame_records(m);
  for (int f = 0; f <= m.frames.frame_count; ++f) {
    if (files::read_frame(m, f) != 1) break;
    m.view.full_draw = true;
    views::redraw_views(m);
    m.view.full_draw = false;
    if (left_held_on(m, CODE_STOP, CODE_STOP_TOO)) break;
    files::show_frame_counter(m, f, m.frames.frame_count);
  }
  files::apply_frame_records(m, current);
  files::show_frame_counter(m, m.frames.current_frame, m.frames.frame_count);
  return true;
}

}  // namespace animation
