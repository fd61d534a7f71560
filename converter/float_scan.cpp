// "%f" reading; see float_scan.h.
//
// note: a decimal with at most 7 significant digits and a power of ten up to
// 10^10 is converted with one float multiplication or division of two exact
// floats, which IEEE arithmetic rounds correctly: the same float that the C
// library's correctly rounded conversion gives. Longer numbers go to strtof,
// which is the conversion sscanf uses. The side file's "%f" numbers of
// moderate size ("-1.250000", "12.345600") take the first road.
#include "converter/float_scan.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace converter {
namespace {

constexpr float EXACT_POWERS_OF_TEN[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr uint64_t FLOAT_EXACT_LIMIT = 1u << 24;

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

  while (mantissa != 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    ++exponent;
  }
  if (mantissa == 0) {
    value = negative ? -0.0f : 0.0f;
  } else if (significant <= 19 && mantissa < FLOAT_EXACT_LIMIT && exponent >= -10 && exponent <= 10) {
    float m = static_cast<float>(mantissa);
    value = exponent >= 0 ? m * EXACT_POWERS_OF_TEN[exponent] : m / EXACT_POWERS_OF_TEN[-exponent];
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
