// One conversion at a time with the C library itself ("%f%n" and the like),
// so what a field accepts stays exactly scanf's; the checks for numbers a
// file may not carry come after it.
#include "platform/field_scanner.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {

FieldScanner::FieldScanner(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

void FieldScanner::skip_blanks() {
  while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
}

bool FieldScanner::at_end() {
  skip_blanks();
  return at_ == text_.size();
}

bool FieldScanner::next_float(float& value, float limit) {
  if (refused_ || at_end()) return false;
  float read = 0;
  int used = 0;
  if (std::sscanf(text_.c_str() + at_, "%f%n", &read, &used) != 1) return false;
  if (!std::isfinite(read) || std::fabs(read) > limit) {
    refused_ = true;
    return false;
  }
  value = read;
  at_ += static_cast<std::size_t>(used);
  return true;
}

namespace {

// The field that sscanf took, converted again with errno watched, since
// scanf itself does not tell an overflow apart from the largest number.
bool fits(const std::string& field, int base, long long low, long long high) {
  errno = 0;
  const long long value = std::strtoll(field.c_str(), nullptr, base);
  return errno == 0 && value >= low && value <= high;
}

}  // namespace

bool FieldScanner::next_int(long& value) {
  if (refused_ || at_end()) return false;
  long read = 0;
  int used = 0;
  if (std::sscanf(text_.c_str() + at_, "%li%n", &read, &used) != 1) return false;
  if (!fits(text_.substr(at_, static_cast<std::size_t>(used)), 0, INT32_MIN, INT32_MAX)) {
    refused_ = true;
    return false;
  }
  value = read;
  at_ += static_cast<std::size_t>(used);
  return true;
}

bool FieldScanner::next_unsigned(unsigned long& value) {
  if (refused_ || at_end()) return false;
  unsigned long read = 0;
  int used = 0;
  if (std::sscanf(text_.c_str() + at_, "%lu%n", &read, &used) != 1) return false;
  // C takes "-1" as the largest unsigned number; a field of 32 bits holds
  // what lies between the most negative int and the largest unsigned one.
  if (!fits(text_.substr(at_, static_cast<std::size_t>(used)), 10, INT32_MIN, UINT32_MAX)) {
    refused_ = true;
    return false;
  }
  value = static_cast<uint32_t>(read);
  at_ += static_cast<std::size_t>(used);
  return true;
}

bool FieldScanner::next_word(std::string_view& word) {
  if (refused_ || at_end()) return false;
  const std::size_t start = at_;
  while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  word = std::string_view(text_).substr(start, at_ - start);
  return true;
}

}  // namespace platform
