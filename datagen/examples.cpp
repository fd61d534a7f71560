// Example files for the working folder, made in code:
//   TXT/gear.txt, TXT/vase.txt, TXT/chair.txt   triangle meshes to load with the TXT icon
//   PRO/vase.pro, PRO/goblet.pro, PRO/column.pro profiles for the Spline command
//   plane, tube and tower (.sha mesh + .sdf POV text) extra shapes
//   TXT/bounce.eff, TXT/fade.eff, TXT/spin.val   effect files and a value file for animations
//   VXD/, POV/, IMG/, TEMP/                      the other folders of the default paths
//
// A profile is a list of segments, one triangle per segment from its first
// vertex to its second (the third repeats the second). The loader centres
// every shape on its bounding box, so the profiles here are whole
// silhouettes, symmetric about the Y axis: centring leaves the axis where it
// is, and a sweep from 0 to 180 degrees turns a silhouette into the solid.
//
// An extra shape's POV text is written between "object {" and the writer's
// own scale, placement and closing "\n\t}", and is scaled by the shape's half
// extents, so it describes the shape filling the box -1..1 as its mesh fills
// -50..50. It uses only what POV-Ray 1.0 knew (quadric, plane, intersection,
// difference).
#include "datagen/examples.h"

#include <cmath>
#include <vector>

namespace datagen {

namespace {

constexpr double PI = 3.14159265358979323846;

// Gear: eight teeth, outer radius 50, root radius 40, a hub hole of 12,
// 20 thick along Z.
Mesh gear() {
  std::vector<Point> outline;
  constexpr int TEETH = 8;
  for (int tooth = 0; tooth < TEETH; ++tooth)
    for (auto [fraction, radius] : {std::pair{0.0, 40.0}, {0.15, 50.0}, {0.45, 50.0}, {0.6, 40.0}}) {
      double a = 2 * PI * (tooth + fraction) / TEETH;
      outline.push_back({radius * std::cos(a), radius * std::sin(a), 0});
    }
  Mesh m;
  std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& o0 = outline[i];
    const Point& o1 = outline[(i + 1) % n];
    double a0 = std::atan2(o0.y, o0.x), a1 = std::atan2(o1.y, o1.x);
    Point h0{12 * std::cos(a0), 12 * std::sin(a0), 0}, h1{12 * std::cos(a1), 12 * std::sin(a1), 0};
    auto z = [](Point p, double depth) { return Point{p.x, p.y, depth}; };
    m.quad(z(h0, 10), z(o0, 10), z(o1, 10), z(h1, 10));      // front face
    m.quad(z(h1, -10), z(o1, -10), z(o0, -10), z(h0, -10));  // back face
    m.quad(z(o0, 10), z(o0, -10), z(o1, -10), z(o1, 10));    // teeth
    m.quad(z(h1, 10), z(h1, -10), z(h0, -10), z(h0, 10));    // hub hole
  }
  return m;
}

// The vase's outline from the foot to the lip, radius against height.
const std::vector<Point> VASE_OUTLINE = {{0, -50, 0}, {20, -50, 0}, {30, -36, 0}, {35, -16, 0}, {29, 4, 0},
                                         {19, 24, 0}, {15, 38, 0},  {17, 46, 0},  {23, 50, 0}};

Mesh vase() { return revolve_mesh(VASE_OUTLINE, 12); }

// A chair 100 high: seat, four legs, two back posts and a back rest.
Mesh chair() {
  Mesh m = box_mesh({-25, -4, -25}, {25, 2, 25});
  for (double x : {-25.0, 19.0})
    for (double z : {-25.0, 19.0}) m.append(box_mesh({x, -50, z}, {x + 6, -4, z + 6}));
  for (double x : {-25.0, 19.0}) m.append(box_mesh({x, 2, 19}, {x + 6, 50, 25}));
  m.append(box_mesh({-19, 28, 20}, {19, 46, 24}));
  return m;
}

// A profile file: the silhouette's points joined in order.
Mesh profile(const std::vector<Point>& points) {
  Mesh m;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) m.add(points[i], points[i + 1], points[i + 1]);
  return m;
}

