// Buffered DOS text output; see text_out.h.
#include "converter/text_out.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace converter {

bool FileSink::write(const char* data, size_t size) { return std::fwrite(data, 1, size, file_) == size; }

bool FileSink::sync() { return std::fflush(file_) == 0 && !std::ferror(file_); }

// Leaves at least `size` bytes free, provided `size` is no more than BUFFER_SIZE: flush() empties
// the buffer even when the write fails.
void TextOut::make_room(size_t size) {
  if (BUFFER_SIZE - used_ < size) flush();
}

bool TextOut::flush() {
  if (used_ > 0) {
    // The first failure is kept: later data is dropped without reaching the sink, so callers can
    // go on printing and learn of it from flush().
    if (!failed_ && !sink_.write(buffer_.get(), used_)) failed_ = true;
    used_ = 0;
  }
  return !failed_;
}

void TextOut::append_dos_text(const char* text, size_t size) {
  while (size > 0) {
    // Needs at least 2 bytes free, or `taken` would be 0 and the loop would never advance. With
    // 101 bytes free, 50 are taken and fill at most 100.
    make_room(ROOM_FOR_ONE_ITEM);
    // Every byte may become two (CR LF): take what surely fits.
    const size_t taken = std::min(size, (BUFFER_SIZE - used_) / 2);
    char* out = buffer_.get() + used_;
    const char* end = text + taken;
    while (text < end) {
      const char* lf = static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)));
      const char* stop = lf != nullptr ? lf : end;
      std::memcpy(out, text, static_cast<size_t>(stop - text));
      out += stop - text;
      text = stop;
      if (lf != nullptr) {
        *out++ = '\r';
        *out++ = '\n';
        ++text;
      }
    }
    used_ = static_cast<size_t>(out - buffer_.get());
    size -= taken;
  }
}

void TextOut::print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up `args`; formatting a second time needs its own copy.
  va_copy(again, args);
  char small[ROOM_FOR_ONE_ITEM];
  int length = std::vsnprintf(small, sizeof small, format, args);
  // The length excludes the closing NUL, so a length equal to the buffer size already means cut
  // text. A negative length, a formatting error, prints nothing.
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

// Writes straight into the buffer, past append_dos_text, as there is no line feed to convert.
void TextOut::vector3(double x, double y, double z) {
  make_room(ROOM_FOR_ONE_ITEM);
  char* p = buffer_.get() + used_;
  *p++ = '<';
  p = format_fixed(p, x, 3);
  *p++ = ' ';
  p = format_fixed(p, y, 3);
  *p++ = ' ';
  p = format_fixed(p, z, 3);
  *p++ = '>';
  *p++ = ' ';
  used_ = static_cast<size_t>(p - buffer_.get());
}

void TextOut::fixed(double value, int decimals) {
  make_room(ROOM_FOR_ONE_ITEM);
  used_ = static_cast<size_t>(format_fixed(buffer_.get() + used_, value, decimals) - buffer_.get());
}

}  // namespace converter
