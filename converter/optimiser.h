// The bounding hierarchy optimiser: splits groups again and again while a
// split lowers the estimated ray-tracing cost, which weighs each group's box
// surface against the surface of the whole mesh's box.
//
// All costs are double. A is the surface of the mesh box, C the running cost
// estimate: number of groups + the sum of count * area / A over the groups.
#pragma once

#include <cstdint>
#include <vector>

#include "converter/axis_lists.h"
#include "converter/console.h"

namespace converter {

constexpr double NO_SPLIT_COST = 1.0e37;

struct CostModel {
  double mesh_area = 0.0;  // A
  double base = 1.0;       // triangle count + 1.0
  double cost = 0.0;       // C
};

struct SplitChoice {
  double cost = NO_SPLIT_COST;
  uint32_t left_count = 0;  // the right part starts at this position of the axis list
};

// A, Base and C of a record. A record without triangles has nothing to split
// and nothing to trace beyond its outer box: its A is 0 and its C is 1, so
// its index is Base / C = 1.00 instead of a division by zero. A mesh box
// without surface (which kept triangles cannot give) counts the groups only.
CostModel start_costs(const Box& mesh_box, uint32_t triangle_count, const std::vector<Group>& groups);

// The cheapest split of `group` along `axis`, or NO_SPLIT_COST when it has
// fewer than two triangles (or the mesh box has no surface to compare with).
SplitChoice evaluate_split(const GroupTable& table, const Group& group, int axis, double mesh_area, double cost);

// Memory a split works in, claimed once for all splits of a record.
struct SplitScratch {
  Table<uint8_t> side;  // per triangle: 0 left, 1 right part
  Table<XEntry> x_spill;
  Table<AxisEntry> axis_spill;
};

// Splits group `index` along `axis` after its first `left_count` triangles of
// that axis's list; the right part becomes a new group, and C is updated.
// False when memory runs out.
bool split_group(GroupTable& table, uint32_t index, int axis, uint32_t left_count, CostModel& costs,
                 SplitScratch& scratch);

// Runs passes over the groups until a pass splits nothing, printing the
// optimising index lines. False when memory runs out ("Insufficient memory to
// split group." has then been printed).
bool optimise_groups(GroupTable& table, uint32_t triangle_count, CostModel& costs, Console& console);

}  // namespace converter
