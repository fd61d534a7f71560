// Console output; see console.h.
#include "converter/console.h"

#include <cstdarg>
#include <vector>

namespace converter {

// Writes formatted text to the stream or appends it to the captured string; Discard returns before
// any formatting.
void Console::print(const char* format, ...) {
  if (mode_ == Mode::Discard) return;
  va_list args;
  va_start(args, format);
  if (mode_ == Mode::Stream) {
    std::vfprintf(stream_, format, args);
  } else {
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    char small[256];
    int length = std::vsnprintf(small, sizeof small, format, args);
    // 255 characters fit beside the terminator, 256 need the second pass; a negative length
    // appends nothing.
    if (length >= 0 && static_cast<size_t>(length) < sizeof small) {
      captured_.append(small, static_cast<size_t>(length));
    } else if (length > 0) {
      std::vector<char> large(static_cast<size_t>(length) + 1);
      std::vsnprintf(large.data(), large.size(), format, again);
      captured_.append(large.data(), static_cast<size_t>(length));
    }
    va_end(again);
  }
  va_end(args);
}

}  // namespace converter
