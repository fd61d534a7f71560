// The render preview: the scene written into a temporary folder, POV-Ray on
// it, the picture full-screen, the main screen back.
//
// The scene goes through the POV writer as the POV command 29 writes it: the
// meshes inline, so no converter is needed, and the picture is the one that
// command's file gives. The writer works on a copy of its state, so the
// running box that the next POV file's bounding comments start from is not
// moved by a preview. Its messages are shown with their waits, as the POV
// command shows them; a scene it had to stop for (no camera, look-at or
// light, an unbalanced CSG structure, a missing shape definition file) is
// not what the user means to see, and is not rendered.
#include "render/render_preview.h"

#include <string>

#include "platform/dosfs.h"
#include "platform/safe_save.h"
#include "platform/temp_folder.h"
#include "pov/report.h"
#include "pov/scene_writer.h"
#include "pov/writer.h"
#include "render/full_screen_picture.h"
#include "render/povray_run.h"
#include "render/ppm_picture.h"
#include "ui/command_codes.h"
#include "ui/picture_quantiser.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace render {

namespace {

// The user's "user.inc" is read whole up to this size; a larger one is left
// where it is, and POV-Ray says what it misses.
constexpr std::size_t MOST_INCLUDE_BYTES = 16 * 1024 * 1024;

// The writer's messages on the status line with their waits, counting the
// waits: the writer stops only where the scene is not what POV-Ray needs.
class CountingReport final : public pov::Report {
 public:
  explicit CountingReport(ui::Screen& m) : screen_(m, pov::Waits::KEEP) {}
  void clear() override { screen_.clear(); }
  void show(const std::string& text) override { screen_.show(text); }
  void overwrite(const std::string& text) override { screen_.overwrite(text); }
  void pause(int ms) override { screen_.pause(ms); }
  void wait_key() override {
    ++waits_;
    screen_.wait_key();
  }
  void wait_click_or_key() override {
    ++waits_;
    screen_.wait_click_or_key();
  }
  int waits() const { return waits_; }

 private:
  pov::ScreenReport screen_;
  int waits_ = 0;
};

// POV-Ray finds an include beside the scene. The user's own textures are
// declared in "user.inc", kept where the user's POV files are rendered (the
// POV path) or beside the modeller: a copy of it goes beside the preview's
// scene. Without one, POV-Ray's message tells what is missing.
void copy_user_include(const views::Workspace& m, const std::string& folder) {
  for (const std::string& name : {std::string(m.paths[model::POV_PATH]) + "\\user.inc", std::string("user.inc")}) {
    std::string bytes;
    if (!platform::read_whole_file(name, MOST_INCLUDE_BYTES, bytes)) continue;
    platform::save_file(folder + "/user.inc", bytes, platform::SaveMode::Binary);
    return;
  }
}

// The scene in the folder; false when there is nothing to render (the
// message has been shown).
bool write_scene(views::Workspace& m, const pov::PovState& pov, const std::string& folder) {
  pov::PovState scratch = pov;
  CountingReport report(m);
  pov::Writer writer{m.scene, scratch, report};
  if (pov::write_pov_file(writer, folder + "/" + SCENE_FILE, ui::CODE_POV) == -1) {
    ui::show_status_for(m, 1000, "\aPOV generation error : process aborded");
    return false;
  }
  if (report.waits() > 0) {
    ui::show_status_for(m, 1000, "No render preview : the scene is not ready for POV-Ray");
    return false;
  }
  copy_user_include(m, folder);
  return true;
}

// A message that stays until the user has read it.
void show_and_wait(views::Workspace& m, const std::string& text) {
  ui::show_status(m, "%.*s", ui::STATUS_WIDTH, text.c_str());
  ui::wait_click_or_key(m);
}

// The picture POV-Ray rendered in the folder, in colours for the screen;
// false when there is none (the message has been shown).
bool quantised_picture(views::Workspace& m, const std::string& folder, ui::QuantisedPicture& quantised) {
  const RgbPicture picture = read_ppm(folder + "/" + PICTURE_FILE, PICTURE_WIDTH, PICTURE_HEIGHT);
  if (!picture.error.empty()) {
    show_and_wait(m, "POV-Ray : " + picture.error);
    return false;
  }
  if (picture.width != PICTURE_WIDTH || picture.height != PICTURE_HEIGHT) {
    show_and_wait(m, "POV-Ray : a picture of an unexpected size");
    return false;
  }
  quantised = ui::quantise_picture(picture.rgb, picture.width, picture.height, {});
  if (!quantised.error.empty()) {
    show_and_wait(m, "Render preview : " + quantised.error);
    return false;
  }
  return true;
}

}  // namespace

void render_preview(views::Workspace& m, const pov::PovState& pov) {
  // The main screen as the user left it, status line and pointer included.
  const platform::Vga::Snapshot screen = m.vga.snapshot();
  const int pointer_x = m.mouse.x(), pointer_y = m.mouse.y();

  const platform::TempFolder folder("vexa-render");
  if (!folder.made()) {
    ui::show_status_for(m, 1000, "Render preview : no temporary folder (%s)", folder.error().c_str());
    return;
  }
  if (!write_scene(m, pov, folder.path())) return;
  const RunResult run = run_povray(m, folder.path());
  switch (run.end) {
    case RunEnd::STOPPED:
      ui::show_status_for(m, 500, "Render preview stopped");
      return;
    case RunEnd::NOT_STARTED:
      show_and_wait(m, "Cannot start povray : " + run.reason);
      return;
    case RunEnd::FAILED:
      show_and_wait(m, "POV-Ray : " + run.reason);
      return;
    case RunEnd::RENDERED:
      break;
  }
  ui::QuantisedPicture picture;
  if (!quantised_picture(m, folder.path(), picture)) return;
  show_full_screen_picture(m, picture, PICTURE_WIDTH, PICTURE_HEIGHT);
  m.vga.restore(screen);
  m.mouse.move_to(pointer_x, pointer_y);
}

}  // namespace render
