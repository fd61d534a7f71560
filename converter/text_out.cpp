// Buffered DOS text output; see text_out.h.
#include "converter/text_out.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace converter {

bool FileSink::write(const char* data, size_t size) { return std::fwrite(data, 1, size, file_) == size; }

bool FileSink::sync() { return std::fflush(file_) == 0 && !std::ferror(file_); }

void TextOut::make_room(size_t size) {
  if (BUFFER_SIZE - used_ < size) flush();
}

bool TextOut::flush() {
  if (used_ > 0) {
    if (!failed_ && !sink_.write(buffer_, used_)) failed_ = true;
    used_ = 0;
  }
  return !failed_;
}

void TextOut::append_dos_text(const char* text, size_t size) {
  while (size > 0) {
    make_room(ROOM_FOR_ONE_ITEM);
    // Leave room for the CR that a LF may need.
    size_t room = BUFFER_SIZE - used_ - 1;
    size_t taken = 0;
    while (taken < size && room > 1) {
      char c = text[taken++];
      if (c == '\n') {
        buffer_[used_++] = '\r';
        --room;
      }
      buffer_[used_++] = c;
      --room;
    }
    text += taken;
    size -= taken;
  }
}

void TextOut::print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  char small[ROOM_FOR_ONE_ITEM];
  int length = std::vsnprintf(small, sizeof small, format, args);
  if (length >= 0 && static_cast<size_t>(length) < sizeof small) {
    append_dos_text(small, static_cast<size_t>(length));
  } else if (length > 0) {
    // Long names: the side file puts no limit on them, so neither do we.
    std::vector<char> large(static_cast<size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    append_dos_text(large.data(), static_cast<size_t>(length));
  }
  va_end(again);
  va_end(args);
}

void TextOut::vector3(double x, double y, double z) {
  make_room(ROOM_FOR_ONE_ITEM);
  int length = std::snprintf(buffer_ + used_, BUFFER_SIZE - used_, "<%.3f %.3f %.3f> ", x, y, z);
  if (length > 0 && static_cast<size_t>(length) < BUFFER_SIZE - used_) {
    used_ += static_cast<size_t>(length);
  } else if (length > 0) {
    // Only values near the float range need more than the reserved room.
    std::vector<char> large(static_cast<size_t>(length) + 1);
    std::snprintf(large.data(), large.size(), "<%.3f %.3f %.3f> ", x, y, z);
    append_dos_text(large.data(), static_cast<size_t>(length));
  }
}

}  // namespace converter