// A whole silhouette from an outline of radius against height (from the foot
// up): down the left side, across the foot, up the right side.
std::vector<Point> silhouette(const std::vector<Point>& outline) {
  std::vector<Point> points;
  for (std::size_t i = outline.size(); i-- > 0;)
    if (outline[i].x > 0) points.push_back({-outline[i].x, outline[i].y, 0});
  for (const Point& p : outline)
    if (p.x > 0) points.push_back(p);
  return points;
}

Mesh vase_profile() { return profile(silhouette(VASE_OUTLINE)); }

Mesh goblet_profile() {
  return profile(silhouette({{28, -50, 0},
                             {24, -46, 0},
                             {5, -42, 0},
                             {4, -10, 0},
                             {8, -4, 0},
                             {24, 4, 0},
                             {32, 20, 0},
                             {34, 36, 0},
                             {32, 50, 0}}));
}

Mesh column_profile() {
  return profile(silhouette({{40, -50, 0},
                             {40, -42, 0},
                             {32, -40, 0},
                             {32, -36, 0},
                             {26, -32, 0},
                             {24, 30, 0},
                             {30, 34, 0},
                             {30, 38, 0},
                             {40, 42, 0},
                             {40, 50, 0}}));
}

// Extra shapes. The plane's mesh is a thin slab, so that its half extent
// along the normal is not zero and the POV scale stays valid.
Mesh plane_shape() { return box_mesh({-50, -1, -50}, {50, 1, 50}); }

Mesh tube_shape() {
  Mesh m;
  constexpr int SEGMENTS = 16;
  for (int i = 0; i < SEGMENTS; ++i) {
    double a0 = 2 * PI * i / SEGMENTS, a1 = 2 * PI * (i + 1) / SEGMENTS;
    auto at = [](double r, double a, double y) { return Point{r * std::cos(a), y, -r * std::sin(a)}; };
    m.quad(at(50, a0, -50), at(50, a1, -50), at(50, a1, 50), at(50, a0, 50));    // outside
    m.quad(at(30, a1, -50), at(30, a0, -50), at(30, a0, 50), at(30, a1, 50));    // inside
    m.quad(at(30, a0, 50), at(50, a0, 50), at(50, a1, 50), at(30, a1, 50));      // top ring
    m.quad(at(30, a1, -50), at(50, a1, -50), at(50, a0, -50), at(30, a0, -50));  // bottom ring
  }
  return m;
}

// The hyperboloid x^2 + z^2 = 0.36 + 0.64 y^2 between y = -1 and 1: radius 1
// at both ends, 0.6 at the waist, closed by the two planes.
Mesh tower_shape() {
  std::vector<Point> outline = {{0, -50, 0}};
  for (int k = -4; k <= 4; ++k) {
    double t = k / 4.0;
    outline.push_back({50 * std::sqrt(0.36 + 0.64 * t * t), 50 * t, 0});
  }
  outline.push_back({0, 50, 0});
  return revolve_mesh(outline, 16);
}

const ExtraShape EXTRA_SHAPES[] = {
    {"plane", "an infinite plane across Y that can be turned, moved and used in CSG", plane_shape,
     "\tplane { <0.0 1.0 0.0> 0.0 \r\n"},
    {"tube", "a tube along Y, inner radius 0.6 of the outer", tube_shape,
     "\tdifference {\r\n"
     "\t\tintersection {\r\n"
     "\t\t\tquadric { Cylinder_Y }\r\n"
     "\t\t\tplane { <0.0 1.0 0.0> 1.0 }\r\n"
     "\t\t\tplane { <0.0 -1.0 0.0> 1.0 }\r\n"
     "\t\t}\r\n"
     "\t\tquadric { Cylinder_Y scale <0.6 1.0 0.6> }\r\n"},
    {"tower", "a cooling tower: a hyperboloid of one sheet along Y, closed at both ends", tower_shape,
     "\tintersection {\r\n"
     "\t\tquadric { <1.0 -0.64 1.0> <0.0 0.0 0.0> <0.0 0.0 0.0> -0.36 }\r\n"
     "\t\tplane { <0.0 1.0 0.0> 1.0 }\r\n"
     "\t\tplane { <0.0 -1.0 0.0> 1.0 }\r\n"},
};

