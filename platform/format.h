// printf-style formatting into a std::string, for the program's own format
// strings ("%f", "%i", "%s" as it always used them).
#pragma once

#include <cstdarg>
#include <string>

namespace platform {

std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* format, std::va_list args);

}  // namespace platform
