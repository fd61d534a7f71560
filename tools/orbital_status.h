// Orbital status: an orbital shape is translated before it is rotated, so it
// turns about the scene origin instead of about its own origin.
#pragma once

namespace views {
struct Workspace;
}

namespace tools {

// Switches the active shape between normal and orbital once the user says
// Yes; the shape is not redrawn. Only while shapes exist.
void toggle_orbital_status(views::Workspace& m);

}  // namespace tools
