// printf-style formatting into a std::string of any length.
#include "platform/format.h"

#include <cstdio>

namespace platform {

// Formats into a stack buffer, then again into a string of the reported length if that was too
// small.
std::string vformat(const char* format, std::va_list args) {
  // A pass uses up its list, so the first one reads a copy.
  std::va_list copy;
  va_copy(copy, args);
  char small[256];
  const int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) return {};
  // The length leaves out the NUL: 255 characters fit, 256 do not.
  if (static_cast<std::size_t>(length) < sizeof small) return std::string(small, static_cast<std::size_t>(length));
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  // Drops the byte that held the NUL.
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  return text;
}

}  // namespace platform
