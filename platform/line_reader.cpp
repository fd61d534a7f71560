// Bounded lines over the file's own blocks: a line is looked for with memchr
// in a block at a time, so a long line or a file of NUL bytes costs what its
// bytes cost to read and never more memory than the limit and one block.
#include "platform/line_reader.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::size_t BLOCK_SIZE = 64 * 1024;

}  // namespace

LineReader::LineReader(std::FILE* file, std::size_t limit)
    : file_(file), limit_(limit), block_(BLOCK_SIZE), stream_buffer_(BLOCK_SIZE) {
  // The DOS text streams are unbuffered so that ftell counts file bytes, and
  // an unbuffered stream hands over one byte per call. Read only through
  // here, the stream needs no exact ftell: it gets a buffer of a block.
  if (file_ != nullptr) std::setvbuf(file_, stream_buffer_.data(), _IOFBF, stream_buffer_.size());
}

LineReader::~LineReader() {
  // The buffer goes with the reader; the stream must not keep it.
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IONBF, 0);
}

bool LineReader::fill() {
  start_ = end_ = 0;
  if (file_ == nullptr) return false;
  const std::size_t got = std::fread(block_.data(), 1, block_.size(), file_);
  if (got == 0) {
    if (std::ferror(file_) != 0) failed_ = true;
    return false;
  }
  end_ = got;
  return true;
}

LineReader::Result LineReader::next(std::string& line) {
  line.clear();
  while (skipping_ && !failed_) {
    if (start_ == end_ && !fill()) {
      skipping_ = false;
      break;
    }
    const char* begin = block_.data() + start_;
    const void* newline = std::memchr(begin, '\n', end_ - start_);
    if (newline == nullptr) {
      start_ = end_;
    } else {
      start_ += static_cast<std::size_t>(static_cast<const char*>(newline) - begin) + 1;
      skipping_ = false;
    }
  }
  if (failed_) return READ_ERROR;

  bool any = false;
  for (;;) {
    if (start_ == end_ && !fill()) {
      if (failed_) return READ_ERROR;
      if (!any) return END;
      ++line_number_;
      newline_ = false;
      return LINE;
    }
    any = true;
    const char* begin = block_.data() + start_;
    const std::size_t available = end_ - start_;
    const void* newline = std::memchr(begin, '\n', available);
    const std::size_t length =
        newline == nullptr ? available : static_cast<std::size_t>(static_cast<const char*>(newline) - begin);
    const std::size_t room = limit_ - line.size();
    if (length > room) {
      line.append(begin, room);
      start_ += room;
      skipping_ = true;
      ++line_number_;
      newline_ = false;
      return TOO_LONG;
    }
    line.append(begin, length);
    start_ += length;
    if (newline != nullptr) {
      ++start_;
      ++line_number_;
      newline_ = true;
      return LINE;
    }
  }
}

}  // namespace platform
