// Numbers as "%.2f" and "%.3f" write them, without the C library's general
// formatting machinery, which took half of the converter's time.
#pragma once

#include <cstddef>

namespace converter {

// Room format_fixed may need: the digits of the largest double, a sign, the
// point and the decimals.
constexpr size_t MAX_FIXED_TEXT = 320;

// Writes `value` at `out` exactly as snprintf with "%.*f" and `decimals`
// (0 to 3) writes it: the binary value rounded to nearest, ties to even, a
// minus sign whenever the sign bit is set (so -0.0 and -0.0001 give "-0.000"),
// "nan" and "inf" as the C library spells them. Returns the end of the text;
// no NUL is written.
char* format_fixed(char* out, double value, int decimals);

}  // namespace converter
