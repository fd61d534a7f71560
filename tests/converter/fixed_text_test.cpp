// "%.2f" and "%.3f" without printf must give printf's text, byte for byte:
// the values where rounding is hardest, then millions of random ones.
#include "converter/fixed_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

std::string with_c_library(double value, int decimals) {
  char text[converter::MAX_FIXED_TEXT + 1];
  int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::string(text, static_cast<size_t>(length));
}

std::string with_format_fixed(double value, int decimals) {
  char text[converter::MAX_FIXED_TEXT + 8];
  char* end = converter::format_fixed(text, value, decimals);
  return std::string(text, end);
}

void expect_printf_text(double value, int decimals) {
  ASSERT_EQ(with_format_fixed(value, decimals), with_c_library(value, decimals))
      << std::hexfloat << value << " with " << decimals << " decimals";
}

TEST(FixedText, HardValuesGivePrintfsText) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5,
                           // exactly halfway in binary: ties go to the even neighbour
                           0.0625, 0.1875, -0.0625, 0.3125, 2.5, 1.125, 0.125, 0.375, 1e3 + 0.0625,
                           // below half a unit: "0.000" and "-0.000"
                           0.0004999, -0.0004999, 0.0005, -0.0005, 0.005, -0.005, 0.0049999999999999992, 1e-300,
                           -1e-300, std::ldexp(1.0, -1074), -std::ldexp(1.0, -1074), DBL_MIN,
                           // the largest values of the fast road and the first beyond it
                           std::ldexp(1.0, 52) - 1.0, std::ldexp(1.0, 52) - 0.5, std::ldexp(1.0, 52),
                           -std::ldexp(1.0, 52), std::ldexp(1.0, 53) + 2.0, 999999.9995, 999.9995, 999.99949999999,
                           9999.9995, -999999.5,
                           // float coordinates, the float range, and what the writer computes
                           static_cast<double>(0.1f), static_cast<double>(-2.675f), static_cast<double>(1.0005f),
                           static_cast<double>(FLT_MAX), -static_cast<double>(FLT_MAX), 2.0 * FLT_MAX, 1e300, DBL_MAX,
                           -DBL_MAX, 1.0 / 3.0, -2.0 / 3.0, 0.57735026918962573, -0.70710678118654757,
                           // what the C library spells out
                           INFINITY, -INFINITY, NAN, -NAN};
  for (double value : values) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
      expect_printf_text(value, decimals);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(FixedText, RandomValuesGivePrintfsText) {
  std::mt19937_64 random(2024);
  for (int i = 0; i < 500000; ++i) {
    const uint64_t bits = random();
    double value;
    switch (i % 5) {
      case 0:  // any double at all
        value = std::bit_cast<double>(bits);
        break;
      case 1:  // any float, as coordinates are
        value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        break;
      case 2:  // near the halfway points of the three decimals
        value = (static_cast<double>(static_cast<int64_t>(bits % 4000001) - 2000000) + 0.5) / 1000.0 +
                static_cast<double>(static_cast<int64_t>(bits >> 60) - 8) * 1e-17;
        break;
      case 3:  // unit vectors' components, as normals are
        value = std::sin(static_cast<double>(bits % 1000000007));
        break;
      default:  // exact binary fractions of every size
        value = std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 90));
        if (bits & 1) value = -value;
        break;
    }
    expect_printf_text(value, 2 + static_cast<int>(bits >> 63));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
