// The built-in catalogue of primitives: for each command code the mesh file
// beside the program, the label that names the shape, its kind and the note
// shown after creating it.
#pragma once

#include <cstdint>
#include <span>

namespace model {

struct CatalogueEntry {
  int code;
  const char* mesh_file;
  const char* label;
  uint16_t kind;
  const char* message;  // shown after creation, or null
  int pause_ms;
};

std::span<const CatalogueEntry> catalogue();
// The row of a command code, or null.
const CatalogueEntry* find_catalogue_entry(int code);

}  // namespace model
