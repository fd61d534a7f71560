// The editors' commands, one row each as they land; until then the tables
// answer their buttons as not available.
#include "editors/editor_rows.h"

#include "editors/colour_editor.h"

namespace editors {
namespace {

const views::CommandRow<> ROWS[] = {
    {views::Row::COLOUR_EDITOR, [](views::Workspace& m, const views::Press&) { pick_colour_full_screen(m); }},
};

}  // namespace

std::span<const views::CommandRow<>> editor_rows() { return ROWS; }

}  // namespace editors
