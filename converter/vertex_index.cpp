// Exact vertex merging; see vertex_index.h.
#include "converter/vertex_index.h"

#include <cstring>

namespace converter {
namespace {

// Numbers distinct points in the order they arrive: the coordinates hash to a slot, linear probing
// finds the equal point or a free slot, and a new point goes into both points_ and slots_. grow()
// can rebuild the slots from points_ alone. Slot counts stay powers of two, so masking with size -
// 1 replaces a modulo.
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
  Table<Slot> slots(size, Slot{0, 0, 0, 0});
  uint64_t mask = size - 1;
  // These points already have their numbers, so reinsertion compares nothing and only looks for a
  // free slot.
  for (uint32_t i = 0; i < points_.size(); ++i) {
    const Point& p = points_[i];
    uint64_t slot = (hash_point(p[0], p[1], p[2]) >> 20) & mask;
    while (slots[slot].number_plus_one != 0) slot = (slot + 1) & mask;
    slots[slot] = Slot{p[0], p[1], p[2], i + 1};
  }
  slots_.swap(slots);
  mask_ = mask;
}

void VertexIndex::prefetch(float x, float y, float z) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[(hash_point(x, y, z) >> 20) & mask_]);
}

uint32_t VertexIndex::find_vertex(float x, float y, float z) {
  // Growing first keeps a free slot in reach, which ends the probe loop: with 512 points stored,
  // the next lookup doubles 1024 slots to 2048.
  if ((points_.size() + 1) * 2 > slots_.size()) grow();
  uint64_t slot = (hash_point(x, y, z) >> 20) & mask_;
  for (;;) {
    const Slot& s = slots_[slot];
    if (s.number_plus_one == 0) break;
    if (s.x == x && s.y == y && s.z == z) return s.number_plus_one - 1;
    slot = (slot + 1) & mask_;
  }
  uint32_t number = static_cast<uint32_t>(points_.size());
  points_.push_back(Point{x, y, z});
  slots_[slot] = Slot{x, y, z, number + 1};
  return number;
}

void VertexIndex::release_lookup() {
  Table<Slot>().swap(slots_);
  mask_ = 0;
  points_.shrink_to_fit();
}

}  // namespace converter
