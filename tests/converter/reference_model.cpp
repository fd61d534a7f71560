// The reference transcription; see reference_model.h. Kept naive on
// purpose: clarity over speed, one step after the other.
#include "reference_model.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <list>
#include <vector>

namespace reference {
namespace {

// Collects output as text instead of writing it. With dos set, each \n gets a \r before it, so
// that callers write plain \n for both the console and the scene.
struct Out {
  std::string text;
  bool dos = false;
  // The attribute counts the hidden this as argument 1, so the format is 2 and the values start at
  // 3.
  void printf(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    for (const char* p = buffer; *p; ++p) {
      if (dos && *p == '\n') text += '\r';
      text += *p;
    }
  }
};

struct Vertex {
  float x, y, z;
};
// v holds indices into Record::vertices. side is scratch space for split_group: 0 stays in the old
// group, 1 moves to the new one.
struct Tri {
  int v[3];
  int side = 0;
};
// The three lists hold the same triangle numbers, one list per axis, in reading order until finish
// sorts them by centroid. count and area are valid only after recompute, which must run again
// whenever the lists change.
struct Grp {
  std::list<int> list[3];
  float lo[3], hi[3];
  double area = 0;
  int count = 0;
  int palette = 0;
  bool final = false;
};

// All state of one shape, built anew for each header. groups is a std::list because finish adds
// groups while it iterates, and that leaves its iterators valid. The box starts inside out, so the
// first triangle replaces both limits.
struct Record {
  std::vector<Vertex> vertices;
  std::vector<std::list<int>> buckets = std::vector<std::list<int>>(500);
  std::vector<float> palette;  // r, g, b
  std::vector<Tri> tris;
  std::list<Grp> groups;
  float lo[3] = {1.0e37f, 1.0e37f, 1.0e37f};
  float hi[3] = {-1.0e37f, -1.0e37f, -1.0e37f};
  // For each vertex, the triangles that use it; filled only when the shape is smoothed.
  std::vector<std::list<int>> uses;
};

int32_t truncate32(double value) {
  // Converting a value outside the 32-bit range is undefined, so such values all give INT32_MIN.
  // The test is written as a negation so that NaN, which fails every comparison, ends here too.
  // The lower bound is one less because -2147483648.5 still truncates into range.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(value);
}

int find_vertex(Record& r, float x, float y, float z) {
  // Keeps the low 16 bits of each scaled coordinate and combines them with exclusive or. The point
  // (1, 1, 0) gives 326 ^ 694 ^ 0 = 1008 and lands in bucket 1008 % 500 = 8. Equal coordinates
  // give equal buckets, so looking in one bucket is enough.
  uint16_t h = static_cast<uint16_t>(static_cast<uint16_t>(truncate32(x * 326.4)) ^
                                     static_cast<uint16_t>(truncate32(y * 694.7)) ^
                                     static_cast<uint16_t>(truncate32(z * 1423.6)));
  std::list<int>& bucket = r.buckets[h % 500];
  for (int v : bucket) {
    const Vertex& p = r.vertices[v];
    // Corners are joined only when they are exactly equal; there is no tolerance. 0.0 and -0.0
    // compare equal and truncate to the same hash, so they share a vertex, which keeps the sign
    // met first.
    if (p.x == x && p.y == y && p.z == z) return v;
  }
  r.vertices.push_back({x, y, z});
  int number = static_cast<int>(r.vertices.size()) - 1;
  bucket.push_front(number);
  return number;
}

float coord(const Record& r, int v, int axis) {
  const Vertex& p = r.vertices[v];
  return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

float tri_max(const Record& r, int t, int axis) {
  float m = coord(r, r.tris[t].v[0], axis);
  for (int c = 1; c < 3; ++c)
    if (coord(r, r.tris[t].v[c], axis) > m) m = coord(r, r.tris[t].v[c], axis);
  return m;
}
float tri_min(const Record& r, int t, int axis) {
  float m = coord(r, r.tris[t].v[0], axis);
  for (int c = 1; c < 3; ++c)
    if (coord(r, r.tris[t].v[c], axis) < m) m = coord(r, r.tris[t].v[c], axis);
  return m;
}

// Adds one triangle to its colour's group, or returns -1 when it has no area. c holds the three
// corners one after the other, x, y, z each.
int add_triangle(Record& r, const float* c, float red, float green, float blue) {
  // In single precision, as the corners are.
  float ux = c[0] - c[3], uy = c[1] - c[4], uz = c[2] - c[5];
  float vx = c[0] - c[6], vy = c[1] - c[7], vz = c[2] - c[8];
  float p1 = uy * vz, p2 = uz * vy, p3 = uz * vx, p4 = ux * vz, p5 = ux * vy, p6 = uy * vx;
  float nx = p1 - p2, ny = p3 - p4, nz = p5 - p6;
  float sx = nx * nx, sy = ny * ny, sz = nz * nz;
  float length = std::sqrt(sx + sy + sz);
  // Leaves before anything is stored, so a dropped triangle adds no vertex, colour or group.
  // Single precision decides: with two perpendicular edges of 1e-12 the squared length is 1e-48,
  // which underflows to 0, and the triangle is dropped.
  if (length == 0.0f) return -1;
  Tri t;
  for (int i = 0; i < 3; ++i) t.v[i] = find_vertex(r, c[3 * i], c[3 * i + 1], c[3 * i + 2]);
  int colour = -1;
  for (size_t i = 0; i < r.palette.size() / 3; ++i)
    if (r.palette[3 * i] == red && r.palette[3 * i + 1] == green && r.palette[3 * i + 2] == blue) {
      colour = static_cast<int>(i);
      break;
    }
  if (colour < 0) {
    colour = static_cast<int>(r.palette.size() / 3);
    r.palette.insert(r.palette.end(), {red, green, blue});
  }
  Grp* group = nullptr;
  // While a record is being read there is exactly one group per colour, so at most one matches.
  // Splits, which repeat a palette number, come later.
  for (Grp& g : r.groups)
    if (g.palette == colour) group = &g;
  if (group == nullptr) {
    // New groups go to the front, so the colour met last is written first.
    r.groups.emplace_front();
    group = &r.groups.front();
    group->palette = colour;
    for (int k = 0; k < 3; ++k) group->lo[k] = 1.0e37f, group->hi[k] = -1.0e37f;
  }
  r.tris.push_back(t);
  int number = static_cast<int>(r.tris.size()) - 1;
  for (int k = 0; k < 3; ++k) group->list[k].push_back(number);
  for (int k = 0; k < 3; ++k) {
    float mn = c[k], mx = c[k];
    for (int i = 1; i < 3; ++i) {
      if (c[3 * i + k] < mn) mn = c[3 * i + k];
      if (c[3 * i + k] > mx) mx = c[3 * i + k];
    }
    if (mn < r.lo[k]) r.lo[k] = mn;
    if (mx > r.hi[k]) r.hi[k] = mx;
  }
  return 0;
}

// The name inside a comment: a blank breaks every "/*" and "*/".
std::string commented(const std::string& name) {
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && ((name[i - 1] == '/' && name[i] == '*') || (name[i - 1] == '*' && name[i] == '/'))) text += ' ';
    text += name[i];
  }
  return text;
}

// Surface of a box with these edges. A unit cube gives 6, and a flat 1 by 1 box still gives 2, for
// its two faces.
double area_of(double a, double b, double c) { return 2.0 * (a * b + b * c + c * a); }

// Rebuilds box, count and area from the triangles themselves. Reading the x list alone is enough,
// because the other two hold the same triangles.
void recompute(const Record& r, Grp& g) {
  for (int k = 0; k < 3; ++k) g.lo[k] = 1.0e37f, g.hi[k] = -1.0e37f;
  g.count = 0;
  for (int t : g.list[0]) {
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) {
        float value = coord(r, r.tris[t].v[c], k);
        if (value < g.lo[k]) g.lo[k] = value;
        if (value > g.hi[k]) g.hi[k] = value;
      }
    ++g.count;
  }
  g.area = area_of((double)g.hi[0] - g.lo[0], (double)g.hi[1] - g.lo[1], (double)g.hi[2] - g.lo[2]);
}

