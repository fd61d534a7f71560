// The list of everything datagen makes, in the order a full run makes it.
#pragma once

#include <span>

#include "datagen/output.h"

namespace datagen {

struct Product {
  const char* name;
  void (*make)(const Output& out);
  const char* what;
  // Made into data/ by a full run; the others (documentation) only when named.
  bool in_data = true;
};

extern const std::span<const Product> PRODUCTS;

}  // namespace datagen
