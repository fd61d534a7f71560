// Faithful: the picture is loaded afresh on every turn of the list window,
// through the picture loader in its palette mode. Guarded: the panel is
// cleared first, so a line without a picture shows an empty panel (and the
// loader's message) instead of the picture of the line before it; an empty
// list shows no picture, since it has no line to match.
#include "editors/picture_preview.h"

#include <string>

#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "views/workspace.h"

namespace editors {
namespace {

// The panel right of the palette grid, between the picker's lines.
constexpr int PANEL_X1 = 160, PANEL_Y1 = 53, PANEL_X2 = 318, PANEL_Y2 = 134;

}  // namespace

ui::ListModeHooks picture_preview_hooks(views::Workspace& m) {
  ui::ListModeHooks hooks;
  hooks.show = [&m](ui::ListWindowState& state) {
    if (state.count == 0) return;
    {
      ui::PointerHidden hidden(m.mouse);
      m.vga.set_colour(0);
      m.vga.rectangle(platform::Fill::Interior, PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2);
    }
    const std::string path =
        std::string(m.paths[model::IMG_PATH]) + "\\KOVA" + std::to_string(state.selection + 1) + ".img";
    ui::load_picture(m, path.c_str(), PANEL_X1, PANEL_Y1, 1);
  };
  return hooks;
}

}  // namespace editors
