// Example files for the working folder: triangle meshes in TXT/, profiles in
// PRO/, extra shapes (".sha" with their ".sdf" POV text) at the root, and the
// folders the default paths name.
#pragma once

#include <span>
#include <string>

#include "datagen/mesh.h"
#include "datagen/output.h"

namespace datagen {

struct ExtraShape {
  const char* name;  // base name: name.sha and name.sdf
  const char* what;
  Mesh (*mesh)();
  const char* sdf;  // POV-Ray 1.0 text that opens an object the writer closes
};

std::span<const ExtraShape> extra_shapes();

void make_examples(const Output& out);

}  // namespace datagen
