// The text of a POV file as it is being written. The writer composes the
// whole file here and hands it to the file at the end, so that a shape body
// can be looked at before its wrapper is written, and a failed write is seen
// before the file is reported as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pov {

class PovText {
 public:
  // printf-style; any length ("%f" of a huge value is never cut).
  void add(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void put(std::string_view text) { text_ += text; }
  const std::string& str() const { return text_; }
  std::size_t size() const { return text_.size(); }

 private:
  std::string text_;
};

}  // namespace pov
