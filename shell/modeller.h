// The modeller: everything one run of the program owns, in one object that
// every command receives as its first argument. A test builds a fresh one on
// the headless machine and throws it away; there are no mutable globals.
#pragma once

#include "model/scene.h"
#include "platform/machine.h"
#include "pov/pov_state.h"
#include "shell/icon_table.h"
#include "shell/paths.h"
#include "shell/pictures.h"
#include "shell/shell_state.h"
#include "tools/tool_state.h"
#include "views/view_state.h"

namespace shell {

struct Modeller {
  explicit Modeller(platform::Machine& machine)
      : machine(machine), vga(machine.vga), mouse(machine.mouse), keyboard(machine.keyboard), clock(machine.clock) {}
  Modeller(const Modeller&) = delete;
  Modeller& operator=(const Modeller&) = delete;

  platform::Machine& machine;
  platform::Vga& vga;
  platform::Mouse& mouse;
  platform::Keyboard& keyboard;
  platform::Clock& clock;

  model::Scene scene;
  ShellState shell;
  views::ViewState view;
  IconTable icons;
  ChoiceList choices;
  PathSettings paths;
  PictureStore pictures;
  pov::PovState pov;
  tools::ToolState tools;
};

}  // namespace shell
