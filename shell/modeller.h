// The modeller: everything one run of the program owns, in one object that
// every command receives. It is the workspace (the screen, the scene and its
// views, views/workspace.h) with the per-run state of the folders above the
// views; a command passes itself down to any function that takes less. A
// test builds a fresh one on the headless machine and throws it away; there
// are no mutable globals.
#pragma once

#include "animation/parameters.h"
#include "pov/pov_state.h"
#include "profiles/profile_state.h"
#include "tools/tool_state.h"
#include "views/workspace.h"

namespace shell {

struct Modeller : views::Workspace {
  explicit Modeller(platform::Machine& machine) : views::Workspace(machine) {}

  pov::PovState pov;
  tools::ToolState tools;
  profiles::ProfileState profiles;
  animation::AnimationState animation;
};

}  // namespace shell
