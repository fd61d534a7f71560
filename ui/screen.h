// The ui context: the machine and the tables of the screen services. Every
// function that only shows itself to the user, or reads the mouse and the
// keys, takes it; it knows nothing of shapes or groups. views::Workspace adds
// the scene and its views on top of it, and shell::Modeller the rest of the
// run's state, so a command passes itself down to any of them.
#pragma once

#include "platform/machine.h"
#include "ui/choice_list.h"
#include "ui/icon_table.h"
#include "ui/pictures.h"
#include "ui/xor_line.h"

namespace ui {

struct Screen {
  explicit Screen(platform::Machine& machine)
      : machine(machine), vga(machine.vga), mouse(machine.mouse), keyboard(machine.keyboard), clock(machine.clock) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  platform::Machine& machine;
  platform::Vga& vga;
  platform::Mouse& mouse;
  platform::Keyboard& keyboard;
  platform::Clock& clock;

  IconTable icons;
  ChoiceList choices;
  PictureStore pictures;
  XorPen pen;
  bool help_mode = false;       // hovering over a button shows its help text
  bool animation_page = false;  // the icon strip shows the animation page (codes 46..75 are its commands)
};

}  // namespace ui
