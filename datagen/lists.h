// The word lists the modeller reads: "vexa.cfg" (the six default paths),
// "vexa.col" (colour names and values) and "vexa.tex" (texture identifiers
// with the library that declares them).
#pragma once

#include <string>
#include <vector>

#include "datagen/output.h"

namespace datagen {

constexpr int LIST_CAPACITY = 300;  // entries of the program's choice list
constexpr int LIST_WORD = 19;       // characters of a word in an entry

struct ColourEntry {
  std::string name;
  double red, green, blue;
};

struct TextureEntry {
  std::string name;
  int library;  // 0 textures.inc, 1 stones.inc
};

// Colours declared in POV-Ray's colors.inc, in file order.
std::vector<ColourEntry> read_colours(const std::string& path);
// Textures (and the pigments, which serve as textures too) declared in an
// include file, in file order.
std::vector<TextureEntry> read_textures(const std::string& path, int library);

// The lines of vexa.tex in order: textures.inc (library 0), then stones1.inc
// and stones2.inc (library 1, included by stones.inc). The n-th entry's
// preview is "IMG/KOVA" + n + ".img".
std::vector<TextureEntry> texture_list();

void make_lists(const Output& out);

}  // namespace datagen
