// "%f" reading must give exactly what sscanf gives: the count and the bits.
#include "converter/float_scan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Reads the text with both scanners and compares first the counts, then the numbers. A failed
// ASSERT leaves only this function, so the callers' loops go on to their next text.
void expect_same_as_sscanf(const std::string& text) {
  float expected[12], actual[12];
  for (int i = 0; i < 12; ++i) expected[i] = actual[i] = 12345.0f;
  // For empty or blank text sscanf returns EOF, which is negative, and for "." it returns 0. The
  // scanner must tell these apart too; in both cases the loop below compares nothing.
  int expected_count = std::sscanf(text.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f", &expected[0], &expected[1],
                                   &expected[2], &expected[3], &expected[4], &expected[5], &expected[6], &expected[7],
                                   &expected[8], &expected[9], &expected[10], &expected[11]);
  int count = converter::scan_floats(text.c_str(), actual, 12);
  ASSERT_EQ(count, expected_count) << "[" << text << "]";
  for (int i = 0; i < count; ++i) {
    // Comparing bytes tells -0.0 from 0.0 and lets a NaN match an equal NaN, neither of which ==
    // would do.
    ASSERT_EQ(std::memcmp(&actual[i], &expected[i], sizeof(float)), 0)
        << "[" << text << "] number " << i << ": " << actual[i] << " vs " << expected[i];
  }
}

// Numbers need no space between them: "1.5.3 4" reads as 1.5, 0.3 and 4, and "1-2" as 1 and -2.
// "5,6" stops at the comma with a count of 1, and the row of thirteen numbers stops at 12.
// 16777217 lies halfway between two floats and rounds to the even one, 16777216.
TEST(FloatScan, UnusualTextFollowsTheCLibrary) {
  const char* cases[] = {"",
                         "   \r",
                         "1 2 3",
                         "-0.000000",
                         "+.5 -.5 5.",
                         ".",
                         "+",
                         "-",
                         "1e",
                         "1e+ 2",
                         "1e5 1E-5",
                         "100ergs",
                         "1.5.3 4",
                         "1-2",
                         "0x1p3 1",
                         "nan 1",
                         "-inf 2",
                         "infinity",
                         "1e39 -1e39",
                         "1e-50",
                         "5,6",
                         "1 2 3 4 5 6 7 8 9 10 11 12 13",
                         "123456789012345678901234567890",
                         "0.00000000000000000000000000000000000000000000001",
                         "16777217 16777216 33554435",
                         "0.1 0.2 0.3",
                         "3.4028235e38 3.4028236e38",
                         "\t1\v2\f3\n",
                         "1 2 3\r\n",
                         "9999999999.5",
                         "00000000000000000001.5"};
  for (const char* c : cases) expect_same_as_sscanf(c);
}

TEST(FloatScan, RandomNumbersFollowTheCLibrary) {
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 9);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // 1 to 10 numbers, which stays within the 12 slots of the helper.
    int count = 1 + pick(random);
    for (int i = 0; i < count; ++i) {
      // The longest text is a float near 3.4e38 in "%.12f": a sign, 39 digits, the point, 12
      // decimals and the NUL make 54 bytes.
      char buffer[64];
      float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
      // Random bits reach every exponent but also infinities and NaNs, which are replaced here. So
      // are about six in ten of the finite values, to test ordinary sizes as well.
      if (!std::isfinite(value) || pick(random) < 6) {
        value = std::uniform_real_distribution<float>(-2000.0f, 2000.0f)(random);
      }
      switch (pick(random) % 5) {
        case 0:
          std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
          break;
        case 1:
          // Nine significant digits are enough to give back the same float.
          std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
          break;
        case 2:
          std::snprintf(buffer, sizeof buffer, "%.3e", static_cast<double>(value));
          break;
        case 3:
          std::snprintf(buffer, sizeof buffer, "%.12f", static_cast<double>(value));
          break;
        default:
          // No point and no exponent, so large values become digit runs of up to 39.
          std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
          break;
      }
      text += (pick(random) < 8 ? " " : "\t");
      text += buffer;
    }
    expect_same_as_sscanf(text);
  }
}

TEST(FloatScan, StopsAtTheAskedCount) {
  float values[12];
  // The limit ends the scan with a fourth number still in the text.
  EXPECT_EQ(converter::scan_floats("1 2 3 4", values, 3), 3);
  EXPECT_EQ(values[2], 3.0f);
}

}  // namespace
