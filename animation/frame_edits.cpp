// Deleting the current frame and inserting frames after it: the frames
// behind it move down or up by renumbering their files.
//
// Faithful: the questions and the prompt, the frames that move and the frame
// that becomes current, the counter shown for each frame moved. Guarded: the
// frames that move are all read before any file is written, so a frame that
// cannot be read changes nothing; answering No to "delete Frame ?" keeps the
// scene's values (the program read the current frame back and dropped the
// edits not yet written); a count of frames below 1 inserts nothing, and
// neither does one that would take the frames past the 16-bit counter.
#include <string>
#include <vector>

#include "animation/frame_commands.h"
#include "animation/questions.h"
#include "files/frame_file.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

bool read_frames(views::Workspace& m, int first, int last, Frames& frames) {
  frames.clear();
  for (int f = first; f <= last; ++f) {
    frames.emplace_back();
    if (files::read_frame_records(m, f, frames.back()) != 1) return false;
  }
  return true;
}

bool delete_frame(views::Workspace& m) {
  model::FrameStore& s = m.frames;
  if (s.frame_count == 0) return false;
  if (!ask_yes(m, "delete Frame ?", 470)) return true;
  if (s.current_frame == s.frame_count) {
    if (files::read_frame(m, s.frame_count - 1) != 1) return false;
    --s.frame_count;
    s.current_frame = s.frame_count;
    return true;
  }
  Frames later;
  if (!read_frames(m, s.current_frame + 1, s.frame_count, later)) return false;
  for (int f = s.current_frame + 1; f <= s.frame_count; ++f) {
    if (files::write_frame_records(m, f - 1, later[static_cast<std::size_t>(f - s.current_frame - 1)]) != 1)
      return false;
    files::show_frame_counter(m, f, s.frame_count);
  }
  --s.frame_count;
  files::apply_frame_records(m, later.front());
  return true;
}

bool insert_frames(views::Workspace& m) {
  model::FrameStore& s = m.frames;
  if (!ask_yes(m, "insert Frame ?", 470)) return false;
  if (files::write_frame(m, s.current_frame) != 1) return false;
  const std::string answer = ask_typed(m, "Input the number of frame : ", 10);
  if (answer == "No") return false;
  const int n = ui::leading_integer(answer.c_str());
  if (n < 1) return false;
  if (n > model::MAX_FRAME - s.frame_count) {
    ui::show_status_for(m, 1000, "Number of frame > %i", model::MAX_FRAME);
    return false;
  }
  if (s.frame_count != 0) {
    Frames moved;
    if (!read_frames(m, s.current_frame, s.frame_count, moved)) return false;
    for (int f = s.frame_count; f >= s.current_frame; --f) {
      if (files::write_frame_records(m, f + n, moved[static_cast<std::size_t>(f - s.current_frame)]) != 1) return false;
      files::show_frame_counter(m, f, s.frame_count);
    }
  }
  // The new frames are copies of the scene, which holds the current frame.
  for (int f = s.current_frame + 1; f <= s.current_frame + n; ++f)
    if (files::write_frame(m, f) != 1) return false;
  s.current_frame = static_cast<int16_t>(s.current_frame + n);
  s.frame_count = static_cast<int16_t>(s.frame_count + n);
  // The new current frame holds the scene's values: nothing to redraw.
  return false;
}

}  // namespace animation
