// The bounding hierarchy optimiser; see optimiser.h.
//
// Exactness: the costs are evaluated with the formulas in their written
// order, a later split position replaces the kept one only when strictly
// cheaper, and the axes are tried in the order 0, 1, 2 with strict
// improvement, so the splits are those of the old program's algorithm.
#include "converter/optimiser.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace converter {
namespace {

void other_axes(int axis, int& first, int& second) {
  first = axis == 0 ? 1 : 0;
  second = axis == 2 ? 1 : 2;
}

double split_cost(uint32_t n, uint32_t e, double right_area, double left_area, double group_area, double mesh_area,
                  double cost) {
  double right = static_cast<double>(n - e);
  double left = static_cast<double>(e);
  double all = static_cast<double>(n);
  return right * right_area / mesh_area - all * group_area / mesh_area + left * left_area / mesh_area + cost + 1.0;
}

template <typename Entry>
void stable_partition(Entry* entries, uint32_t count, const Table<uint8_t>& side, Table<Entry>& spill) {
  spill.clear();
  uint32_t kept = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (side[entries[i].triangle] == 0) {
      entries[kept++] = entries[i];
    } else {
      spill.push_back(entries[i]);
    }
  }
  for (const Entry& e : spill) entries[kept++] = e;
}

}  // namespace

CostModel start_costs(const Box& mesh_box, uint32_t triangle_count, const std::vector<Group>& groups) {
  CostModel costs;
  costs.base = static_cast<double>(triangle_count) + 1.0;
  if (groups.empty()) {
    costs.mesh_area = 0.0;
    costs.cost = 1.0;
    return costs;
  }
  costs.mesh_area = box_area(mesh_box);
  // Kept triangles span an area, so their box has a surface; should it have
  // none, no group is weighed against it and no split is ever better.
  if (!(costs.mesh_area > 0.0) || !std::isfinite(costs.mesh_area)) {
    costs.cost = static_cast<double>(groups.size());
    return costs;
  }
  double sum = 0.0;
  // The old list order: newest group first.
  for (size_t i = groups.size(); i-- > 0;)
    sum += static_cast<double>(groups[i].count) * groups[i].area / costs.mesh_area;
  costs.cost = static_cast<double>(groups.size()) + sum;
  return costs;
}

namespace {

// evaluate_split along one axis list; `reach` gives an entry's smallest and
// largest corner coordinate on that axis.
template <typename Entry, typename Reach>
SplitChoice evaluate_along(const Entry* list, const Group& group, int axis, double mesh_area, double cost,
                           Reach reach) {
  SplitChoice choice;
  const uint32_t n = group.count;
  int first, second;
  other_axes(axis, first, second);
  const double d1 = group.box.extent(first);
  const double d2 = group.box.extent(second);
  const double low = group.box.lo[axis];
  const double high = group.box.hi[axis];

  // Estimate: the left part reaches as far as the e-th triangle does, the
  // right part starts where triangle e + 1 starts. The costs of a block of
  // positions are computed first and compared after, so that the divisions
  // of one block run side by side.
  constexpr uint32_t BLOCK = 256;
  double costs[BLOCK];
  const double all = static_cast<double>(n);
  const double whole_part = all * group.area / mesh_area;
  double best = 0.0;
  uint32_t best_e = 0;
  for (uint32_t first = 1; first < n; first += BLOCK) {
    const uint32_t count = std::min(BLOCK, n - first);
    const Entry* at = list + first;  // at[i] is the first entry of the right part
    const Entry* before = at - 1;
    const double left_first = static_cast<double>(first);
    for (uint32_t i = 0; i < count; ++i) {
      const double left = left_first + static_cast<double>(i);
      const double right = all - left;
      const double left_extent = static_cast<double>(reach.hi(before[i])) - low;
      const double right_extent = high - static_cast<double>(reach.lo(at[i]));
      costs[i] = right * box_area(right_extent, d1, d2) / mesh_area - whole_part +
                 left * box_area(left_extent, d1, d2) / mesh_area + cost + 1.0;
    }
    for (uint32_t i = 0; i < count; ++i) {
      if (best_e == 0 || costs[i] < best) {
        best = costs[i];
        best_e = first + i;
      }
    }
  }

  // The kept position again, with the true reach of both parts.
  float left_high = reach.hi(list[0]);
  for (uint32_t i = 1; i < best_e; ++i) {
    float h = reach.hi(list[i]);
    if (h > left_high) left_high = h;
  }
  float right_low = reach.lo(list[best_e]);
  for (uint32_t i = best_e + 1; i < n; ++i) {
    float l = reach.lo(list[i]);
    if (l < right_low) right_low = l;
  }
  double left_extent = static_cast<double>(left_high) - low;
  double right_extent = high - static_cast<double>(right_low);
  choice.cost =
      split_cost(n, best_e, box_area(right_extent, d1, d2), box_area(left_extent, d1, d2), group.area, mesh_area, cost);
  choice.left_count = best_e;
  return choice;
}

struct XReach {
  float lo(const XEntry& e) const { return e.lo[0]; }
  float hi(const XEntry& e) const { return e.hi[0]; }
};
struct AxisReach {
  float lo(const AxisEntry& e) const { return e.lo; }
  float hi(const AxisEntry& e) const { return e.hi; }
};

}  // namespace

