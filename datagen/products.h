// The list of everything datagen makes, in the order a full run makes it.
#pragma once

#include <span>
#include <vector>

#include "datagen/output.h"

namespace datagen {

struct Product {
  const char* name;
  void (*make)(const Output& out);
  const char* what;
  // Made by a run that names no product. The others are made only when
  // named: the documentation, and the previews, which take POV-Ray a while.
  bool in_full_run = true;
  // For a product of numbered files (1 to file_count()): makes only the files
  // of these numbers (named as "product=1,5,9").
  void (*make_some)(const Output& out, const std::vector<int>& numbers) = nullptr;
  int (*file_count)() = nullptr;
};

extern const std::span<const Product> PRODUCTS;

}  // namespace datagen
