// vexa-datagen OUTPUT_FOLDER [PRODUCT ...]: makes the resource files of data/
// from our own tables and drawings and from Debian package files. With no
// product named it makes every file of data/; the documentation page
// (screen_doc, for docs/) is made only when named. The output depends only on
// the sources, so a second run reproduces the committed files byte for byte.
// Guards: every product name is checked before anything is written.
#include <cstdio>
#include <cstring>

#include "datagen/products.h"

namespace {

const datagen::Product* find_product(const char* name) {
  for (const datagen::Product& product : datagen::PRODUCTS)
    if (std::strcmp(name, product.name) == 0) return &product;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vexa-datagen OUTPUT_FOLDER [PRODUCT ...]\nproducts:");
    for (const datagen::Product& product : datagen::PRODUCTS) std::fprintf(stderr, " %s", product.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i)
    if (!find_product(argv[i])) {
      std::fprintf(stderr, "vexa-datagen: unknown product %s\n", argv[i]);
      return 2;
    }
  datagen::Output out(argv[1]);
  out.make_folder("");
  for (const datagen::Product& product : datagen::PRODUCTS) {
    bool wanted = argc == 2 && product.in_data;
    for (int i = 2; i < argc; ++i) wanted = wanted || find_product(argv[i]) == &product;
    if (wanted) product.make(out);
  }
  return 0;
}
