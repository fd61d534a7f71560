// Reading numbers with the C library's "%f" rules into floats, as the side
// file has always been read, but fast enough for meshes of millions of lines.
#pragma once

namespace converter {

constexpr int MAX_SCANNED_NUMBERS = 12;

// Reads up to `max_count` (at most 12) numbers from the NUL-terminated `text`
// and gives exactly what sscanf(text, "%f %f ... %f", ...) gives: the count of
// numbers converted, or -1 when the text holds nothing but white space, and
// the same float values. Plain decimal numbers are converted here; anything
// else (hexadecimal, "nan", "inf", a number glued to other characters) is
// left to sscanf itself, so the rules stay the C library's.
int scan_floats(const char* text, float* values, int max_count);

}  // namespace converter
