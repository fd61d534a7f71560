// The view commands of the main loop: single and three views, the isometric
// view and its angle, zoom and scale, and the small services around them.
#pragma once

namespace shell {

struct Modeller;

// Codes 2, 3, 4: the single XY, XZ or ZY view.
void single_view(Modeller& m, int code);
// Code 40.
void three_views(Modeller& m);
// Code 119, left (only with shapes), and right.
void isometric_view(Modeller& m);
void iso_angle_prompt(Modeller& m);
// Code 100; `buttons` 1 zooms to a rectangle, 2 zooms out by half.
void zoom_command(Modeller& m, int buttons);
// Code 145.
void scale_prompt(Modeller& m);

// Radio display of the view buttons 2, 3, 4, 40 and 119.
void set_view_buttons(Modeller& m, int code);
// The invisible buttons 103 (corner, scaling) and 95 (box, move) follow the
// active shape's box in the current view.
void place_shape_handles(Modeller& m);
// The zoom at row 3, column 3; `blank_first` clears the field before.
void show_zoom(Modeller& m, bool blank_first);

// Helpers shared by the commands: the view area drawn raised (which clears
// it), the scene drawn into it, and the selection marker of the active shape.
void draw_view_area(Modeller& m);
void draw_scene_in_view_area(Modeller& m);
void toggle_marker(Modeller& m);
void toggle_marker_in_window(Modeller& m, int slot);

// atoi- and atof-style readings of typed answers: the decimal number at the
// start of the text, 0 when it starts with none. An integer beyond int is
// held at its limit instead of overflowing.
int leading_integer(const char* text);
float leading_float(const char* text);

}  // namespace shell
