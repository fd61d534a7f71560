// vexa-datagen OUTPUT_FOLDER [PRODUCT ...]: makes the resource files of data/
// from our own tables and drawings and from Debian package files. With no
// product named it makes every file of data/; the documentation page
// (screen_doc, for docs/) is made only when named. The output depends only on the sources, so
// a second run reproduces the committed files byte for byte.
#include <cstdio>
#include <cstring>
#include <string>

#include "datagen/products.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vexa-datagen OUTPUT_FOLDER [PRODUCT ...]\nproducts:");
    for (const datagen::Product& product : datagen::PRODUCTS) std::fprintf(stderr, " %s", product.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  datagen::Output out(argv[1]);
  out.make_folder("");
  for (const datagen::Product& product : datagen::PRODUCTS) {
    bool wanted = argc == 2 && product.in_data;
    for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], product.name) == 0;
    if (wanted) product.make(out);
  }
  for (int i = 2; i < argc; ++i) {
    bool known = false;
    for (const datagen::Product& product : datagen::PRODUCTS) known = known || std::strcmp(argv[i], product.name) == 0;
    if (!known) {
      std::fprintf(stderr, "vexa-datagen: unknown product %s\n", argv[i]);
      return 2;
    }
  }
  return 0;
}
