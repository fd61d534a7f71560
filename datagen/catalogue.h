// The catalogue meshes "vexa_obj.NNN" that the primitive icons load.
#pragma once

#include <span>

#include "datagen/mesh.h"
#include "datagen/output.h"

namespace datagen {

struct CatalogueMesh {
  const char* file;  // "vexa_obj.001"
  const char* what;  // for data/README.md and the tests
  Mesh (*make)();
  bool closed;  // a solid whose triangles all face outwards
};

std::span<const CatalogueMesh> catalogue();

// Writes every catalogue mesh.
void make_catalogue(const Output& out);

}  // namespace datagen
