// Text lines of bounded length: every text reader of the modeller reads its
// file through here.
//
//   platform::LineReader lines(file.get());
//   std::string line;
//   for (;;) {
//     const auto got = lines.next(line);
//     if (got == platform::LineReader::END) break;
//     if (got != platform::LineReader::LINE) { the reader's bad-line message, lines.line_number() }
//     ...
//   }
//
// A line is the bytes up to a '\n', which is not kept; the last line of a
// file needs none. Every byte belongs to a line, NUL included, so each call
// moves on through the file. The reader prints nothing: the caller shows the
// message its file has for a bad line, naming line_number().
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class LineReader {
 public:
  // Generous for any line the program writes or reads.
  static constexpr std::size_t DEFAULT_LIMIT = 64 * 1024;

  enum Result {
    LINE,  // `line` holds the line
    // The line is longer than the limit: `line` holds its first `limit`
    // bytes. The rest is skipped, never held, by the next call; a reader
    // that stops here reads no further.
    TOO_LONG,
    END,  // no more lines; `line` is empty
    // The file could not be read (an I/O error, a directory): an error,
    // never the end of the file. Further calls answer READ_ERROR again.
    READ_ERROR,
  };

  // Reads `file` in blocks of its own: made before any other read of the
  // file, and from then on the file is read only through this reader. The
  // caller keeps the file and closes it only once the reader is gone: the
  // reader takes its buffer back from the stream when it ends.
  explicit LineReader(std::FILE* file, std::size_t limit = DEFAULT_LIMIT);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  Result next(std::string& line);
  // The number of the line last returned, counted from 1.
  int line_number() const { return line_number_; }
  // The line last returned ended with a '\n' (the last line of a file may
  // lack one); for a reader that copies the text as it stands.
  bool ended_with_newline() const { return newline_; }

 private:
  bool fill();

  std::FILE* file_;
  std::size_t limit_;
  std::vector<char> block_;
  std::vector<char> stream_buffer_;  // lent to the stream while the reader lives
  std::size_t start_ = 0, end_ = 0;  // the bytes of block_ not yet taken
  bool skipping_ = false;            // the rest of a too-long line is still to come
  bool failed_ = false;
  bool newline_ = false;
  int line_number_ = 0;
};

}  // namespace platform
