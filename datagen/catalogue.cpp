// The catalogue meshes. Each primitive fills the box -50..50 (100 mesh units,
// two scene units at the start zoom) the way its POV primitive fills its unit
// box, since the POV text is scaled from the mesh's half extents:
//   cylinders and cones along their own axis; a cone's apex at the plus end
//   (the POV cone is a unit cone from -1 to 0 moved by +0.5, so its point is
//   at +0.5 and its base at -0.5); the torus round Y with its outer radius
//   along X and its tube radius as its extent along Y; the pyramid with its
//   square base across Y and its apex towards +Y.
// Tessellation keeps a scene of many shapes within the triangle store: about
// a hundred for the sphere and 150 for the torus, 32 to 48 for cylinders and cones.
// The light, camera, look-at and group-instance markers are small symbols.
#include "datagen/catalogue.h"

namespace datagen {

namespace {

constexpr double R = 50;  // half of the span of every primitive

// The POV text scales each primitive by the mesh's half extents, so the
// tessellations sample the extreme points of every axis: slice and segment
// counts divisible by four, an even number of stacks.
Mesh sphere() { return sphere_mesh(R, 12, 6); }
Mesh cube() { return box_mesh({-R, -R, -R}, {R, R, R}); }
Mesh cylinder_x() { return cylinder_mesh(0, R, R, 12); }
Mesh cylinder_y() { return cylinder_mesh(1, R, R, 12); }
Mesh cylinder_z() { return cylinder_mesh(2, R, R, 12); }
Mesh cone_x() { return cone_mesh(0, R, R, 16); }
Mesh cone_y() { return cone_mesh(1, R, R, 16); }
Mesh cone_z() { return cone_mesh(2, R, R, 16); }
Mesh plane_z() { return plane_mesh(2, R, 2); }
Mesh plane_y() { return plane_mesh(1, R, 2); }
Mesh plane_x() { return plane_mesh(0, R, 2); }
Mesh pyramid() { return pyramid_mesh(R); }
// Outer radius 50 = ring 35 + tube 15, so the POV torus gets R = hx - hy = 35
// and r = hy = 15.
Mesh torus() { return torus_mesh(35, 15, 12, 6); }

// A group instance: a little group of three shapes, a cube, a pyramid and a
// diamond. It spans exactly one unit on every axis: an instance is created at
// scale 1.0 and written to POV-Ray scaled by twice its half extents, so a
// unit marker shows and renders its group at the group's own size.
Mesh group_marker() {
  Mesh m = box_mesh({-20, -20, -10}, {0, 0, 10});
  Mesh pyramid = translated(pyramid_mesh(10), {10, -10, 0});
  m.append(pyramid);
  m.append(octahedron_mesh({-5, 12, 0}, 8, 8, 8));
  return scaled(m, {1.0 / 40, 1.0 / 40, 1.0 / 20});
}

// A light: a small diamond with six rays along the axes, each a thin
// triangle from the diamond's surface out to a point.
Mesh light_marker() {
  Mesh m = octahedron_mesh({0, 0, 0}, 12, 12, 12);
  auto along = [](int axis, double a, double b) {  // a on the axis, b on the next one
    double v[3] = {0, 0, 0};
    v[axis] = a;
    v[(axis + 1) % 3] = b;
    return Point{v[0], v[1], v[2]};
  };
  for (int axis = 0; axis < 3; ++axis)
    for (double sign : {-1.0, 1.0})
      m.add(along(axis, 10 * sign, 3), along(axis, 30 * sign, 0), along(axis, 10 * sign, -3));
  return m;
}

// A camera: a body and a lens opening towards -Z, the direction of a camera
// that looks into the scene from the front.
Mesh camera_marker() {
  Mesh m = box_mesh({-20, -12, -5}, {20, 12, 25});
  Point a{-6, -6, -5}, b{6, -6, -5}, c{6, 6, -5}, d{-6, 6, -5};
  Point e{-12, -10, -25}, f{12, -10, -25}, g{12, 10, -25}, h{-12, 10, -25};
  m.quad(a, e, f, b);
  m.quad(b, f, g, c);
  m.quad(c, g, h, d);
  m.quad(d, h, e, a);
  // The viewfinder on top.
  m.append(box_mesh({-16, 12, 5}, {-4, 20, 20}));
  return m;
}

// The look-at point: three crossed bars, a target's cross in every view.
Mesh lookat_marker() {
  Mesh m = octahedron_mesh({0, 0, 0}, 25, 4, 4);
  m.append(octahedron_mesh({0, 0, 0}, 4, 25, 4));
  m.append(octahedron_mesh({0, 0, 0}, 4, 4, 25));
  return m;
}

const CatalogueMesh CATALOGUE[] = {
    {"vexa_obj.001", "sphere (also the ellipsoid and the blob components)", sphere, true},
    {"vexa_obj.002", "cube", cube, true},
    {"vexa_obj.004", "cylinder along X", cylinder_x, true},
    {"vexa_obj.005", "cylinder along Y", cylinder_y, true},
    {"vexa_obj.006", "cylinder along Z", cylinder_z, true},
    {"vexa_obj.007", "cone along X, apex at +X", cone_x, true},
    {"vexa_obj.008", "cone along Y, apex at +Y", cone_y, true},
    {"vexa_obj.009", "cone along Z, apex at +Z", cone_z, true},
    {"vexa_obj.010", "plane across Z (a square in XY)", plane_z, false},
    {"vexa_obj.011", "plane across Y (a square in XZ)", plane_y, false},
    {"vexa_obj.012", "plane across X (a square in YZ)", plane_x, false},
    {"vexa_obj.013", "pyramid, square base across Y, apex towards +Y", pyramid, true},
    {"vexa_obj.014", "torus round Y, outer radius 50, tube radius 15", torus, true},
    {"vexa_obj.017", "group instance marker", group_marker, false},
    {"vexa_obj.027", "light marker", light_marker, false},
    {"vexa_obj.028", "camera marker", camera_marker, false},
    {"vexa_obj.029", "look-at marker", lookat_marker, false},
};

}  // namespace

std::span<const CatalogueMesh> catalogue() { return CATALOGUE; }

void make_catalogue(const Output& out) {
  for (const CatalogueMesh& mesh : CATALOGUE) out.write(mesh.file, mesh.make().text());
}

}  // namespace datagen
