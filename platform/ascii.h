// Comparing names as DOS and the BIOS did: without regard to the case of
// ASCII letters (file names, font typefaces, key names of the replay).
#pragma once

#include <cctype>
#include <string_view>

namespace platform {

inline bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace platform
