// Reads the side file line by line. The old reader took at most 128
// characters a line and handed the rest over as the next line, which turned a
// valid triangle line with large coordinates into an error or a wrong
// number; lines are read whole here, whatever their length.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace converter {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `capacity` bytes into `destination`; 0 at the end of the input
  // or when reading failed.
  virtual size_t read(char* destination, size_t capacity) = 0;
  // Whether the input broke off with an error rather than at its end.
  virtual bool failed() const { return false; }
};

// Reads an open C file; the caller owns and closes it.
class FileSource : public ByteSource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  size_t read(char* destination, size_t capacity) override;
  bool failed() const override { return std::ferror(file_) != 0; }

 private:
  std::FILE* file_;
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const char* data, size_t size) : data_(data), left_(size) {}
  explicit MemorySource(std::string_view text) : MemorySource(text.data(), text.size()) {}
  size_t read(char* destination, size_t capacity) override;

 private:
  const char* data_;
  size_t left_;
};

class LineReader {
 public:
  explicit LineReader(ByteSource& source);

  // The next line without its LF; false at the end of the input. A CR before
  // the LF stays in the line (the parsers take it as white space). The text
  // is followed by a NUL byte, so C parsers stop at the end of the line, and
  // at an embedded NUL as they always did. Valid until the next call.
  // False too when reading failed (see failed()); the line that the error
  // cut is not handed out.
  bool next(std::string_view& line);
  bool failed() const { return source_.failed(); }

 private:
  static constexpr size_t CHUNK = 1 << 16;
  bool fill_more();

  ByteSource& source_;
  std::vector<char> buffer_;
  size_t start_ = 0;  // first byte not yet handed out
  size_t end_ = 0;    // end of the bytes read
  bool at_end_ = false;
};

}  // namespace converter