double centroid(const Record& r, int t, int k) {
  double sum =
      (double)coord(r, r.tris[t].v[0], k) + (double)coord(r, r.tris[t].v[1], k) + (double)coord(r, r.tris[t].v[2], k);
  return sum * (1.0 / 3.0);
}

// The cost of the whole shape if a group of n triangles is split after the first e: c less the
// group's old share, plus the shares of both parts, plus 1 for the additional group. For a unit
// cube with n = 4 and a = ag = 6, c is 5. Halves of area 4 with e = 2 give 1.33 - 4 + 1.33 + 5 + 1
// = 4.67, so this split pays.
double cost_of(int n, int e, double ar, double al, double ag, double a, double c) {
  return (double)(n - e) * ar / a - (double)n * ag / a + (double)e * al / a + c + 1.0;
}

// Finds the best place to cut the group along axis k and returns the cost after that cut.
// right_first receives the first triangle of the right part, and is left alone when there is
// nothing to cut.
double evaluate_split(const Record& r, const Grp& g, int k, double a, double c, int& right_first) {
  int n = g.count;
  // The other two axes: 1 and 2 for x, 0 and 2 for y, 0 and 1 for z.
  int k1 = k == 0 ? 1 : 0, k2 = k == 2 ? 1 : 2;
  double d1 = (double)g.hi[k1] - g.lo[k1], d2 = (double)g.hi[k2] - g.lo[k2];
  // A single triangle cannot be divided; the huge cost keeps the caller from choosing this axis.
  if (n < 2) return 1.0e37;
  std::vector<int> order(g.list[k].begin(), g.list[k].end());
  double best = 0;
  int best_e = 0;
  for (int e = 1; e <= n - 1; ++e) {
    // Only the triangle next to the cut is looked at. The order is by centroid, so an earlier
    // triangle may reach further right than this one, and the areas in this scan are estimates.
    double left = (double)tri_max(r, order[e - 1], k) - g.lo[k];
    double right = (double)g.hi[k] - tri_min(r, order[e], k);
    double cost = cost_of(n, e, area_of(right, d1, d2), area_of(left, d1, d2), g.area, a, c);
    // The strict comparison keeps the earliest cut among equals. best_e == 0 means that nothing
    // has been tried yet, so the first cost is taken whatever it is.
    if (best_e == 0 || cost < best) best = cost, best_e = e;
  }
  // With the cut chosen, the true limits of both parts along k replace the estimates, and the
  // returned cost is computed from these. The other two edges stay those of the undivided group.
  float left_max = -1.0e37f, right_min = 1.0e37f;
  for (int i = 0; i < n; ++i) {
    for (int corner = 0; corner < 3; ++corner) {
      float value = coord(r, r.tris[order[i]].v[corner], k);
      if (i < best_e && value > left_max) left_max = value;
      if (i >= best_e && value < right_min) right_min = value;
    }
  }
  // Hands back a triangle rather than a position, since split_group finds the cut by walking the
  // same list.
  right_first = order[best_e];
  return cost_of(n, best_e, area_of((double)g.hi[k] - right_min, d1, d2), area_of((double)left_max - g.lo[k], d1, d2),
                 g.area, a, c);
}

