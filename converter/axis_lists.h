// The groups of a record and their three lists of triangles, one per axis,
// kept sorted by the triangles' centroids on that axis.
//
// The old program kept each list as a circular linked list of nodes. Here a
// group's lists are one range [begin, begin + count) in each of three flat
// arrays: splitting a group keeps the left part in place and the right part
// in the rest of the range (a stable partition keeps all three lists
// sorted), so the lists, their orders and the splits are the same, without a
// node per triangle and without chasing pointers.
#pragma once

#include <cstdint>
#include <vector>

#include "converter/geometry.h"
#include "converter/mesh.h"

namespace converter {

// An entry of the X list, carrying the triangle's smallest and largest corner
// coordinate on every axis: boxes are recomputed from the X list alone.
struct XEntry {
  uint32_t triangle;
  Point lo, hi;
};

// An entry of the Y or Z list: the triangle's extremes on that list's axis.
struct AxisEntry {
  uint32_t triangle;
  float lo, hi;
};

struct Group {
  uint32_t begin = 0;
  uint32_t count = 0;
  Box box;
  double area = 0.0;
  uint32_t palette = 0;
  bool final = false;
};

struct GroupTable {
  // In creation order. The old program put every new group at the front of
  // its group list, so list order is this order reversed: newest first.
  std::vector<Group> groups;
  Table<XEntry> x;
  Table<AxisEntry> y, z;
};

// Files every triangle in its colour's group and sorts each group's three
// lists in ascending order of the centroid coordinate on the list's axis,
// (a + b + c) * (1/3) in double. The old program left the order of equal
// centroids open; this sort is stable, so equal centroids keep input order.
// Then computes every group's box, area and count. False when memory runs
// out.
bool build_group_lists(const MeshBuilder& mesh, GroupTable& table);

// Drops the Y and Z lists, which serve the optimiser only: the writer walks
// the X lists.
void release_split_lists(GroupTable& table);

// The box and area of a group from its X list, corners met in list order.
void recompute_group(const GroupTable& table, Group& group);

}  // namespace converter
