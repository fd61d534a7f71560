// New shapes on the screen: a triangle file entered as a new shape with the
// markers and the label around it, the defaults of a catalogue shape drawn
// and filed, and the catalogue's own command.
#pragma once

namespace views {

struct Workspace;

// model::load_object_file, then the previous active shape's marker taken off
// and the new shape's label shown. False when nothing was loaded.
bool enter_object_file(Workspace& m, const char* path);

// The defaults of a new catalogue shape (the active one), drawn with its label
// and marker, then filed in its group.
void place_new_shape(Workspace& m);

// Creates the catalogue shape of the code with the left button (1); other
// codes and buttons do nothing, and so does a second camera or look-at.
void create_primitive(Workspace& m, int code, int button);

}  // namespace views
