// The POV text of one record; see writer.h. The texts, spacing and number
// formats are the program's own, byte for byte.
#include "converter/writer.h"

#include <cmath>
#include <optional>

namespace converter {
namespace {

// Turns one record's mesh into a POV composite: each group becomes a union of triangles with an
// optional bound and a texture, and six planes then enclose the whole mesh. Text goes to the
// TextOut in file order, so the order of the calls is the syntax of the output. A group is a run
// of entries in the table's x list; each entry names a triangle, whose corners index the shared
// points. No write result is checked here, so the caller has to ask the TextOut whether anything
// failed.
constexpr double FLAT_SIZE = 0.01;

void write_plane(std::string_view normal, double distance, TextOut& out) {
  out.text("\t   plane { ");
  out.text(normal);
  out.text(" ");
  out.fixed(distance, 2);
  out.text(" }\n");
}

// A plane's number is its distance along its own normal, so the low faces are negated: lo = -3
// becomes normal -1 with distance 3. The intersection of the six half-spaces is the box.
void write_planes(const Box& box, TextOut& out) {
  write_plane("<+1.0 0.0 0.0>", static_cast<double>(box.hi[0]), out);
  write_plane("<-1.0 0.0 0.0>", -static_cast<double>(box.lo[0]), out);
  write_plane("<0.0 +1.0 0.0>", static_cast<double>(box.hi[1]), out);
  write_plane("<0.0 -1.0 0.0>", -static_cast<double>(box.lo[1]), out);
  write_plane("<0.0 0.0 +1.0>", static_cast<double>(box.hi[2]), out);
  write_plane("<0.0 0.0 -1.0>", -static_cast<double>(box.lo[2]), out);
}

// The ellipsoid through the corner farthest out in box-relative terms.
void write_bounding_ellipsoid(const MeshText& mesh, const Group& group, TextOut& out) {
  const Box& box = group.box;
  double centre[3], size[3];
  for (int axis = 0; axis < 3; ++axis) {
    centre[axis] = (static_cast<double>(box.hi[axis]) + static_cast<double>(box.lo[axis])) * 0.5;
    size[axis] = static_cast<double>(box.hi[axis]) - static_cast<double>(box.lo[axis]);
    // A group lying flat across an axis has no extent there; the small size avoids a division by
    // zero below and a zero scale in the text.
    if (size[axis] == 0.0) size[axis] = FLAT_SIZE;
  }
  // r is the largest distance from the centre, measured in box sizes, over the group's corners.
  // Scaling by size * r then makes the ellipsoid pass through that corner and hold all the others.
  // A corner of the box itself gives sqrt(3 * 0.25), about 0.866, which is the largest r can get
  // apart from rounding.
  double r = 0.0;
  for (uint32_t i = group.begin; i < group.begin + group.count; ++i) {
    const Triangle& t = (*mesh.triangles)[mesh.table->x[i].triangle];
    for (uint32_t v : t.corner) {
      const Point& p = (*mesh.points)[v];
      double dx = (static_cast<double>(p[0]) - centre[0]) / size[0];
      double dy = (static_cast<double>(p[1]) - centre[1]) / size[1];
      double dz = (static_cast<double>(p[2]) - centre[2]) / size[2];
      double length = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (length > r) r = length;
    }
  }
  out.text("     bounded_by\n      {\n");
  out.text("\t quadric\n\t {\n");
  out.text("\t     Ellipsoid\n");
  out.text("\t     scale ");
  out.vector3(size[0] * r, size[1] * r, size[2] * r);
  out.text("\n\t     translate ");
  out.vector3(centre[0], centre[1], centre[2]);
  out.text("\n\t }\n");
  out.text("     }\n\n");
}

void write_bounding_box(const Group& group, TextOut& out) {
  out.text("      bounded_by\n      {\n");
  out.text("\tintersection\n\t{\n");
  write_planes(group.box, out);
  out.text("\t}\n");
  out.text("      }\n");
}

void write_triangles(const MeshText& mesh, const Group& group, CornerNormals* normals, TextOut& out) {
  const Table<Point>& points = *mesh.points;
  for (uint32_t i = group.begin; i < group.begin + group.count; ++i) {
    uint32_t t = mesh.table->x[i].triangle;
    const Triangle& tri = (*mesh.triangles)[t];
    const Point& a = points[tri.corner[0]];
    const Point& b = points[tri.corner[1]];
    const Point& c = points[tri.corner[2]];
    if (mesh.threshold > 0.0) {
      // The prepared normals serve when they exist and report ok(); otherwise this triangle's
      // three normals are worked out now from the smoothing index. Both take the same triangle
      // number t, not the list position i.
      std::array<Vector, 3> n = normals != nullptr && normals->ok()
                                    ? normals->of(t)
                                    : mesh.smoothing->vertex_normals(t, *mesh.triangles, mesh.threshold);
      out.text("\tsmooth_triangle { ");
      out.vector3(a[0], a[1], a[2]);
      out.vector3(n[0][0], n[0][1], n[0][2]);
      out.vector3(b[0], b[1], b[2]);
      out.vector3(n[1][0], n[1][1], n[1][2]);
      out.vector3(c[0], c[1], c[2]);
      out.vector3(n[2][0], n[2][1], n[2][2]);
    } else {
      out.text("\ttriangle { ");
      out.vector3(a[0], a[1], a[2]);
      out.vector3(b[0], b[1], b[2]);
      out.vector3(c[0], c[1], c[2]);
    }
    out.text(" }\n");
  }
}

// Deliberate: the colours of twelve-number triangle lines only separate the
// groups; every group is textured with the record's own colour or texture.
void write_texture(const RecordHeader& header, TextOut& out) {
  // The name "No" selects the plain colour; any other name goes into the text unquoted, so it must
  // be an identifier the scene declares.
  if (header.texture_name == "No") {
    out.text("      texture { ");
    // Deliberate: no line end after the colour; the closing brace of the
    // object follows on the same line, as the program always wrote it.
    out.print(" colour red %.3f green %.3f blue %.3f }", static_cast<double>(header.red),
              static_cast<double>(header.green), static_cast<double>(header.blue));
  } else {
    out.print("      texture { %s scale < %f %f %f >}\n", header.texture_name.c_str(),
              static_cast<double>(header.texture_scale[0]), static_cast<double>(header.texture_scale[1]),
              static_cast<double>(header.texture_scale[2]));
  }
}

}  // namespace

std::string name_for_comment(const std::string& name) {
  std::string text;
  text.reserve(name.size());
  char previous = ' ';  // the blank before the name in the comment
  for (char c : name) {
    if ((previous == '/' && c == '*') || (previous == '*' && c == '/')) text += ' ';
    text += c;
    previous = c;
  }
  return text;
}

void write_mesh_object(const MeshText& mesh, TextOut& out) {
  const RecordHeader& header = *mesh.header;
  out.print("\n/* shape : %s (start) */\n", name_for_comment(header.shape_name).c_str());
  out.text("composite\n{\n");
  const std::vector<Group>& groups = mesh.table->groups;
  std::optional<CornerNormals> normals;
  // Built once for the whole mesh and shared by its groups. In flat mode it stays empty and
  // write_triangles gets a null pointer.
  if (mesh.threshold > 0.0) normals.emplace(*mesh.smoothing, *mesh.triangles, mesh.threshold);
  // Group list order: newest first.
  for (size_t index = groups.size(); index-- > 0;) {
    const Group& group = groups[index];
    out.text("   object\n    {\n");
    out.text("     union\n     {\n");
    write_triangles(mesh, group, normals ? &*normals : nullptr, out);
    out.text("     }\n\n");
    // A group of one triangle gets no bound of its own; the outer planes still enclose it.
    if (group.count > 1) {
      if (mesh.box_bounding) {
        write_bounding_box(group, out);
      } else {
        write_bounding_ellipsoid(mesh, group, out);
      }
    }
    write_texture(header, out);
    out.text("   }\n\n");
  }
  // The renderer may skip whatever lies outside a bound, so mesh_box must cover the triangles of
  // every group or parts of the shape can vanish from the picture.
  out.text("   bounded_by\n    {\n");
  out.text("\tintersection\n\t{\n");
  write_planes(mesh.mesh_box, out);
  out.text("\t}\n");
  out.text("   }\n");
  out.text("}\n");
  out.print("\n/* shape : %s (end) */\n", name_for_comment(header.shape_name).c_str());
}

}  // namespace converter
