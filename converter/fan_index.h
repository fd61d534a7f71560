// The corner normals around a vertex of very many faces (the apex of a fine
// cone, the centre of a fan) whose faces do not all go together.
//
// Summing each corner's faces one by one costs the square of their number
// there: 200 000 faces at one vertex took minutes. A FanIndex keeps the
// vertex's face normals in a tree of boxes of directions, each node with the
// sum of its faces. A corner takes whole nodes that lie surely within the
// smoothing angle of its face, skips those surely beyond it, and tests faces
// one by one only where the angle cuts through a node: the faces it sums are
// exactly those the pairwise test picks.
//
// The sum so found adds the same normals as the old program's sum, in another
// order, so it may differ from it in the last bits. All that reaches the POV
// file is the normal's "%.3f" text, so the result is used only when that text
// is proven to be the same: both sums lie within a known bound of the exact
// sum of the same normals, and every vector within the bound of the result
// must print alike (same sign, same rounding of every component). Otherwise
// the corner is summed face by face in use order, as the old program did.
#pragma once

#include <cstdint>
#include <vector>

#include "converter/normals.h"

namespace converter {

// Whether every vector within `bound` of `normal` in each component prints
// as `normal` does with "%.3f": no sign change and no rounding point
// (k + 0.5) / 1000 within the bound of any component.
bool text_holds_within(const Vector& normal, double bound);

class FanIndex {
 public:
  // `test` must have a cosine band (0 < threshold < 180). Throws
  // std::bad_alloc.
  FanIndex(const SmoothingIndex& index, uint32_t vertex, const AngleTest& test);

  // The unit normal of the corner of triangle t at the vertex: the one
  // SmoothingIndex::corner_normal gives, or a vector of the same "%.3f" text.
  Vector corner_normal(uint32_t t) const;

 private:
  struct Node {
    Vector lo, hi;     // box of the normals below the node
    Vector sum;        // their sum, added up the tree
    Vector magnitude;  // the sum of their absolute values, per component
    uint32_t begin, count;
    uint32_t second_child;  // the first child follows the node; 0 for a leaf
  };
  struct Found {
    Vector sum{0.0, 0.0, 0.0};
    Vector magnitude{0.0, 0.0, 0.0};
    uint64_t faces = 0;  // normals summed, the zero ones included
    uint64_t terms = 0;  // node sums and single normals added by the query
  };

  uint32_t build(uint32_t begin, uint32_t count, int& height);
  Found find(const Vector& own, double own_length) const;
  bool text_is_certain(const Found& found, const Vector& normal) const;

  const SmoothingIndex& index_;
  uint32_t vertex_;
  const AngleTest& test_;
  std::vector<Vector> normals_;  // the vertex's non-zero face normals, in tree order
  std::vector<Node> nodes_;
  uint32_t zero_faces_ = 0;    // faces of zero normal: below the angle of every face
  Vector zero_face_normal_{};  // the normal of their corners: the sum of all faces
  int height_ = 0;             // the most additions on the way from a normal to the root's sum
};

}  // namespace converter
