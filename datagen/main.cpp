// vexa-datagen OUTPUT_FOLDER [PRODUCT[=N,N...] ...]: makes the resource files
// of data/ from our own tables and drawings and from Debian package files.
// With no product named it makes every file of data/ but the texture
// previews; those (rendered by POV-Ray) and the documentation page
// (screen_doc, for docs/) are made only when named, the previews all of them
// ("previews") or the numbered ones ("previews=1,5,9"). The output depends
// only on the sources, so a second run reproduces the committed files byte
// for byte; the previews only as closely as POV-Ray renders alike.
// Guards: every product name and number list is checked before anything is
// written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "datagen/products.h"

namespace {

struct Request {
  const datagen::Product* product = nullptr;
  bool some = false;  // only the numbered files
  std::vector<int> numbers;
};

const datagen::Product* find_product(const std::string& name) {
  for (const datagen::Product& product : datagen::PRODUCTS)
    if (name == product.name) return &product;
  return nullptr;
}

// "name" or "name=N,N...", with N from 1 to the product's number of files;
// false when it is neither or names no product of numbered files.
bool parse_request(const std::string& argument, Request& request) {
  std::size_t equals = argument.find('=');
  request.product = find_product(argument.substr(0, equals));
  if (!request.product) return false;
  if (equals == std::string::npos) return true;
  if (!request.product->make_some) return false;
  request.some = true;
  std::string list = argument.substr(equals + 1);
  for (std::size_t at = 0; at <= list.size();) {
    std::size_t comma = std::min(list.find(',', at), list.size());
    std::string number = list.substr(at, comma - at);
    if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos ||
        std::atoi(number.c_str()) < 1)
      return false;
    if (std::atoi(number.c_str()) > request.product->file_count()) return false;
    request.numbers.push_back(std::atoi(number.c_str()));
    at = comma + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vexa-datagen OUTPUT_FOLDER [PRODUCT[=N,N...] ...]\nproducts:");
    for (const datagen::Product& product : datagen::PRODUCTS)
      std::fprintf(stderr, " %s%s", product.name, product.make_some ? "[=N,N...]" : "");
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::vector<Request> requests;
  for (int i = 2; i < argc; ++i) {
    Request request;
    if (!parse_request(argv[i], request)) {
      std::fprintf(stderr, "vexa-datagen: unknown product or file number: %s\n", argv[i]);
      return 2;
    }
    requests.push_back(request);
  }
  datagen::Output out(argv[1]);
  out.make_folder("");
  for (const datagen::Product& product : datagen::PRODUCTS) {
    if (requests.empty() && product.in_full_run) product.make(out);
    for (const Request& request : requests)
      if (request.product == &product) {
        if (request.some)
          product.make_some(out, request.numbers);
        else
          product.make(out);
      }
  }
  return 0;
}
