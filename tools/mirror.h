// Mirror duplication: one copy of the active shape reflected through the
// plane of two axes through the scene origin, chosen with the buttons X, Y, Z
// or cancelled with C. The copy keeps the source's triangles, so it is a true
// mirror image only of a shape symmetric about its own axes.
#pragma once

namespace views {
struct Workspace;
}

namespace tools {

// The command on the active shape; nothing happens without shapes.
void run_mirror_duplication(views::Workspace& m);

}  // namespace tools
