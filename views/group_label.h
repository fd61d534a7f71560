// The current group's name: on button 111 and at text row 1.
#pragma once

namespace views {

struct Workspace;

// Button 111 shows the current group's name, which is also printed at row 1.
void update_group_label(Workspace& m);
void print_group_name(Workspace& m);

}  // namespace views
