// The camera page ("vexaim03.img") and the parameter mask page
// ("vexaim05.img") of the icon strip.
#include "datagen/strip_icons.h"

namespace datagen {

namespace {

// Draws the pictograms of two pages, the camera page and the parameter mask, and hands out a table
// for each. Families of similar cells go through one worker: move_icon for the six moves,
// parameter for scale, translation and rotation, and channel for the colours. The small functions
// around them only fix the arguments, because a table row holds a plain function taking a canvas
// and an area. Changing a worker therefore changes its whole family at once.
void back(Canvas& c, const Area& a) { return_icon(c, a, "BACK"); }

void triangle_step(Canvas& c, const Area& a) {
  c.polyline({{a.x + 1, a.y + 12}, {a.x + 7, a.y + 1}, {a.x + 13, a.y + 12}, {a.x + 1, a.y + 12}}, BLACK);
  // Five dots, at every second column from a.x + 3 to a.x + 11, on a row inside the triangle.
  for (int x = a.x + 3; x <= a.x + 11; x += 2) c.pixel(x, a.y + 9, BLUE);
  caption(c, a, "STP");
}

void target(Canvas& c, const Area& a) {
  c.fill(a.x + 1, a.y + 3, a.x + 7, a.y + 8, DARK_GREY);
  c.fill_ellipse(a.x + 4, a.y + 5, 1, 1, LIGHT_BLUE);
  c.ellipse(a.x + 11, a.y + 6, 3, 3, RED);
  c.pixel(a.x + 11, a.y + 6, RED);
  c.line(a.x + 2, a.y + 11, a.x + 12, a.y + 11, BLACK);
  c.line(a.x + 11, a.y + 10, a.x + 12, a.y + 11, BLACK);
  c.line(a.x + 11, a.y + 12, a.x + 12, a.y + 11, BLACK);
  caption(c, a, "C/L");
}

void move_step(Canvas& c, const Area& a) {
  // A ruler.
  c.fill(a.x + 1, a.y + 4, a.x + 13, a.y + 9, YELLOW);
  c.outline(a.x + 1, a.y + 4, a.x + 13, a.y + 9, BLACK);
  // The test uses the canvas column, not the place in the cell. With a.x = 16 the ticks stand at
  // 19, 21, 23, 25 and 27, and 21 and 25 are the long ones. An odd a.x would make every column
  // even and every tick short.
  for (int x = a.x + 3; x <= a.x + 11; x += 2) c.line(x, a.y + 5, x, a.y + (x % 4 == 1 ? 7 : 6), BLACK);
  caption(c, a, "STEP");
}

// The move buttons, drawn as what each one does to the translation.
void move_icon(Canvas& c, const Area& a, int dx, int dy, const char* text) {
  int cx = a.cx(), cy = a.y + 7;
  // Starting five pixels back and running ten keeps the arrow centred: for X plus it goes from cx
  // - 5 to cx + 5.
  arrow(c, cx - dx * 5, cy - dy * 5, dx, dy, 10, BLUE);
  caption(c, a, text);
}
void x_minus(Canvas& c, const Area& a) { move_icon(c, a, -1, 0, "X-"); }
void x_plus(Canvas& c, const Area& a) { move_icon(c, a, 1, 0, "X+"); }
// Canvas rows count downwards, so plus Y, which points up, has dy = -1.
void y_plus(Canvas& c, const Area& a) { move_icon(c, a, 0, -1, "Y+"); }
void y_minus(Canvas& c, const Area& a) { move_icon(c, a, 0, 1, "Y-"); }
// Z points at the viewer: down and left on the page, as in an oblique drawing.
void z_plus(Canvas& c, const Area& a) { move_icon(c, a, -1, 1, "Z+"); }
void z_minus(Canvas& c, const Area& a) { move_icon(c, a, 1, -1, "Z-"); }

void record_camera(Canvas& c, const Area& a) {
  c.fill(a.x + 4, a.y + 4, a.x + 13, a.y + 11, DARK_GREY);
  c.fill_ellipse(a.x + 9, a.y + 7, 2, 2, BLACK);
  // The red dot is drawn last and overlaps the upper left corner of the camera body.
  c.fill_ellipse(a.x + 3, a.y + 3, 2, 2, RED);
  caption(c, a, "REC");
}

// The rows have the same layout as on the animation page: code, number of codes, function,
// description. The previous and next frame pictograms are shared with that page but sit at 73 and
// 74 here, not at 61 and 62. Codes between the rows, such as 50 or 60 to 68, have no pictogram.
const Pictogram CAMERA_PAGE[] = {
    {46, 2, back, "return to the main screen"},
    {48, 1, triangle_step, "display step of group shapes (draw every n-th)"},
    {49, 1, target, "what the arrows move: camera, look-at, or both"},
    {51, 1, move_step, "step of the arrows, in scene units"},
    {54, 1, x_minus, "move X minus"},
    {55, 1, x_plus, "move X plus"},
    {56, 1, y_plus, "move Y plus"},
    {57, 1, y_minus, "move Y minus"},
    {58, 1, z_plus, "move Z plus"},
    {59, 1, z_minus, "move Z minus"},
    {69, 2, play_icon, "play the animation in the camera view"},
    {71, 2, stop_icon, "stop playing"},
    {73, 1, previous_frame_icon, "previous frame"},
    {74, 1, next_frame_icon, "next frame"},
    {75, 1, record_camera, "record the camera and look-at places in this frame"},
};

// The parameter mask: one cell per animated parameter, shown inverted by
// the program while the parameter is selected.
void parameter(Canvas& c, const Area& a, char what, char axis) {
  int cx = a.cx(), cy = a.y + 6;
  // Only 'S' and 'T' are tested; any other letter gets the rotation drawing in the last branch.
  if (what == 'S') {
    // Two squares around one centre, 5 and 11 pixels wide, show a shape growing.
    c.outline(cx - 2, cy - 2, cx + 2, cy + 2, BLACK);
    c.outline(cx - 5, cy - 5, cx + 5, cy + 5, BLUE);
  } else if (what == 'T') {
    arrow(c, cx - 5, cy, 1, 0, 10, BLUE);
  } else {
    c.ellipse(cx, cy, 5, 4, BLUE);
    // Painting this corner light grey opens the ring before the arrowhead goes into the gap. Drawn
    // after the arrowhead, it would wipe out most of it.
    c.fill(cx + 3, cy - 5, cx + 5, cy - 3, LIGHT_GREY);
    play_arrow(c, cx + 2, cy - 4, 2, BLUE);
  }
  // The closing 0 is needed because the caption text finds its length by it.
  const char text[3] = {what, axis, 0};
  caption(c, a, text);
}
void scale_x(Canvas& c, const Area& a) { parameter(c, a, 'S', 'X'); }
void scale_y(Canvas& c, const Area& a) { parameter(c, a, 'S', 'Y'); }
void scale_z(Canvas& c, const Area& a) { parameter(c, a, 'S', 'Z'); }
void move_x(Canvas& c, const Area& a) { parameter(c, a, 'T', 'X'); }
void move_y(Canvas& c, const Area& a) { parameter(c, a, 'T', 'Y'); }
void move_z(Canvas& c, const Area& a) { parameter(c, a, 'T', 'Z'); }
void turn_x(Canvas& c, const Area& a) { parameter(c, a, 'R', 'X'); }
void turn_y(Canvas& c, const Area& a) { parameter(c, a, 'R', 'Y'); }
void turn_z(Canvas& c, const Area& a) { parameter(c, a, 'R', 'Z'); }

void channel(Canvas& c, const Area& a, int colour, const char* text) {
  c.fill(a.cx() - 5, a.y + 1, a.cx() + 5, a.y + 11, colour);
  c.outline(a.cx() - 5, a.y + 1, a.cx() + 5, a.y + 11, BLACK);
  caption(c, a, text);
}
void red(Canvas& c, const Area& a) { channel(c, a, LIGHT_RED, "R"); }
void green(Canvas& c, const Area& a) { channel(c, a, LIGHT_GREEN, "G"); }
void blue(Canvas& c, const Area& a) { channel(c, a, LIGHT_BLUE, "B"); }

void alpha(Canvas& c, const Area& a) {
  // Halving x and y groups the pixels into 2 x 2 squares: (0, 0) and (1, 1) give 0 and are dark,
  // (2, 0) gives 1 and is white.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) c.pixel(a.x + 3 + x, a.y + 2 + y, ((x / 2 + y / 2) % 2) ? WHITE : DARK_GREY);
  c.outline(a.x + 2, a.y + 1, a.x + 13, a.y + 12, BLACK);
  caption(c, a, "A");
}

void all(Canvas& c, const Area& a) {
  // Four blocks, six wide and eight apart. none() draws outlines at the same places, so the two
  // cells read as full and empty.
  for (int i = 0; i < 4; ++i) c.fill(a.x + 3 + 8 * i, a.y + 3, a.x + 8 + 8 * i, a.y + 8, BLUE);
  caption(c, a, "ALL");
}

void none(Canvas& c, const Area& a) {
  for (int i = 0; i < 4; ++i) c.outline(a.x + 3 + 8 * i, a.y + 3, a.x + 8 + 8 * i, a.y + 8, BLUE);
  caption(c, a, "NONE");
}

void done(Canvas& c, const Area& a) { return_icon(c, a, "OK"); }

// The codes run without a gap from 46 to 64, with double cells at 46, 61 and 63. A parameter added
// in the middle would need the codes after it moved.
const Pictogram MASK_PAGE[] = {
    {46, 2, done, "end the choice and return to the animation page"},
    {48, 1, scale_x, "scale X"},
    {49, 1, scale_y, "scale Y"},
    {50, 1, scale_z, "scale Z"},
    {51, 1, move_x, "translation X"},
    {52, 1, move_y, "translation Y"},
    {53, 1, move_z, "translation Z"},
    {54, 1, turn_x, "rotation X"},
    {55, 1, turn_y, "rotation Y"},
    {56, 1, turn_z, "rotation Z"},
    {57, 1, red, "colour red"},
    {58, 1, green, "colour green"},
    {59, 1, blue, "colour blue"},
    {60, 1, alpha, "alpha"},
    {61, 2, all, "select every parameter"},
    {63, 2, none, "select none"},
};

}  // namespace

// Both spans refer to static tables, so callers can keep them.
std::span<const Pictogram> camera_page() { return CAMERA_PAGE; }
std::span<const Pictogram> mask_page() { return MASK_PAGE; }

}  // namespace datagen