SplitChoice evaluate_split(const GroupTable& table, const Group& group, int axis, double mesh_area, double cost) {
  if (group.count < 2 || !(mesh_area > 0.0) || !std::isfinite(mesh_area)) return SplitChoice{};
  const uint32_t b = group.begin;
  switch (axis) {
    case 0:
      return evaluate_along(table.x.data() + b, group, axis, mesh_area, cost, XReach{});
    case 1:
      return evaluate_along(table.y.data() + b, group, axis, mesh_area, cost, AxisReach{});
    default:
      return evaluate_along(table.z.data() + b, group, axis, mesh_area, cost, AxisReach{});
  }
}

bool split_group(GroupTable& table, uint32_t index, int axis, uint32_t left_count, CostModel& costs,
                 SplitScratch& scratch) {
  Table<uint8_t>& side = scratch.side;
  try {
    Group old_group = table.groups[index];
    const uint32_t b = old_group.begin;
    const uint32_t n = old_group.count;
    for (uint32_t i = 0; i < n; ++i) {
      uint32_t t = axis == 0 ? table.x[b + i].triangle : axis == 1 ? table.y[b + i].triangle : table.z[b + i].triangle;
      side[t] = i < left_count ? 0 : 1;
    }
    if (axis != 0) stable_partition(table.x.data() + b, n, side, scratch.x_spill);
    if (axis != 1) stable_partition(table.y.data() + b, n, side, scratch.axis_spill);
    if (axis != 2) stable_partition(table.z.data() + b, n, side, scratch.axis_spill);

    Group right;
    right.begin = b + left_count;
    right.count = n - left_count;
    right.palette = old_group.palette;
    recompute_group(table, right);
    table.groups.push_back(right);

    Group& left = table.groups[index];
    left.count = left_count;
    recompute_group(table, left);

    const double a = costs.mesh_area;
    costs.cost = costs.cost + right.area * static_cast<double>(right.count) / a +
                 left.area * static_cast<double>(left.count) / a - old_group.area * static_cast<double>(n) / a + 1.0;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool optimise_groups(GroupTable& table, uint32_t triangle_count, CostModel& costs, Console& console) {
  console.print("Optimizing (index = 1.00)\r");
  SplitScratch scratch;
  try {
    scratch.side.assign(triangle_count, 0);
  } catch (const std::bad_alloc&) {
    console.print("Insufficient memory to split group.");
    return false;
  }
  bool split_any = true;
  while (split_any) {
    split_any = false;
    // Groups made during a pass are at the front of the old list, before
    // this pass's position: they are first seen in the next pass.
    for (size_t index = table.groups.size(); index-- > 0;) {
      if (table.groups[index].final) continue;
      double best = costs.cost;
      int best_axis = -1;
      uint32_t best_left = 0;
      for (int axis = 0; axis < 3; ++axis) {
        SplitChoice choice = evaluate_split(table, table.groups[index], axis, costs.mesh_area, costs.cost);
        if (choice.cost < best) {
          best = choice.cost;
          best_axis = axis;
          best_left = choice.left_count;
        }
      }
      if (best_axis < 0) {
        table.groups[index].final = true;
        continue;
      }
      if (!split_group(table, static_cast<uint32_t>(index), best_axis, best_left, costs, scratch)) {
        console.print("Insufficient memory to split group.");
        return false;
      }
      // Base over the cost after the split, so the last of these lines shows
      // the index the statistics report.
      console.print("Optimizing (index = %.2f)   \r", costs.base / costs.cost);
      split_any = true;
    }
  }
  return true;
}

}  // namespace converter