// Carries out the cut found by evaluate_split for the same axis and updates the cost c.
// right_first must be in list k and not be its first entry, or the old group would end up empty.
void split_group(Record& r, std::list<Grp>::iterator g, int k, int right_first, double a, double& c) {
  bool right = false;
  for (int t : g->list[k]) {
    if (t == right_first) right = true;
    r.tris[t].side = right ? 1 : 0;
  }
  // The new group goes to the front, behind the iterator of the running pass in finish, which
  // therefore meets it only in the next pass.
  r.groups.emplace_front();
  Grp& fresh = r.groups.front();
  fresh.palette = g->palette;
  for (int axis = 0; axis < 3; ++axis) {
    for (auto it = g->list[axis].begin(); it != g->list[axis].end();) {
      // The successor is taken first: after the splice, it belongs to the new group's list and
      // would lead on from there.
      auto next = std::next(it);
      // Moving the marked entries in their old order to the end keeps each list sorted, so no
      // sorting is needed after a split.
      if (r.tris[*it].side == 1) fresh.list[axis].splice(fresh.list[axis].end(), g->list[axis], it);
      it = next;
    }
  }
  // recompute overwrites both values, and the cost update below still needs the old ones.
  double old_area = g->area;
  int old_count = g->count;
  recompute(r, *g);
  recompute(r, fresh);
  c = c + fresh.area * fresh.count / a + g->area * g->count / a - old_area * old_count / a + 1.0;
}

