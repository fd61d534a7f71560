// POV-Ray on the preview's scene in its temporary folder, with the modeller
// waiting for it: POV-Ray's progress on the status line, Escape to stop it.
#pragma once

#include <string>
#include <vector>

namespace ui {
struct Screen;
}

namespace render {

// The picture asked for: the size of the 256-colour screen it is shown on.
constexpr int PICTURE_WIDTH = 320, PICTURE_HEIGHT = 200;
// The names in the temporary folder.
constexpr const char* SCENE_FILE = "preview.pov";
constexpr const char* PICTURE_FILE = "preview.ppm";

// What POV-Ray is given: the scene in POV-Ray 1.0 mode (the language of the
// files the modeller writes), a binary PPM picture of 320 x 200, no window
// of its own and no pause at the end. Its other settings (quality,
// antialiasing) are its defaults, so the picture is the one a plain render
// of the same file gives.
std::vector<std::string> povray_arguments();

enum class RunEnd {
  RENDERED,     // POV-Ray ended well; the picture should be there
  STOPPED,      // Escape: POV-Ray stopped, nothing left running
  NOT_STARTED,  // no POV-Ray to start; `reason` says why
  FAILED,       // POV-Ray ended with an error; `reason` is the first line of it
};

struct RunResult {
  RunEnd end;
  std::string reason;
};

// Runs POV-Ray in `folder` (a host path) on SCENE_FILE. While it works the
// status line shows "POV-Ray : " and its latest progress; any other key than
// Escape is dropped. The pauses are the platform's polls, which sleep while
// nothing changes.
RunResult run_povray(ui::Screen& m, const std::string& folder);

}  // namespace render
