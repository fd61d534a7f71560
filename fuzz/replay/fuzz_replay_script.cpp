// The replay script reader over arbitrary text: every line is parsed or
// refused with a message naming it, never read past or left half-parsed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/replay/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::replay::Script script;
  auto error = platform::replay::parse_script(std::string_view(reinterpret_cast<const char*>(data), size), script);
  if (error && error->empty()) std::abort();  // a refusal always says why
  return 0;
}
