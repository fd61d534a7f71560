// The converter's console: every message the user sees goes through here, so
// the program prints to stdout while tests capture the text and the fuzz
// target drops it.
#pragma once

#include <cstdio>
#include <string>

namespace converter {

class Console {
 public:
  enum class Mode { Stream, Capture, Discard };

  explicit Console(std::FILE* stream) : mode_(Mode::Stream), stream_(stream) {}
  explicit Console(Mode mode) : mode_(mode) {}

  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // What was printed in Capture mode.
  const std::string& text() const { return captured_; }

 private:
  Mode mode_;
  std::FILE* stream_ = nullptr;
  std::string captured_;
};

}  // namespace converter
