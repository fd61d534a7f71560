// DOS text-mode streams over a binary file or over bytes in memory, for
// dosfs.cpp. The caller gets a real FILE* for fprintf, fscanf and fgets.
#pragma once

#include <cstdio>
#include <string_view>

namespace platform {

// Wraps `raw` (opened in binary with `mode`); the stream owns it and closes it.
// Null when the stream cannot be made (then `raw` is still the caller's).
std::FILE* open_dos_text_stream(std::FILE* raw, const char* mode);

// A read-only text stream over a copy of `bytes`.
std::FILE* open_dos_text_memory(std::string_view bytes);

}  // namespace platform
