// printf into a growing string: the conversions are the program's own, the
// buffer is ours and never too small.
#include "pov/pov_text.h"

#include <cstdarg>
#include <cstdio>

namespace pov {

void PovText::add(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    text_.append(small, static_cast<std::size_t>(n));
  } else {
    const std::size_t at = text_.size();
    text_.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text_.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    text_.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

}  // namespace pov
