// The icon table reader over arbitrary text: every line malformed, too long,
// too short or binary must end in its message, never past a record.
#include "fuzz/modeller/reader_harness.h"
#include "platform/dosfs.h"
#include "ui/buttons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  platform::File file = platform::open_memory_text(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  h.run([&](shell::Modeller& m) { ui::read_icon_table(m, file.get()); });
  return 0;
}
