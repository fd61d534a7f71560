// Buffered text output for the POV file. The file is a DOS text file, so every
// "\n" of the program's texts is written as CR LF, as the DOS run-time did.
// Unlike the old program, a failed write is remembered and reported: a file
// that could not be written completely is never presented as converted.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "converter/fixed_text.h"

namespace converter {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // Writes all bytes or returns false.
  virtual bool write(const char* data, size_t size) = 0;
};

// Appends to an open C file; the caller owns and closes it.
class FileSink : public TextSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  bool write(const char* data, size_t size) override;
  // Pushes the C library's buffer to the file; false when that fails.
  bool sync();

 private:
  std::FILE* file_;
};

class StringSink : public TextSink {
 public:
  bool write(const char* data, size_t size) override {
    text.append(data, size);
    return true;
  }
  std::string text;
};

// Counts bytes and keeps nothing (the fuzz target's output).
class NullSink : public TextSink {
 public:
  bool write(const char*, size_t size) override {
    bytes += size;
    return true;
  }
  size_t bytes = 0;
};

class TextOut {
 public:
  explicit TextOut(TextSink& sink) : sink_(sink) {}
  ~TextOut() { flush(); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Constant text ('\n' still becomes CR LF).
  void text(std::string_view text) { append_dos_text(text.data(), text.size()); }
  // A vector as "<%.3f %.3f %.3f> "; the hot path of the writer.
  void vector3(double x, double y, double z);
  // A number as "%.Nf" with N = `decimals` (0 to 3).
  void fixed(double value, int decimals);
  // Hands everything buffered to the sink; false once any write has failed.
  bool flush();
  bool failed() const { return failed_; }

 private:
  static constexpr size_t BUFFER_SIZE = 1 << 20;
  static constexpr size_t ROOM_FOR_ONE_ITEM = 4 * MAX_FIXED_TEXT;
  void make_room(size_t size);
  void append_dos_text(const char* text, size_t size);

  TextSink& sink_;
  std::unique_ptr<char[]> buffer_ = std::make_unique<char[]>(BUFFER_SIZE);
  size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace converter
