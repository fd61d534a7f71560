// The shape label (button 94): the first 8 characters of a shape's name, on
// the shape's screen colour.
#pragma once

namespace views {

struct Workspace;

// Gives button 94 the name (its first 8 characters) and the colour, and draws
// it raised.
void show_label(Workspace& m, const char* name, int colour);
// The slot's name in the slot's colour_index.
void show_shape_label(Workspace& m, int slot);
// The same for the active shape ("update the label").
void update_shape_label(Workspace& m);

}  // namespace views
