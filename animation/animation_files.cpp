// Saving and loading animations.
//
// Faithful: the prompt and its width, the animation set saved with the frame
// count, one ".pan" per frame through the explicit path, the list of
// "*.pad" files, "Tampon %s" for each frame read, R set to the loaded shape
// count. Guarded: the name typed is checked before anything is written; the
// frames are copied file to file, so the scene never holds another frame's
// values, and a save reads every work frame before it writes anything, so a
// frame that cannot be read leaves no set on disk whose frames are missing
// or those of an older save; a load keeps the present scene, frames and background until every
// saved frame has been read, and restores them when one cannot be (the
// program had already overwritten the work frames by then); a current frame
// beyond the loaded frames becomes frame 0.
#include "animation/animation_files.h"

#include <memory>
#include <string>
#include <vector>

#include "animation/frame_commands.h"
#include "animation/questions.h"
#include "files/frame_file.h"
#include "files/scene_files.h"
#include "ui/file_list.h"
#include "ui/status_line.h"
#include "views/shape_label.h"
#include "views/workspace.h"

namespace animation {

namespace {

// What a load replaces, to be put back when the saved frames cannot be read.
struct PresentAnimation {
  explicit PresentAnimation(const views::Workspace& m)
      : scene(std::make_unique<model::Scene>(m.scene)),
        frames(m.frames),
        view_area_colour(m.icons.view_area().colour),
        window_colour(m.icons[ui::SLOT_SINGLE_WINDOW].colour) {}
  void restore(views::Workspace& m) const {
    m.scene = *scene;
    m.frames = frames;
    m.icons.view_area().colour = view_area_colour;
    m.icons[ui::SLOT_SINGLE_WINDOW].colour = window_colour;
    views::update_shape_label(m);  // the load showed its own active shape
  }

  std::unique_ptr<model::Scene> scene;
  model::FrameStore frames;
  int16_t view_area_colour, window_colour;
};

// Frames 0..frame_count of the animation `name` read from its ".pan" files.
bool read_saved_frames(views::Workspace& m, const std::string& name, Frames& frames) {
  for (int f = 0; f <= m.frames.frame_count; ++f) {
    const std::string path = files::saved_frame_path(m.paths, name, f);
    if (!files::set_explicit_frame_path(m, path)) return false;
    ui::show_status(m, "Tampon %s", path.c_str());
    frames.emplace_back();
    if (files::read_frame_records(m, f, frames.back()) != 1) return false;
  }
  return true;
}

}  // namespace

bool save_animation(views::Workspace& m) {
  const std::string name = ask_typed(m, "Input the first file name to save 4 char : ", 3);
  if (name == "No" || !accept_animation_name(m, name)) return false;
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;
  Frames frames;
  if (!read_frames(m, 0, m.frames.frame_count, frames)) return false;
  if (files::save_scene(m, std::string(m.paths[model::VXD_PATH]) + "\\" + name, files::ANIMATION_SET) != 1)
    return false;
  for (int f = 0; f <= m.frames.frame_count; ++f) {
    if (!files::set_explicit_frame_path(m, files::saved_frame_path(m.paths, name, f))) break;
    if (files::write_frame_records(m, f, frames[static_cast<std::size_t>(f)]) != 1) break;
  }
  return true;
}

bool load_animation(views::Workspace& m) {
  const std::string directory = m.paths[model::VXD_PATH];
  const int choice = ui::choose_listed_file(m, directory + "\\*.pad");
  if (choice < 0) return false;
  const std::string listed = m.choices.text(choice);
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;

  const PresentAnimation present(m);
  if (files::load_scene(m, directory + "\\" + listed, files::ANIMATION_SET) < 1) return true;
  m.frames.recorded_shape_count = m.scene.shape_count;
  const std::string name = listed.substr(0, listed.find('.'));
  Frames saved;
  if (!read_saved_frames(m, name, saved)) {
    present.restore(m);
    ui::show_status_for(m, 1000, "Animation %s not loaded : the present one is kept", name.c_str());
    return true;
  }
  for (int f = 0; f <= m.frames.frame_count; ++f)
    if (files::write_frame_records(m, f, saved[static_cast<std::size_t>(f)]) != 1) break;
  if (m.frames.current_frame > m.frames.frame_count) m.frames.current_frame = 0;
  files::apply_frame_records(m, saved[static_cast<std::size_t>(m.frames.current_frame)]);
  return true;
}

}  // namespace animation
