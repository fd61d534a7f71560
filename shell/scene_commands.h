// Scene commands the main loop carries out itself: New scene, the group
// display step, moving the selection between shapes, the colour
// swatches, the colour and texture choosers.
#pragma once

namespace shell {

struct Modeller;

// Code 93: "New scene ?"; on Yes the scene store is emptied and the main
// page of the icon strip returns. Zoom, layout and toggles stay.
void new_scene(Modeller& m);
// Code 148, right: the stride of group-instance drawing, at least 1.
void set_group_display_step(Modeller& m);
// Codes 6 and 7, right: the shape list.
void choose_shape_from_list(Modeller& m);
// Codes 6 (forward, +1) and 7 (backward, -1), left: the next shape of the
// current group, wrapping around.
void step_shape_in_group(Modeller& m, int direction);
// Codes 120..135: left colours the active shape, right the view background.
void apply_colour_swatch(Modeller& m, int code, int buttons);
// Code 23, left: the render colour from "vexa.col".
void choose_colour(Modeller& m);
// Code 28, left (shapes below the camera kinds): a texture from "vexa.tex".
void choose_texture(Modeller& m);
// Code 28, right (shapes below the camera kinds): the texture list in the
// 320 x 200 mode beside the 256 colours; Escape takes the texture off.
void pick_texture_full_screen(Modeller& m);

}  // namespace shell
