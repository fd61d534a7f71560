// Shapes chosen from lists: triangle files, profiles and extra shapes from a
// directory listing, and the group instance that shows a whole group.
#pragma once

namespace views {

struct Workspace;

// Codes 65 (".pro" from the PRO path), 66 (".txt" from the TXT path) and 75
// (".sha" from the current directory): lists the files of the code, lets the
// user pick one and enters it as a new shape of the current group. Other codes
// do nothing.
void create_file_shape(Workspace& m, int code);

// Lets the user pick a non-empty group other than the master group and enters
// a shape that shows it, filed in the master group.
void create_group_instance(Workspace& m);

}  // namespace views
