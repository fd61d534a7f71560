// Group layout and centroid sorting; see axis_lists.h.
#include "converter/axis_lists.h"

#include <algorithm>
#include <cstring>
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

// The centroid as a key whose unsigned order is the order of the doubles:
// adding +0.0 makes -0.0 equal to 0.0 first, as the comparison of doubles has it.
uint64_t centroid_key(const std::vector<Point>& points, const Triangle& t, int axis) {
  double sum = static_cast<double>(points[t.corner[0]][axis]) + static_cast<double>(points[t.corner[1]][axis]) +
               static_cast<double>(points[t.corner[2]][axis]);
  double centroid = sum * (1.0 / 3.0) + 0.0;
  uint64_t bits;
  std::memcpy(&bits, &centroid, sizeof bits);
  return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

struct Keyed {
  uint64_t key;
  uint32_t position;
};

// A stable sort by key: least significant digit first, 11 bits a pass,
// passes where every key has the same digit skipped.
void radix_sort(std::vector<Keyed>& keys, std::vector<Keyed>& spare) {
  constexpr int BITS = 11;
  constexpr int PASSES = 6;
  constexpr uint32_t BUCKETS = 1u << BITS;
  const size_t n = keys.size();
  std::vector<uint32_t> counts(PASSES * BUCKETS, 0);
  for (const Keyed& k : keys)
    for (int pass = 0; pass < PASSES; ++pass) ++counts[pass * BUCKETS + ((k.key >> (pass * BITS)) & (BUCKETS - 1))];
  spare.resize(n);
  for (int pass = 0; pass < PASSES; ++pass) {
    uint32_t* count = &counts[pass * BUCKETS];
    if (count[(keys[0].key >> (pass * BITS)) & (BUCKETS - 1)] == n) continue;
    uint32_t offset = 0;
    for (uint32_t b = 0; b < BUCKETS; ++b) {
      uint32_t c = count[b];
      count[b] = offset;
      offset += c;
    }
    for (const Keyed& k : keys) spare[count[(k.key >> (pass * BITS)) & (BUCKETS - 1)]++] = k;
    keys.swap(spare);
  }
}

constexpr uint32_t RADIX_FROM = 1024;

template <typename Entry>
void sort_range(Entry* entries, uint32_t count, int axis, const std::vector<Point>& points,
                const std::vector<Triangle>& triangles, std::vector<Keyed>& keys, std::vector<Keyed>& spare,
                std::vector<Entry>& copy) {
  if (count < 2) return;
  keys.resize(count);
  copy.assign(entries, entries + count);
  for (uint32_t i = 0; i < count; ++i) keys[i] = {centroid_key(points, triangles[entries[i].triangle], axis), i};
  if (count < RADIX_FROM) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  } else {
    radix_sort(keys, spare);
  }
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
    std::vector<Keyed> keys, spare;
    std::vector<XEntry> x_copy;
    std::vector<AxisEntry> axis_copy;
    for (Group& group : table.groups) {
      sort_range(table.x.data() + group.begin, group.count, 0, points, triangles, keys, spare, x_copy);
      sort_range(table.y.data() + group.begin, group.count, 1, points, triangles, keys, spare, axis_copy);
      sort_range(table.z.data() + group.begin, group.count, 2, points, triangles, keys, spare, axis_copy);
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
