// The view commands of the main loop: single and three views, the isometric
// view and its angle, zoom and scale, and the small services around them.
#pragma once

namespace views {

struct Workspace;

// Codes 2, 3, 4: the single XY, XZ or ZY view.
void single_view(Workspace& m, int code);
// Code 40.
void three_views(Workspace& m);
// Code 119, left (only with shapes), and right.
void isometric_view(Workspace& m);
void iso_angle_prompt(Workspace& m);
// Code 100; `buttons` 1 zooms to a rectangle, 2 zooms out by half.
void zoom_command(Workspace& m, int buttons);
// Code 145.
void scale_prompt(Workspace& m);

// Radio display of the view buttons 2, 3, 4, 40 and 119.
void set_view_buttons(Workspace& m, int code);
// The invisible buttons 103 (corner, scaling) and 95 (box, move) follow the
// active shape's box in the current view.
void place_shape_handles(Workspace& m);
// The zoom at row 3, column 3; `blank_first` clears the field before.
void show_zoom(Workspace& m, bool blank_first);
// Automatic redraw switched on, and button 148 shown pressed.
void set_auto_redraw(Workspace& m);

// Helpers shared by the commands: the view area drawn raised (which clears
// it), the scene drawn into it, and the selection marker of the active shape.
void draw_view_area(Workspace& m);
void draw_scene_in_view_area(Workspace& m);
// draw_scene_in_view_area with every shape transformed again (no fast-draw
// cache), for a view whose cache belongs to another view or zoom.
void draw_whole_scene_in_view_area(Workspace& m);
void toggle_marker(Workspace& m);
void toggle_marker_in_window(Workspace& m, int slot);

}  // namespace views
