// The editors' commands, one row each.
#include "editors/editor_rows.h"

#include "editors/colour_editor.h"
#include "editors/csg_editor.h"
#include "editors/list_modes.h"
#include "views/group_chooser.h"
#include "views/workspace.h"

namespace editors {

namespace {

// Binds three command rows to the functions that open their editors, and hands the table out as a
// span. The group editor also needs the press's code and the list hooks, while the others work
// from the workspace alone.
void open_group_editor(views::Workspace& m, const views::Press& press) {
  const ListModes modes(m);
  views::choose_current_group(m, press.code, modes.hooks());
}

void open_csg_editor(views::Workspace& m, const views::Press&) { edit_csg(m, m.scene.current_group); }

const views::CommandRow<> ROWS[] = {
    {views::Row::GROUP_EDITOR, open_group_editor},
    {views::Row::CSG_STRUCTURE, open_csg_editor},
    {views::Row::COLOUR_EDITOR, [](views::Workspace& m, const views::Press&) { pick_colour_full_screen(m); }},
};

}  // namespace

// ROWS has static storage, so the span stays valid after the return.
std::span<const views::CommandRow<>> editor_rows() { return ROWS; }

}  // namespace editors
