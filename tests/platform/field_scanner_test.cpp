// Fields read as "%f", "%i", "%u" and "%s" read them, with the numbers a file
// may not carry refused.
#include "platform/field_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Up to `wanted` "%f" fields as sscanf counts them: -1 for a line of blanks.
int scan_floats(std::string_view text, float* values, int wanted, bool& refused, float limit = FLT_MAX) {
  platform::FieldScanner fields(text);
  // sscanf returns EOF, -1, when the text ends before the first field, and 0 when something stands
  // there that is no number. Callers can so tell a blank line from a word.
  int count = fields.at_end() ? -1 : 0;
  while (count >= 0 && count < wanted && fields.next_float(values[count], limit)) ++count;
  // Tells a number turned down for its value, such as nan or 1e39, from text that is no number;
  // both end the count in the same way.
  refused = fields.refused();
  return count;
}

TEST(FieldScanner, FloatsAsPercentFReadsThem) {
  const struct {
    const char* text;
    int count;
    bool refused;
    std::vector<float> values;
  } CASES[] = {
      {"1 -2.5 3e1", 3, false, {1, -2.5f, 30}},
      {"  \t ", -1, false, {}},
      {"", -1, false, {}},
      {"x 1", 0, false, {}},
      {"1.5abc 2", 1, false, {1.5f}},            // a number glued to a word, as %f took it
      {"0x1p3 .5 +7.", 3, false, {8, 0.5f, 7}},  // hexadecimal stays accepted
      {"1 nan 3", 1, true, {1}},
      {"-inf", 0, true, {}},
      {"infinity 1", 0, true, {}},
      {"2 1e39", 1, true, {2}},  // beyond a float
      {"3.4e38 -3.4e38", 2, false, {3.4e38f, -3.4e38f}},
      {"1e-50", 1, false, {0}},  // below a float: nothing left, but finite
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.text);
    // Four places for at most three numbers, so the count comes from the text and not from the
    // number of fields wanted.
    float v[4] = {};
    bool refused = false;
    EXPECT_EQ(scan_floats(c.text, v, 4, refused), c.count);
    EXPECT_EQ(refused, c.refused);
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_FLOAT_EQ(v[i], c.values[i]);
  }
}

TEST(FieldScanner, TheCallersLimitAndTheEndAtNul) {
  float v[3] = {};
  bool refused = false;
  // The limit itself is allowed with either sign, and 1.1e30 is refused, which leaves 2.
  EXPECT_EQ(scan_floats("1e30 -1e30 1.1e30", v, 3, refused, 1e30f), 2);
  EXPECT_TRUE(refused);
  // The explicit length of 6 keeps the NUL and the 3 behind it in the string. The scan ends at the
  // NUL as at a normal end, with nothing refused.
  EXPECT_EQ(scan_floats(std::string("1 2\0 3", 6), v, 3, refused), 2);
  EXPECT_FALSE(refused);
}

TEST(FieldScanner, IntegersAsPercentIAndPercentUReadThem) {
  // The prefix chooses the base: 0x10 is 16 and 010 is 8. Values must fit 32 bits even where long
  // is wider, so 2147483647 passes and 2147483648 does not.
  const struct {
    const char* text;
    bool taken;
    long value;
  } INTS[] = {
      {"0x10", true, 16},
      {"010", true, 8},
      {"-5", true, -5},
      {"+7", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483648L},
      {"2147483648", false, 0},
      {"0x100000000", false, 0},
      {"99999999999999999999", false, 0},
      {"nan", false, 0},
  };
  for (const auto& c : INTS) {
    SCOPED_TRACE(c.text);
    platform::FieldScanner fields(c.text);
    // A field that is not taken leaves the variable alone, hence the expected 0 in those cases.
    long value = 0;
    EXPECT_EQ(fields.next_int(value), c.taken);
    EXPECT_EQ(value, c.value);
    // To an integer field "nan" is a plain word and does not count as refused; the other failing
    // cases are numbers out of range.
    EXPECT_EQ(fields.refused(), !c.taken && std::string(c.text) != "nan");
  }
  // %u reads decimal, so 0x10 gives 0 and stops at the x. A minus sign wraps within 32 bits: -1
  // becomes 4294967295.
  const struct {
    const char* text;
    bool taken;
    unsigned long value;
  } UNSIGNED[] = {{"65539", true, 65539},
                  {"-1", true, 4294967295ul},
                  {"4294967295", true, 4294967295ul},
                  {"4294967296", false, 0},
                  {"0x10", true, 0}};
  for (const auto& c : UNSIGNED) {
    SCOPED_TRACE(c.text);
    platform::FieldScanner fields(c.text);
    unsigned long value = 0;
    EXPECT_EQ(fields.next_unsigned(value), c.taken);
    EXPECT_EQ(value, c.value);
  }
}

TEST(FieldScanner, MixedFieldsOneAfterAnother) {
  platform::FieldScanner fields("  Red 1 0x10 label  ");
  std::string_view word;
  float f = 0;
  long i = 0;
  ASSERT_TRUE(fields.next_word(word));
  EXPECT_EQ(word, "Red");
  ASSERT_TRUE(fields.next_float(f));
  ASSERT_TRUE(fields.next_int(i));
  EXPECT_EQ(i, 16);
  EXPECT_FALSE(fields.next_int(i));  // a word is not a number, and is not taken
  EXPECT_FALSE(fields.refused());
  ASSERT_TRUE(fields.next_word(word));
  EXPECT_EQ(word, "label");
  // Two blanks are still left here; at_end looks past them.
  EXPECT_TRUE(fields.at_end());
  EXPECT_FALSE(fields.next_word(word));
}

}  // namespace
