// The fields of one line of a header or group-name file, each number read as
// the program's "%f", "%i" and "%u" read it (platform::FieldScanner) and
// checked against the field it goes into before it is used.
#pragma once

#include <cfloat>
#include <string>
#include <string_view>

#include "platform/field_scanner.h"

namespace files {

class RecordFields {
 public:
  explicit RecordFields(std::string_view line) : scanner_(line) {}

  // Each answers false, taking nothing, when the next field is missing, is
  // no number of its kind, is refused by the scanner or lies outside the
  // bounds given.
  bool real(float& value, float limit = FLT_MAX) { return scanner_.next_float(value, limit); }
  bool whole(long& value, long low, long high);
  bool count(unsigned long& value, unsigned long high);
  bool word(std::string_view& value) { return scanner_.next_word(value); }

 private:
  platform::FieldScanner scanner_;
};

// The line without the white space around it: a name line read whole.
std::string_view trimmed(std::string_view line);

// A line of a text and a number ("%s %f", "%s %i" as the program wrote
// them): the last field is the number, the text is everything before it
// without the white space around it, so a name with a blank survives. False
// when the line has fewer than two fields.
bool split_last_field(std::string_view line, std::string_view& text, std::string_view& number);

}  // namespace files
