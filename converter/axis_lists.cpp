// Group layout and centroid sorting; see axis_lists.h.
#include "converter/axis_lists.h"

#include <algorithm>
#include <new>

namespace converter {
namespace {

XEntry make_x_entry(const std::vector<Point>& points, const Triangle& t, uint32_t number) {
  XEntry entry;
  entry.triangle = number;
  const Point& a = points[t.corner[0]];
  const Point& b = points[t.corner[1]];
  const Point& c = points[t.corner[2]];
  for (int axis = 0; axis < 3; ++axis) {
    entry.lo[axis] = smallest_of(a[axis], b[axis], c[axis]);
    entry.hi[axis] = largest_of(a[axis], b[axis], c[axis]);
  }
  return entry;
}

double centroid(const std::vector<Point>& points, const Triangle& t, int axis) {
  double sum = static_cast<double>(points[t.corner[0]][axis]) + static_cast<double>(points[t.corner[1]][axis]) +
               static_cast<double>(points[t.corner[2]][axis]);
  // Adding +0.0 makes a -0.0 centroid equal to 0.0 for the sort as well.
  return sum * (1.0 / 3.0) + 0.0;
}

struct Keyed {
  double key;
  uint32_t position;
};

template <typename Entry>
void sort_range(Entry* entries, uint32_t count, int axis, const std::vector<Point>& points,
                const std::vector<Triangle>& triangles, std::vector<Keyed>& keys, std::vector<Entry>& copy) {
  keys.resize(count);
  copy.assign(entries, entries + count);
  for (uint32_t i = 0; i < count; ++i) keys[i] = {centroid(points, triangles[entries[i].triangle], axis), i};
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (uint32_t i = 0; i < count; ++i) entries[i] = copy[keys[i].position];
}

}  // namespace

bool lay_out_groups(const MeshBuilder& mesh, GroupTable& table) {
  try {
    const uint32_t group_count = static_cast<uint32_t>(mesh.palette.size());
    table.groups.assign(group_count, Group{});
    for (uint32_t g : mesh.triangle_group) ++table.groups[g].count;
    uint32_t begin = 0;
    for (uint32_t g = 0; g < group_count; ++g) {
      table.groups[g].begin = begin;
      table.groups[g].palette = g;
      begin += table.groups[g].count;
    }
    const std::vector<Point>& points = mesh.vertices.points();
    table.x.resize(mesh.triangles.size());
    std::vector<uint32_t> next(group_count);
    for (uint32_t g = 0; g < group_count; ++g) next[g] = table.groups[g].begin;
    for (uint32_t t = 0; t < mesh.triangles.size(); ++t)
      table.x[next[mesh.triangle_group[t]]++] = make_x_entry(points, mesh.triangles[t], t);
    table.y.resize(table.x.size());
    table.z.resize(table.x.size());
    for (size_t i = 0; i < table.x.size(); ++i) {
      const XEntry& e = table.x[i];
      table.y[i] = {e.triangle, e.lo[1], e.hi[1]};
      table.z[i] = {e.triangle, e.lo[2], e.hi[2]};
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool sort_groups(const std::vector<Point>& points, const std::vector<Triangle>& triangles, GroupTable& table) {
  try {
    std::vector<Keyed> keys;
    std::vector<XEntry> x_copy;
    std::vector<AxisEntry> axis_copy;
    for (Group& group : table.groups) {
      sort_range(table.x.data() + group.begin, group.count, 0, points, triangles, keys, x_copy);
      sort_range(table.y.data() + group.begin, group.count, 1, points, triangles, keys, axis_copy);
      sort_range(table.z.data() + group.begin, group.count, 2, points, triangles, keys, axis_copy);
      recompute_group(table, group);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void recompute_group(const GroupTable& table, Group& group) {
  Box box;
  const XEntry* entry = table.x.data() + group.begin;
  for (uint32_t i = 0; i < group.count; ++i, ++entry) {
    for (int axis = 0; axis < 3; ++axis) box.widen(axis, entry->lo[axis], entry->hi[axis]);
  }
  group.box = box;
  group.area = box_area(box);
}

}  // namespace converter
