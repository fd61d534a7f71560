// One side-file record turned from a triangle soup into an indexed mesh:
// merged vertices, degenerate triangles dropped, each triangle filed in the
// group of its colour, and the box of the whole mesh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "converter/geometry.h"
#include "converter/table.h"
#include "converter/vertex_index.h"

namespace converter {

struct Colour {
  float red, green, blue;
};

enum class AddResult {
  Added,
  Degenerate,  // dropped: its corners span no area
  NoMemoryForVertices,
  NoMemoryForPalette,
  NoMemoryForTriangles,
};

// The failure message the program prints for a result other than Added or
// Degenerate.
const char* message_for(AddResult result);

class MeshBuilder {
 public:
  // Corners A, B, C as x, y, z each. Drops the triangle when the cross
  // product (A - B) x (A - C), computed in single precision like the
  // corners, has length exactly 0.
  AddResult add_triangle(const float corners[9], const Colour& colour);

  VertexIndex vertices;
  Table<Triangle> triangles;
  // Per triangle, its colour's palette number, which is also the number of
  // its group: each colour's group is created with the colour, so palette
  // order is group creation order.
  Table<uint32_t> triangle_group;
  std::vector<Colour> palette;
  // The box of the corners as given; starts as the empty box.
  Box box;

  uint32_t triangle_count() const { return static_cast<uint32_t>(triangles.size()); }

  // Once every triangle is in: drops the vertex lookup and gives the tables
  // memory of their own size, before the indexes claim theirs.
  void end_input();

 private:
  uint32_t palette_number(const Colour& colour);

  struct ColourKey {
    uint32_t r, g, b;
    bool operator==(const ColourKey&) const = default;
  };
  struct ColourHash {
    size_t operator()(const ColourKey& k) const;
  };
  std::unordered_map<ColourKey, uint32_t, ColourHash> palette_lookup_;
  // The corners and vertex numbers of the triangle added last.
  float previous_corners_[9] = {};
  Triangle previous_{};
  int previous_count_ = 0;
  uint32_t last_palette_ = UINT32_MAX;
};

}  // namespace converter