// An effect file that moves one parameter: each frame line holds the
// offsets of the thirteen animated parameters in their bit order (scales,
// translations, rotations, red, green, blue, alpha), all 0 but the one of
// `bit`, and the file's mask lets only that one through.
std::string one_parameter_effect(const char* description, int frames, int bit, double (*offset)(int frame)) {
  constexpr int VALUES = 13;
  DosText text;
  text.line("VEXA_EFFECT");
  text.line(description);
  text.linef("%d %d %d 0", frames, VALUES, 1 << bit);
  for (int frame = 0; frame < frames; ++frame) {
    std::string line;
    for (int value = 0; value < VALUES; ++value) {
      if (!line.empty()) line += ' ';
      line += value == bit ? mesh_number(offset(frame)) : "0";
    }
    text.line(line);
  }
  return text.bytes();
}

// A shape that bounces twice over 17 frames: the Y translation (bit 4).
std::string bounce_effect() {
  constexpr int FRAMES = 17;
  return one_parameter_effect("Bounce: two hops of one scene unit along Y", FRAMES, 4, [](int frame) {
    double t = (frame % 8) / 8.0;
    return frame == FRAMES - 1 ? 0 : 4 * t * (1 - t);
  });
}

// A shape that fades out over 11 frames: its alpha (bit 12) from 0 to 1 in
// steps of 0.1; from an alpha of 0 it ends wholly clear.
std::string fade_effect() {
  return one_parameter_effect("Fade: the shape turns clear over 11 frames (alpha 0 to 1)", 11, 12,
                              [](int frame) { return frame / 10.0; });
}

// A value file: one number per frame, here a whole turn in 13 frames; the
// mask 0x0080 lets it reach only the Y rotation.
std::string spin_values() {
  DosText text;
  text.line("VEXA_VALUE");
  text.line("Spin: a whole turn about Y");
  constexpr int FRAMES = 13;
  text.linef("%d %d 0 0", FRAMES, 0x0080);
  for (int frame = 0; frame < FRAMES; ++frame) text.linef("%d", frame * 30);
  return text.bytes();
}

void folder_note(const Output& out, const char* folder, const char* text) {
  DosText note;
  note.line(text);
  out.write(std::string(folder) + "/README.txt", note.bytes());
}

}  // namespace

std::span<const ExtraShape> extra_shapes() { return EXTRA_SHAPES; }

void make_examples(const Output& out) {
  out.write("TXT/gear.txt", gear().text());
  out.write("TXT/vase.txt", vase().text());
  out.write("TXT/chair.txt", chair().text());
  out.write("TXT/bounce.eff", bounce_effect());
  out.write("TXT/fade.eff", fade_effect());
  out.write("TXT/spin.val", spin_values());
  out.write("PRO/vase.pro", vase_profile().text());
  out.write("PRO/goblet.pro", goblet_profile().text());
  out.write("PRO/column.pro", column_profile().text());
  folder_note(out, "PRO",
              "Profiles for the Spline command (right click). Each is a whole silhouette, symmetric\r\n"
              "about the Y axis: load it with the PRO icon, then sweep it from 0 to 180 degrees.");
  for (const ExtraShape& shape : EXTRA_SHAPES) {
    out.write(std::string(shape.name) + ".sha", shape.mesh().text());
    out.write(std::string(shape.name) + ".sdf", shape.sdf);
  }
  folder_note(out, "VXD", "Scene files (.vxd .vxt .vxg .vxo), animations and group files are saved here.");
  folder_note(out, "POV", "POV-Ray scene files (.pov) and side files (.ptx) are written here.");
  folder_note(out, "IMG", "Preview pictures of the texture list (KOVA1.img, KOVA2.img ...) are read from here.");
  folder_note(out, "TEMP", "Work files of the animation frames are kept here.");
}

}  // namespace datagen
