// Building the indexed mesh of one record; see mesh.h.
#include "converter/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace converter {
namespace {

uint32_t bits_of(float value) {
  float normal = value + 0.0f;  // -0.0 and 0.0 are one colour
  uint32_t bits;
  std::memcpy(&bits, &normal, sizeof bits);
  return bits;
}

bool same_colour(const Colour& a, const Colour& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// The cross product (A - B) x (A - C) and its length in single precision,
// the precision of the corners: three corners on one line as the user wrote
// them ((0 0 0), (1 3 0), (0.1 0.3 0)) give a length of 0 there, where the
// rounding of 0.1 and 0.3 to floats leaves a sliver in double.
bool is_degenerate(const float* c) {
  const float ux = c[0] - c[3], uy = c[1] - c[4], uz = c[2] - c[5];
  const float vx = c[0] - c[6], vy = c[1] - c[7], vz = c[2] - c[8];
  // One product a statement: each is rounded to a float of its own.
  const float uy_vz = uy * vz, uz_vy = uz * vy, uz_vx = uz * vx, ux_vz = ux * vz, ux_vy = ux * vy, uy_vx = uy * vx;
  const float nx = uy_vz - uz_vy, ny = uz_vx - ux_vz, nz = ux_vy - uy_vx;
  const float nx2 = nx * nx, ny2 = ny * ny, nz2 = nz * nz;
  return std::sqrt(nx2 + ny2 + nz2) == 0.0f;
}

}  // namespace

const char* message_for(AddResult result) {
  switch (result) {
    case AddResult::NoMemoryForVertices:
      return "Insufficient memory for verticies.\n";
    case AddResult::NoMemoryForPalette:
      return "Insufficient memory to expand palette table.";
    case AddResult::NoMemoryForTriangles:
      return "Insufficient memory for new triangles.";
    default:
      return "";
  }
}

size_t MeshBuilder::ColourHash::operator()(const ColourKey& k) const {
  uint64_t h = k.r * 0x9E3779B97F4A7C15ull;
  h ^= (h >> 29) ^ (k.g * 0xC2B2AE3D27D4EB4Full);
  h ^= (h >> 31) ^ (k.b * 0x165667B19E3779F9ull);
  return static_cast<size_t>(h ^ (h >> 32));
}

uint32_t MeshBuilder::palette_number(const Colour& colour) {
  // Most meshes have one colour, and coloured ones come in runs.
  if (last_palette_ != UINT32_MAX && same_colour(palette[last_palette_], colour)) return last_palette_;
  ColourKey key{bits_of(colour.red), bits_of(colour.green), bits_of(colour.blue)};
  auto found = palette_lookup_.find(key);
  if (found != palette_lookup_.end()) return last_palette_ = found->second;
  uint32_t number = static_cast<uint32_t>(palette.size());
  palette.push_back(colour);
  palette_lookup_.emplace(key, number);
  return last_palette_ = number;
}

AddResult MeshBuilder::add_triangle(const float corners[9], const Colour& colour) {
  if (is_degenerate(corners)) return AddResult::Degenerate;
  // Meshes come as strips: most corners are corners of the triangle before,
  // whose vertex numbers are at hand without a look into the vertex table.
  Triangle triangle;
  bool known[3];
  for (int i = 0; i < 3; ++i) {
    const float* c = corners + 3 * i;
    known[i] = false;
    for (int j = 0; j < previous_count_ && !known[i]; ++j) {
      const float* p = previous_corners_ + 3 * j;
      if (c[0] == p[0] && c[1] == p[1] && c[2] == p[2]) {
        triangle.corner[i] = previous_.corner[j];
        known[i] = true;
      }
    }
    if (!known[i]) vertices.prefetch(c[0], c[1], c[2]);
  }
  try {
    for (int i = 0; i < 3; ++i)
      if (!known[i]) triangle.corner[i] = vertices.find_vertex(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
  } catch (const std::bad_alloc&) {
    return AddResult::NoMemoryForVertices;
  }
  std::copy(corners, corners + 9, previous_corners_);
  previous_ = triangle;
  previous_count_ = 3;
  uint32_t group;
  try {
    group = palette_number(colour);
  } catch (const std::bad_alloc&) {
    return AddResult::NoMemoryForPalette;
  }
  try {
    triangles.push_back(triangle);
    triangle_group.push_back(group);
  } catch (const std::bad_alloc&) {
    return AddResult::NoMemoryForTriangles;
  }
  for (int axis = 0; axis < 3; ++axis) {
    box.widen(axis, smallest_of(corners[axis], corners[3 + axis], corners[6 + axis]),
              largest_of(corners[axis], corners[3 + axis], corners[6 + axis]));
  }
  return AddResult::Added;
}

void MeshBuilder::end_input() {
  vertices.release_lookup();
  triangles.shrink_to_fit();
  triangle_group.shrink_to_fit();
  std::unordered_map<ColourKey, uint32_t, ColourHash>().swap(palette_lookup_);
}

}  // namespace converter
