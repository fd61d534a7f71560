// The scene files' commands: "Load VXD" (31), "Save VXD" and "Save TXT"
// (30, 22).
#include "files/file_rows.h"

#include "files/file_commands.h"
#include "views/view_commands.h"

namespace files {

namespace {

void load_scene_command(views::Workspace& m, const views::Press&) {
  load_scene_with_list(m);
  // Afterwards, whatever the load did, the views redraw after every command.
  views::set_auto_redraw(m);
}

const views::CommandRow<> ROWS[] = {
    {views::Row::LOAD_SCENE, load_scene_command},
    {views::Row::SAVE_FILE, [](views::Workspace& m, const views::Press& p) { save_with_prompt(m, p.code); }},
};

}  // namespace

std::span<const views::CommandRow<>> file_rows() { return ROWS; }

}  // namespace files
