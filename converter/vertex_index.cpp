// Exact vertex merging; see vertex_index.h.
#include "converter/vertex_index.h"

#include <cstring>

namespace converter {
namespace {

constexpr size_t FIRST_SLOT_COUNT = 1024;

uint32_t bits_of(float value) {
  // Adding +0.0 turns -0.0 into +0.0, so equal floats hash alike.
  float normal = value + 0.0f;
  uint32_t bits;
  std::memcpy(&bits, &normal, sizeof bits);
  return bits;
}

uint64_t hash_point(float x, float y, float z) {
  uint64_t h = bits_of(x) * 0x9E3779B97F4A7C15ull;
  h ^= (h >> 29) ^ (bits_of(y) * 0xC2B2AE3D27D4EB4Full);
  h ^= (h >> 31) ^ (bits_of(z) * 0x165667B19E3779F9ull);
  h ^= h >> 32;
  return h * 0xD6E8FEB86659FD93ull;
}

}  // namespace

void VertexIndex::grow() {
  size_t size = slots_.empty() ? FIRST_SLOT_COUNT : slots_.size() * 2;
  std::vector<uint32_t> slots(size, 0);
  uint64_t mask = size - 1;
  for (uint32_t i = 0; i < points_.size(); ++i) {
    const Point& p = points_[i];
    uint64_t slot = (hash_point(p[0], p[1], p[2]) >> 20) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = i + 1;
  }
  slots_.swap(slots);
  mask_ = mask;
}

uint32_t VertexIndex::find_vertex(float x, float y, float z) {
  if ((points_.size() + 1) * 2 > slots_.size()) grow();
  uint64_t slot = (hash_point(x, y, z) >> 20) & mask_;
  for (;;) {
    uint32_t entry = slots_[slot];
    if (entry == 0) break;
    const Point& p = points_[entry - 1];
    if (p[0] == x && p[1] == y && p[2] == z) return entry - 1;
    slot = (slot + 1) & mask_;
  }
  uint32_t number = static_cast<uint32_t>(points_.size());
  points_.push_back(Point{x, y, z});
  slots_[slot] = number + 1;
  return number;
}

void VertexIndex::release_lookup() {
  std::vector<uint32_t>().swap(slots_);
  mask_ = 0;
}

}  // namespace converter
