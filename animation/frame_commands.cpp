// Recording the current frame and moving between frames: previous, next
// (with a new frame after the last), first, last, jump, and copying the
// current frame over another.
//
// Faithful: the questions, prompts, widths and ranges (a jump takes 1 to the
// last frame only; frame 0 is reached with the first-frame icon). Guarded: a
// move whose write of the current frame or read of the other one fails stops
// there, with the current frame still current and the scene's values kept;
// a new frame whose write fails is not counted.
#include "animation/frame_commands.h"

#include <string>

#include "animation/questions.h"
#include "files/frame_file.h"
#include "platform/format.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

bool go_to_frame(views::Workspace& m, int target) {
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;
  if (files::read_frame(m, target) != 1) return false;
  m.frames.current_frame = static_cast<int16_t>(target);
  return true;
}

bool record_frame(views::Workspace& m) {
  if (ask_yes(m, "Record  ?", 270)) files::write_frame(m, m.frames.current_frame);
  return false;
}

bool previous_frame(views::Workspace& m) {
  if (m.frames.frame_count == 0 || m.frames.current_frame < 1) return false;
  return go_to_frame(m, m.frames.current_frame - 1);
}

bool next_frame(views::Workspace& m) {
  model::FrameStore& f = m.frames;
  if (f.current_frame < f.frame_count) return go_to_frame(m, f.current_frame + 1);
  if (!ask_yes(m, "New Frame ?", 370)) return false;
  if (f.frame_count >= model::MAX_FRAME) {
    ui::show_status_for(m, 1000, "Number of frame > %i", model::MAX_FRAME);
    return false;
  }
  if (files::write_frame(m, f.current_frame) != 1) return false;
  // The new frame is a copy of the scene; it counts once it is on disk.
  if (files::write_frame(m, f.current_frame + 1) != 1) return false;
  ++f.frame_count;
  ++f.current_frame;
  return false;
}

bool first_frame(views::Workspace& m) { return m.frames.frame_count != 0 && go_to_frame(m, 0); }

bool last_frame(views::Workspace& m) { return m.frames.frame_count != 0 && go_to_frame(m, m.frames.frame_count); }

bool jump_to_frame(views::Workspace& m) {
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;
  const std::string answer =
      ask_typed(m, platform::format("Input the frame number to jump [1]-[%i] : ", m.frames.frame_count), 10);
  if (answer == "No") return false;
  const int n = ui::leading_integer(answer.c_str());
  if (n < 1 || n > m.frames.frame_count) return false;
  if (files::read_frame(m, n) != 1) return false;
  m.frames.current_frame = static_cast<int16_t>(n);
  return true;
}

bool copy_frame(views::Workspace& m) {
  ui::show_status(m, "Copy this Frame [%i] To [?] :", m.frames.current_frame);
  if (!ask_yes(m, "Copy Frame ?", 370)) return false;
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;
  const std::string answer = ask_typed(m, "Input the Number of the Frame :", 10);
  if (answer == "No") return false;
  const int n = ui::leading_integer(answer.c_str());
  if (n >= 1 && n <= m.frames.frame_count) files::write_frame(m, n);
  return false;
}

}  // namespace animation
