// The profile command of the main loop, with the steps the loop takes around
// it: the marker of the new active shape, the XY view button (unless the
// view is oblique) and a redraw.
#include "profiles/profile_rows.h"

#include "profiles/generate.h"
#include "ui/command_codes.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace profiles {

namespace {

void run_profile_command(views::Workspace& m, ProfileState& state, const views::Press& press) {
  generate_from_profile(m, state, press.buttons == 1 ? FREE_PROFILE : PROFILE_SHAPE);
  views::toggle_marker(m);
  if (!m.view.oblique_view) views::set_view_buttons(m, ui::CODE_VIEW_XY);
  m.view.redraw_pending = true;
}

const views::CommandRow<ProfileState> ROWS[] = {
    {views::Row::PROFILE, run_profile_command},
};

}  // namespace

std::span<const views::CommandRow<ProfileState>> profile_rows() { return ROWS; }

}  // namespace profiles
