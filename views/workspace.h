// The scene on the screen: the ui context with the scene store, the run's
// directories and frame counters, and the state of the views. Every function
// that draws the scene or works on it through the views takes it, and so do
// the commands of the folders above views (shell::Modeller derives from it
// and passes itself down).
#pragma once

#include "model/frame_store.h"
#include "model/paths.h"
#include "model/scene.h"
#include "ui/screen.h"
#include "views/view_state.h"

namespace views {

struct Workspace : ui::Screen {
  explicit Workspace(platform::Machine& machine) : ui::Screen(machine) {}

  model::Scene scene;
  model::PathSettings paths;
  model::FrameStore frames;
  ViewState view;
};

}  // namespace views
