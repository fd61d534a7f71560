// The checks of a scenario's expect.txt, evaluated on the live modeller when
// the script has run out. One check a line:
//
//   status N                 the session's end: 0 ran out, 1 the program ended
//   eq NAME TEXT             a value, as text, equals TEXT (the rest of the line)
//   prefix NAME TEXT         a value, as text, starts with TEXT (the same)
//   near NAME NUMBER [TOL]   a number within TOL (1e-4 when not given)
//   same NAME NAME           two values are equal
//   text ROW COLUMN TEXT     the screen's text cells (rest of the line)
//   pixels X1 Y1 X2 Y2 COLOUR MIN [MAX]
//                            how many pixels of the rectangle (edges
//                            included) have the colour COLOUR: at least MIN,
//                            and at most MAX when given
//   file NAME                a file exists in the working folder
//   same-file NAME NAME      two files of the working folder hold the same bytes
//   bytes NAME COUNT         a file of the working folder is COUNT bytes long
//   needs NAME               the scenario is skipped when data/ lacks NAME
//   render NAME              POV-Ray (+MV1.0) renders the file NAME of the
//                            working folder, and an object covers the
//                            picture's centre (skipped without povray)
//   render-at NAME SLOT DX DY DZ covered|background
//                            in POV-Ray's picture of NAME (160 x 120), the
//                            point at shape SLOT's translation plus (DX, DY,
//                            DZ), seen from the scene's camera towards its
//                            look-at, shows an object, or the background of
//                            the picture's top-left corner (skipped without
//                            povray)
//   ring NAME N              POV-Ray (+MV1.0) renders NAME as N separate
//                            objects spread evenly around the picture's
//                            centre, which they leave uncovered (skipped
//                            without povray)
//   convert SIDE POV [OPTS]  vexa2pov appends the meshes of the side file
//                            SIDE to the POV file POV, with the options
//                            OPTS, and ends with status 0
//   smooth NAME              POV-Ray renders NAME with its lights (+Q3, no
//                            shadows): the objects' box centres on the
//                            picture, and no two neighbouring pixels inside
//                            it differ by a facet's step (skipped without
//                            povray; convert and smooth without vexa2pov)
//   run-script NAME [VAR=VALUE ...]
//                            the script NAME of the working folder, run there
//                            with the variables, ends with status 0 (skipped
//                            without povray)
//   programs N               N programs the modeller started are there
//                            (running, or ended and not waited for)
//   temporary N              N entries in the temporary-files folder
//                            (TMPDIR, a folder of the scenario's own)
//   preview SHOT POV         the red and the blue regions of the PNG shot
//                            SHOT (320 x 200) are those of POV-Ray's
//                            picture of the file POV at that size (skipped
//                            without povray)
//   spot NAME X Y TOL        in the PNG picture NAME of the working folder,
//                            the pixels whose colour is not the top-left
//                            pixel's centre within TOL pixels of (X, Y)
//                            (skipped without povray)
//
// A scenario folder may hold a folder files/, whose contents are copied into
// the working folder over data/ before the script runs.
//
// NAME is one of shape_count, active_shape, frame_count, current_frame,
// animation_page, zoom, iso_angle, view_mode,
// three_view, oblique_view, help_mode, group_filter, auto_redraw,
// current_group, group_shape_step, pan.x, pan.y, pan.z, label.SLOT,
// state.SLOT, colour.SLOT, list.GROUP (the group's list up to its 0 byte,
// "201 4 5 210 215"), or shape.SLOT.FIELD with FIELD one of name, kind,
// group, colour_index, colour_red, colour_green, colour_blue, texture_name,
// texture_value, orbital, rotation_x .. rotation_z, scale_x .. scale_z,
// translation_x .. translation_z, first_triangle, end_triangle.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {
struct Modeller;
}

namespace scenario {

struct Check {
  int line = 0;
  std::string kind, name, expected;
  std::string options;  // convert: the converter's options
  double tolerance = 1e-4;
  int row = 0, column = 0;
  int box[4] = {0, 0, 0, 0};  // pixels: x1, y1, x2, y2
  int colour = 0;
  long least = 0, most = -1;    // pixels: -1 for no upper bound
  float offset[3] = {0, 0, 0};  // render-at: from the shape (its slot in `row`)
  bool covered = false;         // render-at: an object, not the background
};

// The parsed checks, or the message naming a line that is no check.
std::optional<std::string> parse_checks(const std::string& text, std::vector<Check>& checks);

// The value of NAME as text, or none for an unknown name.
std::optional<std::string> value_of(const shell::Modeller& m, const std::string& name);

// Every failed check, one message each; the status and file checks are left
// to the caller.
std::vector<std::string> evaluate(const shell::Modeller& m, const std::vector<Check>& checks);

}  // namespace scenario
