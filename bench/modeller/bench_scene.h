// The scene the modeller's benchmark measures: catalogue shapes, triangle
// meshes and group instances made with the program's own commands, spread
// over the view, until the triangle store holds as many triangles as asked.
#pragma once

#include "tests/support/fake_backend.h"

namespace shell {
struct Modeller;
}

namespace bench {

// A shape to make, and where to put it (bench_scene.cpp).
struct Recipe;
struct Placement;

// Grows the scene in steps: the first step makes two groups of a few shapes
// each near the origin, a camera, its look-at and a light; every step then
// adds shapes of the master group (catalogue shapes and meshes from TXT\) in
// a grid over the view area, with instances of the two groups among them,
// until the store holds the triangles asked for (or as close below as the
// shapes allow). Runs on a modeller after start-up, in a folder holding the
// data files; the choosers of a file and of a group are answered through
// `input`.
class SceneBuilder {
 public:
  SceneBuilder(shell::Modeller& m, tests::FakeBackend& input) : m_(m), input_(input) {}
  // False, with a message on standard error, when a command made no shape.
  bool grow_to(unsigned triangles);

 private:
  bool start();
  bool make(const Recipe& r);
  bool make_placed(const Recipe& r, const Placement& p);

  shell::Modeller& m_;
  tests::FakeBackend& input_;
  bool started_ = false;
  int next_recipe_ = 0, placed_ = 0;
};

// The triangles one drawing of the scene in the current group visits: the
// group's shapes, and for each group instance its marker and its group's
// members.
unsigned triangles_drawn(const shell::Modeller& m);

struct SceneCount {
  int catalogue = 0, meshes = 0, instances = 0, grouped = 0;
};
SceneCount count_shapes(const shell::Modeller& m);

}  // namespace bench
