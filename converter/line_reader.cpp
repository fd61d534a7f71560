// Whole-line reading of the side file; see line_reader.h.
#include "converter/line_reader.h"

#include <cstring>

namespace converter {

size_t FileSource::read(char* destination, size_t capacity) { return std::fread(destination, 1, capacity, file_); }

size_t MemorySource::read(char* destination, size_t capacity) {
  size_t count = left_ < capacity ? left_ : capacity;
  std::memcpy(destination, data_, count);
  data_ += count;
  left_ -= count;
  return count;
}

LineReader::LineReader(ByteSource& source) : source_(source), buffer_(CHUNK + 1) {}

// Moves the unread rest to the front, grows the buffer if a single line fills
// it, and reads more. Keeps one spare byte after the data for the final NUL.
bool LineReader::fill_more() {
  if (at_end_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  if (buffer_.size() - 1 - end_ < CHUNK) buffer_.resize(end_ + CHUNK + 1);
  size_t count = source_.read(buffer_.data() + end_, buffer_.size() - 1 - end_);
  if (count == 0) {
    at_end_ = true;
    return false;
  }
  end_ += count;
  return true;
}

bool LineReader::next(std::string_view& line) {
  size_t searched = start_;
  for (;;) {
    char* data = buffer_.data();
    void* found = std::memchr(data + searched, '\n', end_ - searched);
    if (found != nullptr) {
      size_t stop = static_cast<size_t>(static_cast<char*>(found) - data);
      data[stop] = '\0';
      line = std::string_view(data + start_, stop - start_);
      start_ = stop + 1;
      return true;
    }
    size_t pending = end_ - start_;
    if (!fill_more()) {
      if (pending == 0 || source_.failed()) return false;
      // A last line without its LF is still a line.
      data = buffer_.data();
      data[end_] = '\0';
      line = std::string_view(data + start_, end_ - start_);
      start_ = end_;
      return true;
    }
    searched = start_ + pending;
  }
}

}  // namespace converter
