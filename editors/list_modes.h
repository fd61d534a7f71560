// The list window's modes that the editors give it (ui/list_window.h): for a
// workspace, the hooks of each mode, indexed by mode. Each mode gets its
// hooks here from the editor that owns it; a mode without hooks behaves as
// the plain list.
#pragma once

#include <array>

#include "ui/list_window.h"

namespace views {
struct Workspace;
}

namespace editors {

class ListModes {
 public:
  // `edited_group` is the group the CSG mode works on.
  explicit ListModes(views::Workspace& m, int edited_group = 0);
  ui::ListModes hooks() const { return hooks_; }

 private:
  std::array<ui::ListModeHooks, ui::LIST_MODE_COUNT> hooks_{};
};

}  // namespace editors
