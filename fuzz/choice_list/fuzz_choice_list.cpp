// "vexa.col" and "vexa.tex" over arbitrary bytes: at most 300 entries, each
// word within its room and NUL-terminated.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/dosfs.h"
#include "ui/choice_file.h"
#include "ui/choice_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ui::ChoiceList list;
  platform::File file = platform::open_memory_text(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  int count = ui::read_choice_lines(list, file.get());
  if (count < 0 || count > ui::CHOICE_LIST_CAPACITY) std::abort();
  for (int i = 0; i < count; ++i)
    if (std::memchr(list.text(i), '\0', 20) == nullptr) std::abort();
  return 0;
}
