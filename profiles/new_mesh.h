// A new mesh made of bands: the common start of both generations, the bands
// appended to the store and outlined as they are made, and the finishing that
// centres, colours, files and draws the shape.
#pragma once

#include <span>

#include "model/transform.h"

namespace views {
struct Workspace;
}

namespace profiles {

// The screen point of the scene origin while the generator runs: the middle
// of the single view window, without pan.
struct ViewCentre {
  int x, y;
};

enum class Generation { EXTRUSION, SWEEP };

class NewMesh {
 public:
  NewMesh(views::Workspace& m, ViewCentre centre) : m_(m), centre_(centre) {}

  // The common start: the next slot becomes the active shape with its first
  // colour, ready for bands. False, with "Maximun number of object : %i" and
  // nothing changed, when the shape table is full.
  bool start(Generation generation);

  // The bands between dots k and k + 1 of the two rings, k = 0 .. n - 2: two
  // triangles each, outlined at once in the drawing colour. Once the store
  // is full nothing more is added.
  void add_bands(std::span<const model::Point3> previous, std::span<const model::Point3> current);
  bool store_full() const { return store_full_; }

  // Finishes the shape: its last triangle, its values, its group, the
  // centring, its drawing and label; a shape cut by a full store says so.
  void finish();

 private:
  void append(const model::Point3& a, const model::Point3& b, const model::Point3& c);
  void outline(const model::Point3& a, const model::Point3& b, const model::Point3& c);

  views::Workspace& m_;
  ViewCentre centre_;
  int slot_ = 0;
  bool store_full_ = false;
};

// Above the fast-draw threshold the cache half of the store holds shapes, so
// the fast drawing is switched off ("Fastdraw mode disable").
void apply_fast_draw_rule(views::Workspace& m);

}  // namespace profiles
