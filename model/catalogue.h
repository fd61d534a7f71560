// The built-in catalogue of primitives: for each command code the mesh file
// beside the program, the label that names the shape, its kind and the note
// shown after creating it.
#pragma once

#include <cstdint>
#include <span>

namespace shell {
struct Modeller;
}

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

// Creates the catalogue shape of the code with the left button (1); other
// codes and buttons do nothing, and so does a second camera or look-at.
void create_primitive(shell::Modeller& m, int code, int button);

}  // namespace model
