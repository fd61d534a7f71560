// Starting POV-Ray and waiting for it. Guarded: POV-Ray gets its arguments
// as a list, never through a shell, and it runs in the temporary folder, the
// only place it may write to (its own settings allow the current folder);
// Escape, the end of the session or any way out of here stops it.
#include "render/povray_run.h"

#include <string.h>

#include "platform/keyboard.h"
#include "platform/process.h"
#include "render/povray_output.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace render {

namespace {

constexpr int KEY_ESCAPE = 27;

// A key read whole; true for Escape.
bool escape_typed(ui::Screen& m) {
  if (!m.keyboard.key_waiting()) return false;
  const int key = m.keyboard.read_key();
  if (key == 0) m.keyboard.read_key();
  return key == KEY_ESCAPE;
}

void show_progress(ui::Screen& m, const std::string& progress) {
  ui::show_status(m, "POV-Ray : %.40s  (ESC to stop)", progress.c_str());
}

}  // namespace

std::vector<std::string> povray_arguments() {
  return {std::string("+I") + SCENE_FILE,
          std::string("+O") + PICTURE_FILE,
          "+FP",
          "+W" + std::to_string(PICTURE_WIDTH),
          "+H" + std::to_string(PICTURE_HEIGHT),
          "-D",
          "-P",
          "+MV1.0"};
}

RunResult run_povray(ui::Screen& m, const std::string& folder) {
  platform::Process povray(m.machine);
  std::string error;
  if (!povray.start("povray", povray_arguments(), folder, error)) return {RunEnd::NOT_STARTED, error};
  PovrayOutput output;
  std::string shown = "starting";
  show_progress(m, shown);
  while (povray.running()) {
    // The mouse is read too: a front end holds the next button change, and
    // the keys behind it, until the program has seen the last one (the
    // release of the click that started the render).
    int x = 0, y = 0, buttons = 0;
    m.mouse.read(x, y, buttons);
    output.take(povray.read_output());
    if (output.progress() != shown && !output.progress().empty()) show_progress(m, shown = output.progress());
    if (escape_typed(m)) {
      povray.stop();
      return {RunEnd::STOPPED, ""};
    }
  }
  // What it wrote before it ended: no more than the pipe holds, which one
  // read takes.
  output.take(povray.read_output());
  if (povray.exit_status() == 0) return {RunEnd::RENDERED, ""};
  if (!output.first_error().empty()) return {RunEnd::FAILED, output.first_error()};
  if (!output.last_line().empty()) return {RunEnd::FAILED, output.last_line()};
  if (povray.end_signal() != 0)
    return {RunEnd::FAILED,
            "ended by signal " + std::to_string(povray.end_signal()) + " (" + ::strsignal(povray.end_signal()) + ")"};
  return {RunEnd::FAILED, "ended with status " + std::to_string(povray.exit_status())};
}

}  // namespace render
