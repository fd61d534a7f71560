// Group layout and centroid sorting; see axis_lists.h.
#include "converter/axis_lists.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace converter {
namespace {

XEntry make_x_entry(const Table<Point>& points, const Triangle& t, uint32_t number) {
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
uint64_t centroid_key(const Table<Point>& points, const Triangle& t, int axis) {
  double sum = static_cast<double>(points[t.corner[0]][axis]) + static_cast<double>(points[t.corner[1]][axis]) +
               static_cast<double>(points[t.corner[2]][axis]);
  double centroid = sum * (1.0 / 3.0) + 0.0;
  uint64_t bits;
  std::memcpy(&bits, &centroid, sizeof bits);
  return (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
}

// The sort key and where the entry stood, in 12 bytes: the sort's scratch is
// two of these per triangle, the largest memory of the whole conversion.
struct Keyed {
  uint32_t key_low, key_high;
  uint32_t position;
  uint64_t key() const { return (uint64_t{key_high} << 32) | key_low; }
};

// A stable sort by key: least significant digit first, 11 bits a pass,
// passes where every key has the same digit skipped.
void radix_sort(Table<Keyed>& keys) {
  constexpr int BITS = 11;
  constexpr int PASSES = 6;
  constexpr uint32_t BUCKETS = 1u << BITS;
  const size_t n = keys.size();
  std::vector<uint32_t> counts(PASSES * BUCKETS, 0);
  for (const Keyed& k : keys) {
    const uint64_t key = k.key();
    for (int pass = 0; pass < PASSES; ++pass) ++counts[pass * BUCKETS + ((key >> (pass * BITS)) & (BUCKETS - 1))];
  }
  Table<Keyed> spare(n);
  for (int pass = 0; pass < PASSES; ++pass) {
    uint32_t* count = &counts[pass * BUCKETS];
    if (count[(keys[0].key() >> (pass * BITS)) & (BUCKETS - 1)] == n) continue;
    uint32_t offset = 0;
    for (uint32_t b = 0; b < BUCKETS; ++b) {
      uint32_t c = count[b];
      count[b] = offset;
      offset += c;
    }
    for (const Keyed& k : keys) spare[count[(k.key() >> (pass * BITS)) & (BUCKETS - 1)]++] = k;
    keys.swap(spare);
  }
}

constexpr uint32_t RADIX_FROM = 1024;

// Sorts one group's list; the radix sort's spare keys are gone before the
// entries are copied, so the two never take memory together.
template <typename Entry>
void sort_range(Entry* entries, uint32_t count, int axis, const Table<Point>& points, const Table<Triangle>& triangles,
                Table<Keyed>& keys, Table<Entry>& copy) {
  if (count < 2) return;
  keys.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t key = centroid_key(points, triangles[entries[i].triangle], axis);
    keys[i] = {static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32), i};
  }
  if (count < RADIX_FROM) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.key() < b.key(); });
  } else {
    radix_sort(keys);
  }
  copy.assign(entries, entries + count);
  for (uint32_t i = 0; i < count; ++i) entries[i] = copy[keys[i].position];
}

AxisEntry make_axis_entry(const Table<Point>& points, const Triangle& t, uint32_t number, int axis) {
  const float a = points[t.corner[0]][axis], b = points[t.corner[1]][axis], c = points[t.corner[2]][axis];
  return {number, smallest_of(a, b, c), largest_of(a, b, c)};
}

// One list for every group, each in input order (the order the old program
// appended its nodes in), then sorted group by group. The lists are laid out
// and sorted one after the other, so that the sort's memory only ever comes
// on top of the lists already made.
template <typename Entry, typename Make>
void lay_out_and_sort(const MeshBuilder& mesh, const std::vector<Group>& groups, int axis, Table<Entry>& list,
                      Make make) {
  const Table<Point>& points = mesh.vertices.points();
  list.resize(mesh.triangles.size());
  std::vector<uint32_t> next(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) next[g] = groups[g].begin;
  for (uint32_t t = 0; t < mesh.triangles.size(); ++t)
    list[next[mesh.triangle_group[t]]++] = make(mesh.triangles[t], t);
  Table<Keyed> keys;
  Table<Entry> copy;
  for (const Group& group : groups)
    sort_range(list.data() + group.begin, group.count, axis, points, mesh.triangles, keys, copy);
}

}  // namespace

bool build_group_lists(const MeshBuilder& mesh, GroupTable& table) {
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
    const Table<Point>& points = mesh.vertices.points();
    lay_out_and_sort(mesh, table.groups, 0, table.x,
                     [&](const Triangle& t, uint32_t number) { return make_x_entry(points, t, number); });
    for (int axis = 1; axis < 3; ++axis) {
      lay_out_and_sort(mesh, table.groups, axis, axis == 1 ? table.y : table.z,
                       [&](const Triangle& t, uint32_t number) { return make_axis_entry(points, t, number, axis); });
    }
    for (Group& group : table.groups) recompute_group(table, group);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void release_split_lists(GroupTable& table) {
  Table<AxisEntry>().swap(table.y);
  Table<AxisEntry>().swap(table.z);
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
