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

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace converter {
namespace {

constexpr uint64_t POWERS_OF_TEN[] = {1, 10, 100, 1000};
constexpr double FAST_LIMIT = 4503599627370496.0;  // 2^52

// "000 " to "999 ", four bytes each, so that one copy of four takes three digits.
constexpr auto DIGIT_TRIPLES = [] {
  std::array<char, 4000> table{};
  for (int i = 0; i < 1000; ++i) {
    table[4 * i] = static_cast<char>('0' + i / 100);
    table[4 * i + 1] = static_cast<char>('0' + i / 10 % 10);
    table[4 * i + 2] = static_cast<char>('0' + i % 10);
    table[4 * i + 3] = ' ';
  }
  return table;
}();

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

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
  if (decimals == 3 && whole < 1000000) {
    // The common case (coordinates and normals below 1000): the whole part
    // and the decimals each from the table of three digits.
    const uint32_t units = static_cast<uint32_t>(whole / 1000), thousandths = static_cast<uint32_t>(whole % 1000);
    const char* head = &DIGIT_TRIPLES[4 * units];
    const size_t skip = units >= 100 ? 0 : units >= 10 ? 1 : 2;
    std::memcpy(out, head + skip, 3);
    out += 3 - skip;
    *out = '.';
    std::memcpy(out + 1, &DIGIT_TRIPLES[4 * thousandths], 4);
    return out + 4;
  }
  // The digits, at least one before the point, right to left, two at a time.
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  int written = 0;
  while (whole >= 100 || written < decimals) {
    const uint64_t pair = whole % 100;
    whole /= 100;
    p -= 2;
    std::memcpy(p, &DIGIT_PAIRS[2 * pair], 2);
    written += 2;
  }
  if (whole >= 10) {
    p -= 2;
    std::memcpy(p, &DIGIT_PAIRS[2 * whole], 2);
    written += 2;
  } else if (whole > 0 || written <= decimals) {
    *--p = static_cast<char>('0' + whole);
    ++written;
  }
  // The whole part, the point, then the decimals.
  const size_t before = static_cast<size_t>(written - decimals);
  std::memcpy(out, p, before);
  out += before;
  if (decimals > 0) {
    *out++ = '.';
    std::memcpy(out, p + before, static_cast<size_t>(decimals));
    out += decimals;
  }
  return out;
}

}  // namespace converter