double angle_between(const double* a, const double* b) {
  double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
  // Without a direction there is no angle; 0 is returned instead of dividing by zero.
  if (la == 0.0 || lb == 0.0) return 0.0;
  double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
  // Rounding can carry the cosine slightly past 1 or -1, where acos would give NaN.
  if (c < -1.0) return 180.0;
  if (c > 1.0) return 0.0;
  return std::acos(c) * 57.29577951308232;
}

void unit(double* v) {
  double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero; dividing would give NaN in the output.
  if (l == 0.0) {
    v[0] = v[1] = v[2] = 0.0;
  } else {
    v[0] /= l, v[1] /= l, v[2] /= l;
  }
}

void face_normal(const Record& r, int t, double* n) {
  const Vertex& a = r.vertices[r.tris[t].v[0]];
  const Vertex& b = r.vertices[r.tris[t].v[1]];
  const Vertex& c = r.vertices[r.tris[t].v[2]];
  double px = (double)c.x - a.x, py = (double)c.y - a.y, pz = (double)c.z - a.z;
  double qx = (double)b.x - a.x, qy = (double)b.y - a.y, qz = (double)b.z - a.z;
  // The product is (c - a) x (b - a), so the corner order decides the sign: (0, 0, 0), (1, 0, 0),
  // (0, 1, 0) give (0, 0, -1). Two coplanar triangles with opposite corner orders are 180 degrees
  // apart.
  n[0] = py * qz - pz * qy, n[1] = pz * qx - px * qz, n[2] = px * qy - py * qx;
  unit(n);
}

// Each vector ends in a blank. Together with the " }" that closes a triangle, this makes two
// blanks before the brace.
void vector(Out& out, double x, double y, double z) { out.printf("<%.3f %.3f %.3f> ", x, y, z); }

void planes(Out& out, const float* lo, const float* hi) {
  out.printf("\t   plane { <+1.0 0.0 0.0> %.2f }\n", (double)hi[0]);
  // The normal of a low side points outwards, to minus, so the distance is negated as well: a side
  // at x = 2 is written as -2.00. A side at 0 becomes -0.00.
  out.printf("\t   plane { <-1.0 0.0 0.0> %.2f }\n", -(double)lo[0]);
  out.printf("\t   plane { <0.0 +1.0 0.0> %.2f }\n", (double)hi[1]);
  out.printf("\t   plane { <0.0 -1.0 0.0> %.2f }\n", -(double)lo[1]);
  out.printf("\t   plane { <0.0 0.0 +1.0> %.2f }\n", (double)hi[2]);
  out.printf("\t   plane { <0.0 0.0 -1.0> %.2f }\n", -(double)lo[2]);
}

