// The fields of one text line, read as the C conversions "%f", "%i", "%u"
// and "%s" read them, one at a time, but refusing any number that a file may
// not carry into the program.
//
// What a conversion accepts is the C library's own rule, untouched: decimal
// numbers with or without a point or an exponent, hexadecimal floats, "0x"
// and leading-0 octal integers, a number glued to the characters after it.
// Apart from that rule, a number that is not finite ("nan", "inf"), that
// does not fit its field ("1e39" in a float, more than 32 bits in an int) or
// that lies beyond the limit the caller gives is refused: the scan stops at
// it as at a field that is not a number, and refused() tells the reader to
// treat the line as a bad one, with its own message.
//
//   platform::FieldScanner fields(line);
//   float v[12];
//   int count = fields.at_end() ? -1 : 0;  // what sscanf counts
//   while (count >= 0 && count < 12 && fields.next_float(v[count])) ++count;
//   if (fields.refused()) { the reader's bad-line message }
//
// As with sscanf, the text ends at its first NUL byte.
#pragma once

#include <cfloat>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class FieldScanner {
 public:
  explicit FieldScanner(std::string_view text);

  // Each takes the next field and answers true, or answers false and takes
  // nothing when the text has no more fields, the next field is not a number
  // of its kind, or the number is refused.
  bool next_float(float& value, float limit = FLT_MAX);  // "%f"; |value| <= limit
  bool next_int(long& value);                            // "%i"; within 32 signed bits
  bool next_unsigned(unsigned long& value);              // "%u"; within 32 bits, a sign as C takes it
  bool next_word(std::string_view& word);                // "%s": the next run without white space

  // A number was refused: the line is a bad one.
  bool refused() const { return refused_; }
  // Only white space is left. sscanf answers -1 (EOF) when this holds before
  // its first conversion; a reader that keeps that count asks it.
  bool at_end();

 private:
  void skip_blanks();

  std::string text_;  // NUL-terminated for the C library
  std::size_t at_ = 0;
  bool refused_ = false;
};

}  // namespace platform
