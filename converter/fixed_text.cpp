// "%.Nf" formatting; see fixed_text.h.
//
// note: a finite double below 2^52 is m * 2^-q with a whole m < 2^53 and
// q >= 1. Times 10^decimals (at most 1000 < 2^10) the whole number m * 10^d
// still fits 64 bits, so the value scaled to whole thousandths is that number
// shifted right by q, and the bits shifted out decide the rounding exactly:
// above half rounds up, below down, exactly half to the even neighbour, as
// the C library rounds in its default mode. Larger values (never met in a POV
// file but possible in a side file) and the non-finite ones go to snprintf.
#include "converter/fixed_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace converter {
namespace {

constexpr uint64_t POWERS_OF_TEN[] = {1, 10, 100, 1000};
constexpr double FAST_LIMIT = 4503599627370496.0;  // 2^52

char* format_with_c_library(char* out, double value, int decimals) {
  char text[MAX_FIXED_TEXT + 1];
  int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  if (length < 0) return out;
  size_t size = static_cast<size_t>(length) < MAX_FIXED_TEXT ? static_cast<size_t>(length) : MAX_FIXED_TEXT;
  std::memcpy(out, text, size);
  return out + size;
}

}  // namespace

char* format_fixed(char* out, double value, int decimals) {
  if (decimals < 0 || decimals > 3 || !(std::fabs(value) < FAST_LIMIT))
    return format_with_c_library(out, value, decimals);
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if ((bits >> 63) != 0) *out++ = '-';
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  // value = mantissa * 2^-shift; below 2^52 the shift is at least 1.
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  const uint64_t scale = POWERS_OF_TEN[decimals];
  const uint64_t scaled = mantissa * scale;
  uint64_t whole = 0;  // the value in units of 10^-decimals, rounded
  if (shift < 64) {
    whole = scaled >> shift;
    const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  }
  // A shift of 64 or more leaves less than half a unit: the value rounds to 0.
  out = std::to_chars(out, out + 24, whole / scale).ptr;
  if (decimals > 0) {
    *out++ = '.';
    uint64_t part = whole % scale;
    for (int digit = decimals - 1; digit >= 0; --digit) {
      out[digit] = static_cast<char>('0' + part % 10);
      part /= 10;
    }
    out += decimals;
  }
  return out;
}

}  // namespace converter
