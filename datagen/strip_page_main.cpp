// The main page of the icon strip ("vexaim01.img"): the primitives, groups,
// profiles, file shapes, reference alignment, light, camera and look-at, in
// the order of the codes 46..75 that the program gives them.
#include "datagen/strip_icons.h"

namespace datagen {

namespace {

// A shaded ball: dark body, lighter core up and left, a white glint.
void ball(Canvas& c, int cx, int cy, int rx, int ry, int dark, int light) {
  c.fill_ellipse(cx, cy, rx, ry, dark);
  // Integer division sets the lighter core: radius 6 gives a shift of 2 and a core radius of 4, so
  // the core just reaches the left edge. For a 7 x 4 ball the shift is 2 and 1 and the core 4 x 2.
  c.fill_ellipse(cx - rx / 3, cy - ry / 3, rx * 2 / 3, ry * 2 / 3, light);
  c.pixel(cx - rx / 2, cy - ry / 2, WHITE);
  c.pixel(cx - rx / 2 + 1, cy - ry / 2, WHITE);
  // The outline comes last because the core can touch the rim and would otherwise paint over it.
  c.ellipse(cx, cy, rx, ry, BLACK);
}

void sphere(Canvas& c, const Area& a) { ball(c, a.cx(), a.y + 8, 6, 6, BLUE, LIGHT_BLUE); }

void qsphere(Canvas& c, const Area& a) { ball(c, a.cx(), a.y + 8, 7, 4, BLUE, LIGHT_BLUE); }

void cube(Canvas& c, const Area& a) {
  int x = a.x + 1, y = a.y + 3;
  c.fill_polygon({{x, y + 3}, {x + 3, y}, {x + 11, y}, {x + 8, y + 3}}, LIGHT_RED);
  c.fill_polygon({{x + 8, y + 3}, {x + 11, y}, {x + 11, y + 8}, {x + 8, y + 11}}, RED);
  // The front is filled light and then, one pixel smaller, dark, which leaves a light rim on all
  // four sides.
  c.fill(x, y + 3, x + 8, y + 11, LIGHT_RED);
  c.fill(x + 1, y + 4, x + 7, y + 10, RED);
  // One path draws eight of the nine visible edges: six round the silhouette, then the front's top
  // edge and the slanting edge at the right. The line after it adds the last, the upright between
  // front and side.
  c.polyline({{x, y + 3},
              {x + 3, y},
              {x + 11, y},
              {x + 11, y + 8},
              {x + 8, y + 11},
              {x, y + 11},
              {x, y + 3},
              {x + 8, y + 3},
              {x + 11, y}},
             BLACK);
  c.line(x + 8, y + 3, x + 8, y + 11, BLACK);
}

void cylinder_x(Canvas& c, const Area& a) {
  int y = a.y + 7, left = a.x + 3, right = a.x + 11;
  // The far end goes first so that the body covers its left half and only the curve on the right
  // remains. The near end is drawn last, over the body, and shows as a full disc.
  c.fill_ellipse(right, y, 2, 4, GREEN);
  c.ellipse(right, y, 2, 4, BLACK);
  c.fill(left, y - 4, right, y + 4, GREEN);
  c.line(left, y - 2, right + 1, y - 2, LIGHT_GREEN);
  c.line(left, y - 4, right, y - 4, BLACK);
  c.line(left, y + 4, right, y + 4, BLACK);
  c.fill_ellipse(left, y, 2, 4, LIGHT_GREEN);
  c.ellipse(left, y, 2, 4, BLACK);
  caption(c, a, "X");
}

void cylinder_y(Canvas& c, const Area& a) {
  int cx = a.cx();
  c.fill(cx - 5, a.y + 2, cx + 5, a.y + 12, GREEN);
  c.line(cx - 3, a.y + 3, cx - 3, a.y + 12, LIGHT_GREEN);
  c.line(cx - 5, a.y + 2, cx - 5, a.y + 12, BLACK);
  c.line(cx + 5, a.y + 2, cx + 5, a.y + 12, BLACK);
  c.fill_ellipse(cx, a.y + 12, 5, 2, GREEN);
  c.ellipse(cx, a.y + 12, 5, 2, BLACK);
  // The lower ellipse was outlined all the way round. This fill hides the upper half of that line,
  // which would lie behind the body, and the next line restores the highlight it also covered.
  c.fill(cx - 4, a.y + 10, cx + 4, a.y + 12, GREEN);
  c.line(cx - 3, a.y + 10, cx - 3, a.y + 13, LIGHT_GREEN);
  c.fill_ellipse(cx, a.y + 2, 5, 2, LIGHT_GREEN);
  c.ellipse(cx, a.y + 2, 5, 2, BLACK);
  caption(c, a, "Y");
}

// Seen from the front, a cylinder along Z is a disc; the body behind it shows
// at the top right, as in an oblique drawing.
void cylinder_z(Canvas& c, const Area& a) {
  // The centre is one pixel left of the middle because the rear disc sticks out three to the
  // right. Together the discs then span a.cx() - 6 to a.cx() + 7.
  int cx = a.cx() - 1, cy = a.y + 8;
  // The band joins the two discs: its corners are two points near the front disc's rim and the
  // same two moved by (3, -3), the offset of the rear disc.
  c.fill_polygon({{cx - 4, cy - 4}, {cx - 1, cy - 7}, {cx + 7, cy + 1}, {cx + 4, cy + 4}}, GREEN);
  c.fill_ellipse(cx + 3, cy - 3, 5, 5, GREEN);
  c.ellipse(cx + 3, cy - 3, 5, 5, BLACK);
  // The front disc has to follow the rear one, since it hides the part of the rear outline that
  // lies behind it.
  c.fill_ellipse(cx, cy, 5, 5, LIGHT_GREEN);
  c.ellipse(cx, cy, 5, 5, BLACK);
  caption(c, a, "Z");
}

// The cones have their apex at the plus end of their axis and their base at
// the minus end, as the program's POV cone does.
void cone_x(Canvas& c, const Area& a) {
  int y = a.y + 7, base = a.x + 3, apex = a.x + 13;
  c.fill_polygon({{base, y - 5}, {apex, y}, {base, y + 5}}, BROWN);
  c.line(base, y - 3, apex - 2, y, YELLOW);
  // The base disc is painted over the wide end of the body, so the cone shows its base; the two
  // edges then run from the disc to the apex.
  c.fill_ellipse(base, y, 2, 5, YELLOW);
  c.ellipse(base, y, 2, 5, BLACK);
  c.line(base, y - 5, apex, y, BLACK);
  c.line(base, y + 5, apex, y, BLACK);
  caption(c, a, "X");
}

void cone_y(Canvas& c, const Area& a) {
  int cx = a.cx(), apex = a.y + 1, base = a.y + 12;
  c.fill_ellipse(cx, base, 6, 2, BROWN);
  c.fill_polygon({{cx - 6, base}, {cx, apex}, {cx + 6, base}}, BROWN);
  c.line(cx - 3, base - 1, cx, apex + 2, YELLOW);
  // The rim is outlined after the body is filled, so the whole ellipse shows, including the part
  // across the cone.
  c.ellipse(cx, base, 6, 2, BLACK);
  c.line(cx - 6, base, cx, apex, BLACK);
  c.line(cx + 6, base, cx, apex, BLACK);
  caption(c, a, "Y");
}

// Along Z the apex points at the viewer: the base disc behind, up and right
// as in an oblique drawing, the point in front, down and left.
void cone_z(Canvas& c, const Area& a) {
  int cx = a.cx(), cy = a.y + 7;
  c.fill_ellipse(cx + 2, cy - 2, 5, 5, BROWN);
  c.ellipse(cx + 2, cy - 2, 5, 5, BLACK);
  // The two corners away from the apex lie at opposite ends of the base disc's diagonal, at (+4,
  // +4) and (-4, -4) from its centre, so the sides seem to leave the disc at its widest.
  c.fill_polygon({{cx - 5, cy + 6}, {cx + 6, cy + 2}, {cx - 2, cy - 6}}, YELLOW);
  // Only the two sides that meet at the apex get a black line. One along the third side would cut
  // across the base disc.
  c.line(cx - 5, cy + 6, cx + 6, cy + 2, BLACK);
  c.line(cx - 5, cy + 6, cx - 2, cy - 6, BLACK);
  c.line(cx - 4, cy + 4, cx + 2, cy - 2, BROWN);
  caption(c, a, "Z");
}

// The planes: a square across their normal axis, with the normal marked.
void plane_z(Canvas& c, const Area& a) {
  int x = a.x + 2, y = a.y + 2;
  c.fill(x, y, x + 10, y + 10, CYAN);
  c.line(x + 1, y + 1, x + 9, y + 1, LIGHT_CYAN);
  c.outline(x, y, x + 10, y + 10, BLACK);
  // The normal points straight at the viewer here, so it is a 3 x 3 dot in the middle of the 11 x
  // 11 square.
  c.fill(x + 4, y + 4, x + 6, y + 6, BLACK);
  caption(c, a, "Z+-");
}

void plane_y(Canvas& c, const Area& a) {
  int y = a.y + 6;
  c.fill_polygon({{a.x, y + 6}, {a.x + 4, y}, {a.x + 14, y}, {a.x + 10, y + 6}}, CYAN);
  c.line(a.x + 5, y + 1, a.x + 13, y + 1, LIGHT_CYAN);
  c.polyline({{a.x, y + 6}, {a.x + 4, y}, {a.x + 14, y}, {a.x + 10, y + 6}, {a.x, y + 6}}, BLACK);
  // The normal starts in the middle of the slanted square, at a.x + 7, and rises above its back
  // edge. The short bar one pixel below the tip makes the arrowhead.
  c.line(a.x + 7, y + 3, a.x + 7, y - 5, BLACK);
  c.line(a.x + 6, y - 4, a.x + 8, y - 4, BLACK);
  caption(c, a, "Y+-");
}

void plane_x(Canvas& c, const Area& a) {
  int x = a.x + 5;
  c.fill_polygon({{x, a.y + 4}, {x + 5, a.y}, {x + 5, a.y + 10}, {x, a.y + 14}}, CYAN);
  c.line(x + 1, a.y + 4, x + 4, a.y + 1, LIGHT_CYAN);
  c.polyline({{x, a.y + 4}, {x + 5, a.y}, {x + 5, a.y + 10}, {x, a.y + 14}, {x, a.y + 4}}, BLACK);
  // As for the Y plane, but the normal leaves to the right and its bar stands upright at x + 8.
  c.line(x + 2, a.y + 7, x + 9, a.y + 7, BLACK);
  c.line(x + 8, a.y + 6, x + 8, a.y + 8, BLACK);
  caption(c, a, "X+-");
}

void pyramid(Canvas& c, const Area& a) {
  int cx = a.cx(), apex = a.y + 1, base = a.y + 13;
  // The two faces share the edge from the apex to (cx + 2, base). The right face ends three rows
  // higher, which gives the depth, and the shared edge is drawn after the outline because the
  // outline does not contain it.
  c.fill_polygon({{cx - 6, base}, {cx, apex}, {cx + 2, base}}, YELLOW);
  c.fill_polygon({{cx + 2, base}, {cx, apex}, {cx + 7, base - 3}}, BROWN);
  c.polyline({{cx - 6, base}, {cx, apex}, {cx + 7, base - 3}, {cx + 2, base}, {cx - 6, base}}, BLACK);
  c.line(cx, apex, cx + 2, base, BLACK);
}

void torus(Canvas& c, const Area& a) {
  int cx = a.cx(), cy = a.y + 8;
  c.fill_ellipse(cx, cy, 7, 5, MAGENTA);
  c.fill_ellipse(cx - 1, cy - 2, 4, 2, LIGHT_MAGENTA);
  c.ellipse(cx, cy, 7, 5, BLACK);
  // The hole has to come after the highlight, which reaches down to row cy and would cover part of
  // it.
  c.fill_ellipse(cx, cy, 3, 1, LIGHT_GREY);
  c.ellipse(cx, cy, 3, 1, BLACK);
}

// Blob components: two spheres flowing into each other.
void blob(Canvas& c, const Area& a, int dark, int light, const char* sign) {
  int cy = a.y + 7;
  c.fill_ellipse(a.x + 5, cy + 1, 4, 4, dark);
  c.fill_ellipse(a.x + 10, cy - 1, 4, 4, dark);
  // This block fills the notch between the two discs, so they look like one body. The highlights
  // sit one pixel up and left of each disc's centre.
  c.fill(a.x + 5, cy - 1, a.x + 10, cy + 2, dark);
  c.fill_ellipse(a.x + 9, cy - 2, 2, 2, light);
  c.fill_ellipse(a.x + 4, cy, 2, 2, light);
  caption(c, a, sign);
}
void blob_plus(Canvas& c, const Area& a) { blob(c, a, GREEN, LIGHT_GREEN, "+"); }
void blob_minus(Canvas& c, const Area& a) { blob(c, a, RED, LIGHT_RED, "-"); }

// A group shown in the master group: three small shapes in a bracket.
void group_instance(Canvas& c, const Area& a) {
  c.line(a.x + 1, a.y + 1, a.x + 1, a.y + 13, BLACK);
  c.line(a.x + 1, a.y + 1, a.x + 3, a.y + 1, BLACK);
  c.line(a.x + 1, a.y + 13, a.x + 3, a.y + 13, BLACK);
  c.line(a.x + 13, a.y + 1, a.x + 13, a.y + 13, BLACK);
  c.line(a.x + 11, a.y + 1, a.x + 13, a.y + 1, BLACK);
  c.line(a.x + 11, a.y + 13, a.x + 13, a.y + 13, BLACK);
  // Ball, box and triangle have different colours and shapes so that they stay distinct at this
  // size.
  c.fill_ellipse(a.x + 5, a.y + 5, 2, 2, BLUE);
  c.fill(a.x + 8, a.y + 3, a.x + 11, a.y + 6, RED);
  c.fill_polygon({{a.x + 4, a.y + 11}, {a.x + 7, a.y + 8}, {a.x + 10, a.y + 11}}, GREEN);
  caption(c, a, "GR");
}

// CSG: the two overlapping circles of set operations, the common part filled.
void csg(Canvas& c, const Area& a) {
  int cy = a.y + 7;
  c.fill_ellipse(a.x + 5, cy, 4, 5, WHITE);
  c.fill_ellipse(a.x + 9, cy, 4, 5, WHITE);
  for (int y = cy - 5; y <= cy + 5; ++y)
    for (int x = a.x; x < a.x + a.w; ++x) {
      int dx1 = x - (a.x + 5), dx2 = x - (a.x + 9), dy = y - cy;
      // This is (dx / 4)² + (dy / 5)² <= 1 for both ellipses, multiplied by 400 to stay in whole
      // numbers. At a.x + 7 on the middle row dx is 2 and -2, and 100 passes twice; at a.x + 4 the
      // second dx is -5, and 625 fails. The factors belong to the radii 4 and 5, so change them
      // together.
      if (dx1 * dx1 * 25 + dy * dy * 16 <= 400 && dx2 * dx2 * 25 + dy * dy * 16 <= 400) c.pixel(x, y, RED);
    }
  // The outlines follow the red part, which reaches the rims and would cover them.
  c.ellipse(a.x + 5, cy, 4, 5, BLACK);
  c.ellipse(a.x + 9, cy, 4, 5, BLACK);
  caption(c, a, "CSG");
}

// The group editor: a list of groups.
void groups(Canvas& c, const Area& a) {
  for (int row = 0; row < 3; ++row) {
    int y = a.y + 2 + 4 * row;
    // The box is three pixels wide and its outline takes all but the centre, so the colour that
    // marks the first row shows as a single pixel.
    c.fill(a.x + 1, y, a.x + 3, y + 2, row == 0 ? YELLOW : BROWN);
    c.outline(a.x + 1, y, a.x + 3, y + 2, BLACK);
    c.line(a.x + 5, y + 1, a.x + 13, y + 1, BLACK);
  }
  caption(c, a, "GRP");
}

// A profile: the dots of a drawn outline.
void profile(Canvas& c, const Area& a) {
  c.polyline({{a.x + 2, a.y + 13}, {a.x + 6, a.y + 11}, {a.x + 5, a.y + 7}, {a.x + 9, a.y + 4}, {a.x + 8, a.y + 1}},
             BLUE);
  // The offsets repeat the corners of the line above and have to change with it. Each dot is 2 x
  // 2, with its upper left pixel on the corner.
  for (auto [x, y] : {std::pair{2, 13}, {6, 11}, {5, 7}, {9, 4}, {8, 1}})
    c.fill(a.x + x, a.y + y, a.x + x + 1, a.y + y + 1, RED);
  caption(c, a, "PRO");
}

// A triangle mesh read from a text file.
void mesh_file(Canvas& c, const Area& a) {
  int x = a.x + 1, y = a.y + 2;
  c.fill_polygon({{x, y + 10}, {x + 6, y}, {x + 12, y + 10}}, LIGHT_CYAN);
  // After going round the triangle the path runs on through the middles of the three sides, (3,
  // 5), (9, 5) and (6, 10), which splits it into four smaller triangles.
  c.polyline({{x, y + 10},
              {x + 6, y},
              {x + 12, y + 10},
              {x, y + 10},
              {x + 3, y + 5},
              {x + 9, y + 5},
              {x + 6, y + 10},
              {x + 3, y + 5}},
             BLACK);
  c.line(x + 9, y + 5, x + 12, y + 10, BLACK);
  caption(c, a, "TXT");
}

// Extra shape: a shape of its own, a star, read from a .sha file.
void extra_shape(Canvas& c, const Area& a) {
  int cx = a.cx(), cy = a.y + 7;
  // Ten points clockwise from the top, tips and notches in turn. Fill and outline use the same
  // list, so they cannot drift apart.
  const std::vector<std::pair<int, int>> star = {{cx, cy - 7},     {cx + 2, cy - 2}, {cx + 7, cy - 2}, {cx + 3, cy + 1},
                                                 {cx + 5, cy + 6}, {cx, cy + 3},     {cx - 5, cy + 6}, {cx - 3, cy + 1},
                                                 {cx - 7, cy - 2}, {cx - 2, cy - 2}};
  c.fill_polygon(star, YELLOW);
  c.outline_polygon(star, BLACK);
  caption(c, a, "SHA");
}

// The reference commands: the active shape (blue) against the reference (red).
void same_rotation(Canvas& c, const Area& a) {
  int cy = a.y + 7;
  // Both shapes are the same diamond, six pixels apart, so they have the same rotation. They meet
  // at a.x + 7, where blue is drawn over red. The arrow above runs from the reference to the
  // active shape.
  c.fill_polygon({{a.x + 1, cy}, {a.x + 4, cy - 4}, {a.x + 7, cy}, {a.x + 4, cy + 4}}, RED);
  c.fill_polygon({{a.x + 7, cy}, {a.x + 10, cy - 4}, {a.x + 13, cy}, {a.x + 10, cy + 4}}, BLUE);
  c.line(a.x + 4, cy - 6, a.x + 10, cy - 6, BLACK);
  c.line(a.x + 9, cy - 7, a.x + 9, cy - 5, BLACK);
  caption(c, a, "ROT");
}

void align(Canvas& c, const Area& a) {
  int y = a.y + 9;
  // The boxes differ in size but share the bottom row y, which is what shows them as aligned; the
  // dotted line two rows lower marks the common level.
  c.fill(a.x + 1, y - 4, a.x + 5, y, RED);
  c.fill(a.x + 8, y - 7, a.x + 13, y, BLUE);
  for (int x = a.x; x < a.x + a.w; x += 2) c.pixel(x, y + 2, BLACK);
  caption(c, a, "ALN");
}

void centre(Canvas& c, const Area& a) {
  int cx = a.cx(), cy = a.y + 7;
  // Both squares use the same cx and cy. The cross comes last so that it stays visible on the blue
  // one.
  c.outline(cx - 6, cy - 6, cx + 6, cy + 6, RED);
  c.fill(cx - 3, cy - 3, cx + 3, cy + 3, BLUE);
  c.line(cx, cy - 5, cx, cy + 5, BLACK);
  c.line(cx - 5, cy, cx + 5, cy, BLACK);
  caption(c, a, "CTR");
}

void reference(Canvas& c, const Area& a) {
  int x = a.x + 2, y = a.y + 2;
  c.fill(x, y, x + 8, y + 8, RED);
  c.outline(x, y, x + 8, y + 8, BLACK);
  c.tiny_text(x + 3, y + 2, "R", WHITE);
  // The mouse arrow that picks it.
  c.fill_polygon({{x + 7, y + 6}, {x + 12, y + 11}, {x + 9, y + 11}, {x + 7, y + 13}}, WHITE);
  // A polyline does not close itself, so the first point is repeated at the end.
  c.polyline({{x + 7, y + 6}, {x + 12, y + 11}, {x + 9, y + 11}, {x + 7, y + 13}, {x + 7, y + 6}}, BLACK);
  caption(c, a, "REF");
}

void light(Canvas& c, const Area& a) {
  int cx = a.cx(), cy = a.y + 8;
  // Rays start at half their length. Integer division rounds towards zero, so 5 and -5 give 2 and
  // -2 and opposite rays match; the disc drawn afterwards hides the inner ends. There is no
  // caption, which leaves room for the lowest ray at a.y + 15.
  for (auto [dx, dy] : {std::pair{0, -7}, {5, -5}, {7, 0}, {5, 5}, {0, 7}, {-5, 5}, {-7, 0}, {-5, -5}})
    c.line(cx + dx / 2, cy + dy / 2, cx + dx, cy + dy, BROWN);
  c.fill_ellipse(cx, cy, 3, 3, YELLOW);
  c.ellipse(cx, cy, 3, 3, BLACK);
}

void camera(Canvas& c, const Area& a) {
  int x = a.x + 1, y = a.y + 4;
  c.fill(x, y + 2, x + 12, y + 10, DARK_GREY);
  c.fill(x + 2, y, x + 5, y + 2, DARK_GREY);
  c.outline(x, y + 2, x + 12, y + 10, BLACK);
  // Lens and glint share one centre, so move them together.
  c.fill_ellipse(x + 7, y + 6, 3, 3, BLACK);
  c.fill_ellipse(x + 7, y + 6, 1, 1, LIGHT_BLUE);
  c.pixel(x + 10, y + 3, RED);
}

// The point the camera looks at: a target.
void look_at(Canvas& c, const Area& a) {
  int cx = a.cx(), cy = a.y + 8;
  c.fill_ellipse(cx, cy, 6, 6, WHITE);
  c.ellipse(cx, cy, 6, 6, RED);
  c.ellipse(cx, cy, 3, 3, RED);
  c.line(cx, cy - 7, cx, cy + 7, BLACK);
  c.line(cx - 7, cy, cx + 7, cy, BLACK);
  // The cross hairs have just painted the centre black, so the red point has to be set after them.
  c.pixel(cx, cy, RED);
}

// Here each pictogram takes one code. The codes run from 46 to 75 with only 71 left out, and the
// row alone ties a code to its drawing: a function moved to another row appears under another
// command.
const Pictogram MAIN_PAGE[] = {
    {46, 1, sphere, "sphere"},
    {47, 1, qsphere, "ellipsoid (qsphere)"},
    {48, 1, cube, "cube (box)"},
    {49, 1, cylinder_x, "cylinder along X"},
    {50, 1, cylinder_y, "cylinder along Y"},
    {51, 1, cylinder_z, "cylinder along Z"},
    {52, 1, cone_x, "cone along X"},
    {53, 1, cone_y, "cone along Y"},
    {54, 1, cone_z, "cone along Z"},
    {55, 1, plane_z, "plane across Z"},
    {56, 1, plane_y, "plane across Y"},
    {57, 1, plane_x, "plane across X"},
    {58, 1, pyramid, "pyramid"},
    {59, 1, torus, "torus"},
    {60, 1, blob_plus, "positive blob component"},
    {61, 1, blob_minus, "negative blob component"},
    {62, 1, group_instance, "put a group into the master group (group instance)"},
    {63, 1, csg, "CSG structure of the current group"},
    {64, 1, groups, "group editor: load, save and control the groups"},
    {65, 1, profile, "load a PRO profile for the Spline command"},
    {66, 1, mesh_file, "load a TXT triangle file"},
    {67, 1, same_rotation, "give the shape the rotation of the reference shape"},
    {68, 1, align, "align the shape with the reference shape"},
    {69, 1, centre, "centre the shape on the reference shape"},
    {70, 1, reference, "select the reference shape"},
    {72, 1, light, "light"},
    {73, 1, camera, "camera"},
    {74, 1, look_at, "look-at point"},
    {75, 1, extra_shape, "load an extra shape (SHA file)"},
};

}  // namespace

// The table has static lifetime, so the span stays valid after the call.
std::span<const Pictogram> main_page() { return MAIN_PAGE; }

}  // namespace datagen
