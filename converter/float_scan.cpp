// "%f" reading; see float_scan.h.
//
// note: a decimal of at most 19 significant digits whose digits make a whole
// number m below 2^53, with a power of ten p up to 10^22, is m * p or m / p
// of two exact doubles: one IEEE operation, so the double d is the exact
// value correctly rounded. Rounded on to a float, d gives the float nearest
// the exact value, unless d lies exactly halfway between two floats (no
// halfway point can lie strictly between the value and its nearest double,
// being a double itself). That case, numbers beyond the normal float range,
// and longer numbers go to strtof, the conversion sscanf uses. The side
// file's "%f" numbers ("-1.250000", "123.456789") take the first road.
#include "converter/float_scan.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace converter {
namespace {

constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int EXACT_POWER_LIMIT = 22;
constexpr uint64_t DOUBLE_EXACT_LIMIT = uint64_t{1} << 53;
// The double bits below a float's 24-bit mantissa, and their pattern when the
// double lies halfway between two floats.
constexpr uint64_t BELOW_FLOAT_MASK = (uint64_t{1} << 29) - 1;
constexpr uint64_t HALFWAY_BETWEEN_FLOATS = uint64_t{1} << 28;

// The float nearest the exact value m * 10^exponent, when the road of the
// note above decides it.
bool nearest_float(uint64_t mantissa, int exponent, float& value) {
  if (mantissa >= DOUBLE_EXACT_LIMIT || exponent < -EXACT_POWER_LIMIT || exponent > EXACT_POWER_LIMIT) return false;
  const double m = static_cast<double>(mantissa);
  const double d = exponent >= 0 ? m * EXACT_POWERS_OF_TEN[exponent] : m / EXACT_POWERS_OF_TEN[-exponent];
  if (!(d >= static_cast<double>(FLT_MIN) && d <= static_cast<double>(FLT_MAX))) return false;
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  if ((bits & BELOW_FLOAT_MASK) == HALFWAY_BETWEEN_FLOATS) return false;
  value = static_cast<float>(d);
  return true;
}

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One plain decimal number at `p`: [sign] digits [. digits] [e [sign] digits],
// ended by white space or the end of the text. Returns false for anything
// else, leaving the decision to sscanf.
bool scan_plain_number(const char*& p, float& value) {
  const char* q = p;
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  uint64_t mantissa = 0;
  int significant = 0;
  int exponent = 0;
  int digits = 0;
  for (; is_digit(*q); ++q, ++digits) {
    if (mantissa != 0 || *q != '0') {
      if (significant < 19) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*q - '0');
      } else {
        ++exponent;
      }
      ++significant;
    }
  }
  if (*q == '.') {
    for (++q; is_digit(*q); ++q, ++digits) {
      if (mantissa != 0 || *q != '0') {
        if (significant < 19) {
          mantissa = mantissa * 10 + static_cast<uint64_t>(*q - '0');
          --exponent;
        }
        ++significant;
      } else {
        --exponent;
      }
    }
  }
  if (digits == 0) return false;
  if (*q == 'e' || *q == 'E') {
    ++q;
    bool exponent_negative = false;
    if (*q == '+' || *q == '-') exponent_negative = *q++ == '-';
    if (!is_digit(*q)) return false;
    int written = 0;
    for (; is_digit(*q); ++q) {
      if (written > 100000) return false;
      written = written * 10 + (*q - '0');
    }
    exponent += exponent_negative ? -written : written;
  }
  if (*q != '\0' && !is_space(*q)) return false;

  if (mantissa == 0) {
    value = negative ? -0.0f : 0.0f;
  } else if (significant <= 19 && nearest_float(mantissa, exponent, value)) {
    if (negative) value = -value;
  } else {
    // The text from p to q is the whole number and is followed by white
    // space or the end, so strtof reads exactly these characters.
    value = std::strtof(p, nullptr);
  }
  p = q;
  return true;
}

constexpr const char* SCAN_FORMATS[] = {
    "",
    "%f",
    "%f %f",
    "%f %f %f",
    "%f %f %f %f",
    "%f %f %f %f %f",
    "%f %f %f %f %f %f",
    "%f %f %f %f %f %f %f",
    "%f %f %f %f %f %f %f %f",
    "%f %f %f %f %f %f %f %f %f",
    "%f %f %f %f %f %f %f %f %f %f",
    "%f %f %f %f %f %f %f %f %f %f %f",
    "%f %f %f %f %f %f %f %f %f %f %f %f",
};

int scan_with_c_library(const char* text, float* v, int max_count) {
  // Excess arguments are evaluated and ignored, as C allows. GCC and clang
  // both read these pragmas and both know the two warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
  return std::sscanf(text, SCAN_FORMATS[max_count], &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                     &v[9], &v[10], &v[11]);
#pragma GCC diagnostic pop
}

}  // namespace

int scan_floats(const char* text, float* values, int max_count) {
  if (max_count <= 0) return 0;
  if (max_count > MAX_SCANNED_NUMBERS) max_count = MAX_SCANNED_NUMBERS;
  float scanned[MAX_SCANNED_NUMBERS];
  const char* p = text;
  int count = 0;
  while (count < max_count) {
    while (is_space(*p)) ++p;
    if (*p == '\0') break;
    if (!scan_plain_number(p, scanned[count])) {
      // Unusual text: let the C library decide, for the whole line.
      float all[MAX_SCANNED_NUMBERS];
      int result = scan_with_c_library(text, all, max_count);
      for (int i = 0; i < result; ++i) values[i] = all[i];
      return result;
    }
    ++count;
  }
  for (int i = 0; i < count; ++i) values[i] = scanned[i];
  return count == 0 ? -1 : count;
}

}  // namespace converter
