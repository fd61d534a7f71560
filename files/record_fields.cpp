/*
 * Integers are read into a local first, so the caller's variable changes only on success; the text
 * helpers return views into the caller's line, which must outlive them.
 */
#include "files/record_fields.h"

namespace files {

namespace {

constexpr std::string_view BLANKS = " \t\r\n\v\f";

}  // namespace

bool RecordFields::whole(long& value, long low, long high) {
  long read = 0;
  if (!scanner_.next_int(read) || read < low || read > high) return false;
  value = read;
  return true;
}

bool RecordFields::count(unsigned long& value, unsigned long high) {
  unsigned long read = 0;
  if (!scanner_.next_unsigned(read) || read > high) return false;
  value = read;
  return true;
}

std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(BLANKS);
  // Without this exit a blank line would pass npos to substr, which throws.
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(BLANKS) - first + 1);
}

bool split_last_field(std::string_view line, std::string_view& text, std::string_view& number) {
  const std::string_view fields = trimmed(line);
  // Trimming first means a blank found here has text on both sides: " Red Oak  0.5 " gives "Red
  // Oak" and "0.5".
  const std::size_t blank = fields.find_last_of(BLANKS);
  if (blank == std::string_view::npos) return false;
  number = fields.substr(blank + 1);
  text = trimmed(fields.substr(0, blank));
  return true;
}

}  // namespace files