// One Header serves the whole input: a field that a later header line does not give keeps its
// value from the record before. The zeros apply only until a field is first read.
struct Header {
  std::string name, texture;
  float sx = 0, sy = 0, sz = 0, red = 0, green = 0, blue = 0;
  int count = 0;
};

void finish(Record& r, const Header& h, double threshold, bool box, const std::string& output_name, Out& pov,
            Out& con) {
  if (threshold > 0) {
    // Must come before the sorting and splitting below. The normals are later added in the order
    // of these lists, and a different order could round differently.
    r.uses.assign(r.vertices.size(), {});
    for (Grp& g : r.groups)
      for (int t : g.list[0])
        for (int c = 0; c < 3; ++c) r.uses[r.tris[t].v[c]].push_front(t);
  }
  con.printf("\nBuilding indexes\n");
  for (Grp& g : r.groups) {
    // list::sort is stable, so triangles with equal centroids stay in reading order.
    for (int k = 0; k < 3; ++k) g.list[k].sort([&](int a, int b) { return centroid(r, a, k) < centroid(r, b, k); });
    // The first point at which count, box and area become valid; the costs below rely on them.
    recompute(r, g);
  }
  int triangles = static_cast<int>(r.tris.size());
  // The cost if all triangles were in one group with the shape's own box: 1 for the group and 1
  // per triangle. The index shown is this divided by the current cost.
  double base = triangles + 1.0;
  double a = 0, c = 1.0;
  // With no triangles, a would be 0 and the division undefined; c then stays 1.0, and base is 1.0
  // too. A triangle that was kept has some extent along at least two axes, so a is above 0 as soon
  // as there is a group.
  if (!r.groups.empty()) {
    a = area_of((double)r.hi[0] - r.lo[0], (double)r.hi[1] - r.lo[1], (double)r.hi[2] - r.lo[2]);
    double sum = 0;
    for (const Grp& g : r.groups) sum += g.count * g.area / a;
    c = (double)r.groups.size() + sum;
  }
  con.printf("Optimizing (index = 1.00)\r");
  bool split = true;
  // Repeats until a pass makes no split. This ends, because both parts of a split hold fewer
  // triangles than before and a single one cannot be split.
  while (split) {
    split = false;
    for (auto g = r.groups.begin(); g != r.groups.end(); ++g) {
      if (g->final) continue;
      // Starting from the present cost means that a split must lower it. Among equal axes the
      // first one wins, x before y before z.
      double best = c;
      int axis = -1, first = -1;
      for (int k = 0; k < 3; ++k) {
        int right_first = -1;
        double cost = evaluate_split(r, *g, k, a, c, right_first);
        if (cost < best) best = cost, axis = k, first = right_first;
      }
      if (axis < 0) {
        // No axis helps, so later passes skip this group. A group that was split is not final and
        // is tried again in the next pass.
        g->final = true;
      } else {
        split_group(r, g, axis, first, a, c);
        con.printf("Optimizing (index = %.2f)   \r", base / c);
        split = true;
      }
    }
  }
  con.printf("\nAppend file %s\n", output_name.c_str());
  pov.printf("\n/* shape : %s (start) */\n", commented(h.name).c_str());
  pov.printf("composite\n{\n");
  for (Grp& g : r.groups) {
    pov.printf("   object\n    {\n");
    pov.printf("     union\n     {\n");
    // Triangles are written in the order of the x list, whatever axis the group was split along.
    for (int t : g.list[0]) {
      const Vertex* corner[3];
      for (int i = 0; i < 3; ++i) corner[i] = &r.vertices[r.tris[t].v[i]];
      if (threshold > 0) {
        double own[3];
        face_normal(r, t, own);
        pov.printf("\tsmooth_triangle { ");
        for (int i = 0; i < 3; ++i) {
          double sum[3] = {0, 0, 0};
          for (int u : r.uses[r.tris[t].v[i]]) {
            double other[3];
            face_normal(r, u, other);
            // Each normal has length 1, so large and small faces count alike. The triangle's own
            // face is among them, and faces of other colour groups count too. On a cube with a
            // threshold of 60, neighbouring sides are 90 degrees apart and the edges stay sharp.
            if (angle_between(own, other) < threshold) sum[0] += other[0], sum[1] += other[1], sum[2] += other[2];
          }
          unit(sum);
          vector(pov, corner[i]->x, corner[i]->y, corner[i]->z);
          vector(pov, sum[0], sum[1], sum[2]);
        }
      } else {
        pov.printf("\ttriangle { ");
        for (int i = 0; i < 3; ++i) vector(pov, corner[i]->x, corner[i]->y, corner[i]->z);
      }
      pov.printf(" }\n");
    }
    pov.printf("     }\n\n");
    // A group of one triangle is written without a bounding shape.
    if (g.count > 1) {
      if (box) {
        pov.printf("      bounded_by\n      {\n");
        pov.printf("\tintersection\n\t{\n");
        planes(pov, g.lo, g.hi);
        pov.printf("\t}\n");
        pov.printf("      }\n");
      } else {
        double centre[3], size[3], far = 0;
        for (int k = 0; k < 3; ++k) {
          centre[k] = ((double)g.hi[k] + g.lo[k]) * 0.5;
          size[k] = (double)g.hi[k] - g.lo[k];
          // A flat group has no extent along one axis. The small thickness avoids a division by
          // zero below and gives the ellipsoid a body.
          if (size[k] == 0) size[k] = 0.01;
        }
        for (int t : g.list[0])
          for (int i = 0; i < 3; ++i) {
            const Vertex& p = r.vertices[r.tris[t].v[i]];
            // Distances are measured in units of the box edges, so the farthest corner fixes the
            // scale of all three axes. For a unit cube filled to its corners, far is the root of
            // 0.75, or 0.866, and the ellipsoid is scaled by 0.866 each way.
            double dx = (p.x - centre[0]) / size[0], dy = (p.y - centre[1]) / size[1], dz = (p.z - centre[2]) / size[2];
            double l = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (l > far) far = l;
          }
        pov.printf("     bounded_by\n      {\n");
        pov.printf("\t quadric\n\t {\n");
        pov.printf("\t     Ellipsoid\n");
        pov.printf("\t     scale ");
        vector(pov, size[0] * far, size[1] * far, size[2] * far);
        pov.printf("\n\t     translate ");
        vector(pov, centre[0], centre[1], centre[2]);
        pov.printf("\n\t }\n");
        pov.printf("     }\n\n");
      }
    }
    if (h.texture == "No") {
      pov.printf("      texture { ");
      // No line end here, unlike in the other branch: the closing brace of the object follows on
      // the same line.
      pov.printf(" colour red %.3f green %.3f blue %.3f }", (double)h.red, (double)h.green, (double)h.blue);
    } else {
      pov.printf("      texture { %s scale < %f %f %f >}\n", h.texture.c_str(), (double)h.sx, (double)h.sy,
                 (double)h.sz);
    }
    pov.printf("   }\n\n");
  }
  pov.printf("   bounded_by\n    {\n");
  pov.printf("\tintersection\n\t{\n");
  // The whole shape is bounded by planes in any case; the box option only chooses the form for the
  // groups.
  planes(pov, r.lo, r.hi);
  pov.printf("\t}\n");
  pov.printf("   }\n");
  pov.printf("}\n");
  pov.printf("\n/* shape : %s (end) */\n", commented(h.name).c_str());
  con.printf("\nTriangles = %u, Verticies = %u, Bounding shapes = %u\n", (unsigned)triangles,
             (unsigned)r.vertices.size(), (unsigned)r.groups.size());
  con.printf("Bounding index = %.2f\n", base / c);
}

}  // namespace

