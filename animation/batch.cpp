// Generating the POV files of an animation.
//
// Faithful: the camera and look-at count (two cameras and no look-at pass),
// the light check, the questions, the range (a last frame typed outside
// 0..frame count becomes the frame count), the names "NAME0002.pov" in the
// POV path, the writer without waits for a key, the batch file written for
// the whole range even after a failed POV file. Guarded: the name is checked
// before anything is written; RUN.BAT and render.sh are saved whole; the
// scene gets the current frame's values back from memory, so a frame file
// that cannot be read again cannot leave another frame's values in it.
#include "animation/batch.h"

#include <string>
#include <vector>

#include "animation/questions.h"
#include "animation/render_script.h"
#include "files/frame_file.h"
#include "platform/dosfs.h"
#include "platform/format.h"
#include "platform/safe_save.h"
#include "pov/report.h"
#include "pov/scene_writer.h"
#include "pov/shape_body.h"
#include "pov/writer.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

namespace {

bool scene_can_be_rendered(views::Workspace& m) {
  int viewpoints = 0;
  bool light = false;
  for (int s = 0; s <= m.scene.shape_count && s < model::SHAPE_TABLE_SIZE; ++s) {
    const uint16_t kind = m.scene.shapes[static_cast<std::size_t>(s)].kind;
    if (kind == model::SHAPE_CAMERA || kind == model::SHAPE_LOOKAT) ++viewpoints;
    if (kind == model::SHAPE_LIGHT) light = true;
  }
  if (viewpoints != 2) {
    ui::show_status_for(m, 1000, "Before : Put the Camera and the Lookat in the Animation");
    return false;
  }
  if (!light) {
    ui::show_status_for(m, 1000, "Before Put one Light in the Animation");
    return false;
  }
  return true;
}

// The last frame of the batch.
int ask_last_frame(views::Workspace& m) {
  const int count = m.frames.frame_count;
  if (ask_yes(m, "To last frame ?", 300)) return count;
  const std::string answer =
      ask_typed(m, platform::format("Input the last frame number for POV [%i]->", m.frames.current_frame), 3,
                std::to_string(count));
  if (answer == "No") return count;
  const int last = ui::leading_integer(answer.c_str());
  return last < 0 || last > count ? count : last;
}

// One POV file per frame; false after the first that fails.
bool write_pov_files(views::Workspace& m, pov::PovState& pov, const std::string& name, int first, int last) {
  pov::ScreenReport report(m, pov::Waits::SKIP);
  pov::Writer writer{m.scene, pov, report};
  for (int f = first; f <= last; ++f) {
    if (files::read_frame(m, f) != 1) return false;
    const std::string path = std::string(m.paths[model::POV_PATH]) + "\\" + name + files::frame_file_name(f) + ".pov";
    files::show_frame_counter(m, f, m.frames.frame_count);
    if (pov::write_pov_file(writer, path, pov::POV_INLINE) == -1) return false;
  }
  return true;
}

void save_or_say(views::Workspace& m, const char* file, const std::string& text, platform::SaveMode mode) {
  if (platform::save_file(file, text, mode) == platform::SaveResult::Saved) return;
  ui::show_status(m, "%s creation error (Press a key)", file);
  ui::wait_click_or_key(m);
}

}  // namespace

bool generate_pov_files(views::Workspace& m, pov::PovState& pov) {
  if (!scene_can_be_rendered(m)) return false;
  const int first = m.frames.current_frame;
  if (files::write_frame(m, first) != 1) return false;
  ui::show_status(m, "Generate POV File From %i-To->%i", first, m.frames.frame_count);
  if (!ask_yes(m, "Generate ?", 270)) return false;
  const int last = ask_last_frame(m);
  const std::string name = ask_typed(m, "Input the first file name to save 4 char : ", 3);
  if (name == "No" || !accept_animation_name(m, name)) return false;

  const std::vector<files::FrameRecord> current = files::scene_frame_records(m);
  const bool written = write_pov_files(m, pov, name, first, last);
  files::apply_frame_records(m, current);
  if (!written) ui::show_status_for(m, 1000, "\aPOV generation error : process aborded");
  save_or_say(m, "RUN.BAT", run_bat_text(name, first, last), platform::SaveMode::Text);
  const std::string folder = platform::host_path(m.paths[model::POV_PATH]);
  save_or_say(m, "render.sh", render_script_text(name, first, last, folder.empty() ? "." : folder),
              platform::SaveMode::Script);
  return true;
}

}  // namespace animation
