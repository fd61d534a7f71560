// The reference shape and the commands that place the active shape by it:
// centring on it and aligning with it on chosen axes. They copy shape
// origins (translations) or rotations, not the centres of the boxes.
#pragma once

namespace views {
struct Workspace;
}

namespace tools {

// Button 70: the active shape becomes the reference shape.
void select_reference_shape(views::Workspace& m);
// Button 69: the active shape takes the reference shape's translation.
void centre_on_reference(views::Workspace& m);
// Buttons 67 (rotation) and 68 (translation): the active shape takes the
// reference shape's rotation or translation on the axes chosen in a panel
// of toggles X, Y, Z with OK and Cancel.
void align_with_reference(views::Workspace& m, int button);

}  // namespace tools