Result convert(const std::string& side_file, float smoothing_angle, bool box_bounding, const std::string& output_name) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Empty lines are kept, but a final \n adds none: "a\n\nb\n" gives "a", "" and "b". A \r stays
  // at the end of its line, where sscanf treats it as white space.
  while (start < side_file.size()) {
    size_t end = side_file.find('\n', start);
    if (end == std::string::npos) end = side_file.size();
    lines.push_back(side_file.substr(start, end - start));
    start = end + 1;
  }
  Out pov, con;
  pov.dos = true;
  Header h;
  size_t next = 0;
  long long read = 0;
  auto finish_with = [&](int status) { return Result{status, pov.text, con.text}; };
  while (next < lines.size()) {
    const char* line = lines[next++].c_str();
    // Each name gets room for the whole line, because %s has no limit of its own.
    std::vector<char> name(std::strlen(line) + 1), texture(std::strlen(line) + 1);
    float f[6];
    int count;
    // %i also accepts hexadecimal and octal, so a count of 010 reads as 8. On a blank line the
    // result is negative, and no field is replaced.
    int fields = std::sscanf(line, "%s %s %f %f %f %i %f %f %f", name.data(), texture.data(), &f[0], &f[1], &f[2],
                             &count, &f[3], &f[4], &f[5]);
    if (fields >= 1) h.name = name.data();
    if (fields >= 2) h.texture = texture.data();
    if (fields >= 3) h.sx = f[0];
    if (fields >= 4) h.sy = f[1];
    if (fields >= 5) h.sz = f[2];
    if (fields >= 6) h.count = count;
    if (fields >= 7) h.red = f[3];
    if (fields >= 8) h.green = f[4];
    if (fields >= 9) h.blue = f[5];
    con.printf("\nGenerate : %s\n", h.name.c_str());
    // Only the numbers that will be written are checked: the colour for "No", the scale for a
    // texture name.
    bool bad = h.texture == "No" ? !(std::isfinite(h.red) && std::isfinite(h.green) && std::isfinite(h.blue))
                                 : !(std::isfinite(h.sx) && std::isfinite(h.sy) && std::isfinite(h.sz));
    if (bad) {
      con.printf("Error in input file, header of shape %s\n", h.name.c_str());
      return finish_with(1);
    }
    // A threshold of 0 makes finish write flat triangles. It is set per record, so a $ name does
    // not affect the next one.
    double threshold = h.name[0] == '$' ? 0.0 : smoothing_angle;
    Record r;
    for (int i = 0; i < h.count; ++i) {
      if (next >= lines.size()) break;
      const char* tl = lines[next++].c_str();
      float v[12];
      // The format stops after twelve numbers, so anything behind them is ignored.
      int n = std::sscanf(tl, "%f %f %f %f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                          &v[7], &v[8], &v[9], &v[10], &v[11]);
      bool finite = true;
      for (int j = 0; j < n; ++j) finite = finite && std::isfinite(v[j]);
      // Ten or eleven numbers are a broken colour and are refused. An empty line gives a negative
      // n, which skips the loop above and fails here.
      if ((n != 9 && n != 12) || !finite) {
        con.printf("Error in input file, line #%lld\n", read + 1);
        // finish has not run for this record, so the scene holds only the complete records before
        // it.
        return finish_with(1);
      }
      // A line without a colour is white, and so shares a group with lines that spell out 1 1 1.
      if (n == 9) v[9] = v[10] = v[11] = 1.0f;
      add_triangle(r, v, v[9], v[10], v[11]);
      // Triangles without area count as well, since the result of add_triangle is not looked at:
      // the number stands for lines read.
      ++read;
      if (read % 100 == 0) con.printf(".");
    }
    finish(r, h, threshold, box_bounding, output_name, pov, con);
  }
  return finish_with(0);
}

}  // namespace reference
