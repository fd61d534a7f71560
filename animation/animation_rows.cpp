// The animation's commands. The page's commands are not part of the modeller
// yet: each left click on them answers as not available, and so do the rows
// of 92 and 112, which no command is supplied for. show_animation_page is the
// command of 92, supplied here with the commands of its page.
#include "animation/animation_rows.h"

#include "ui/pictures.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

std::span<const views::CommandRow<>> animation_rows() { return {}; }

void animation_command(views::Workspace& m, int code, int buttons) {
  if (buttons != 1) return;
  ui::show_not_available(m, code);
}

void show_animation_page(views::Workspace& m) {
  ui::show_strip_page(m, "vexaim04.img");
  m.animation_page = true;
}

}  // namespace animation
