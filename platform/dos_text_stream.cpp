// DOS text mode on top of a binary stream (glibc's fopencookie).
//
// Faithful: a line end is written as CR LF; on reading, CR LF gives '\n', a
// lone LF gives '\n' as well (files written on this side), a lone CR stays a
// CR, and a Ctrl-Z ends the file, as DOS text mode read it. Positions given to
// fseek and taken from ftell are byte offsets in the file: the streams are
// unbuffered on top of the buffered binary stream, so that the C library never
// holds translated bytes that would make ftell count them wrongly.
#include "platform/dos_text_stream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr int CTRL_Z = 0x1A;

struct TextCookie {
  std::FILE* raw = nullptr;  // null: the stream reads `memory`
  std::string memory;
  std::size_t position = 0;
  bool ended = false;  // a Ctrl-Z was read

  // Up to `size` bytes as they are in the file; 0 at its end, -1 on an error.
  ssize_t read_block(char* buffer, size_t size) {
    if (raw != nullptr) {
      const size_t got = std::fread(buffer, 1, size, raw);
      return got == 0 && std::ferror(raw) ? -1 : static_cast<ssize_t>(got);
    }
    const size_t got = std::min(size, memory.size() - std::min(position, memory.size()));
    memory.copy(buffer, got, position);
    position += got;
    return static_cast<ssize_t>(got);
  }
  int get() {
    if (raw != nullptr) return std::getc(raw);
    return position < memory.size() ? static_cast<unsigned char>(memory[position++]) : EOF;
  }
  void unget(int ch) {
    if (raw != nullptr)
      std::ungetc(ch, raw);
    else
      --position;
  }
  // Gives back the last `count` bytes read, so that ftell counts only what
  // was taken.
  void unread(size_t count) {
    if (count == 0) return;
    if (raw != nullptr)
      fseeko(raw, -static_cast<off_t>(count), SEEK_CUR);
    else
      position -= count;
  }
};

// A block at a time, searched with memchr, so a long file reads at the speed
// of its bytes.
ssize_t text_read(void* cookie, char* buffer, size_t size) {
  auto& text = *static_cast<TextCookie*>(cookie);
  if (text.ended || size == 0) return 0;
  const ssize_t got = text.read_block(buffer, size);
  if (got <= 0) return got;
  size_t n = static_cast<size_t>(got);
  // Deliberate: DOS text mode took Ctrl-Z for the end of the file, and DOS
  // editors ended text files with one; such files read as they always did.
  if (const void* z = std::memchr(buffer, CTRL_Z, n)) {
    const size_t at = static_cast<size_t>(static_cast<const char*>(z) - buffer);
    text.unread(n - at - 1);
    text.ended = true;
    n = at;
  }
  size_t out = 0, in = 0;
  while (in < n) {
    const void* cr = std::memchr(buffer + in, '\r', n - in);
    const size_t stop = cr == nullptr ? n : static_cast<size_t>(static_cast<const char*>(cr) - buffer);
    if (out != in) std::memmove(buffer + out, buffer + in, stop - in);
    out += stop - in;
    in = stop;
    if (cr == nullptr) break;
    // CR LF gives '\n'; a lone CR stays a CR.
    char ch = '\r';
    if (in + 1 < n) {
      if (buffer[in + 1] == '\n') {
        ch = '\n';
        ++in;
      }
    } else if (!text.ended) {
      const int next = text.get();
      if (next == '\n')
        ch = '\n';
      else if (next != EOF)
        text.unget(next);
    }
    buffer[out++] = ch;
    ++in;
  }
  return static_cast<ssize_t>(out);
}

// Returns the bytes of `buffer` taken, fewer when the file refuses them.
ssize_t text_write(void* cookie, const char* buffer, size_t size) {
  auto& text = *static_cast<TextCookie*>(cookie);
  if (text.raw == nullptr) return 0;
  for (size_t i = 0; i < size; ++i) {
    if (buffer[i] == '\n' && std::putc('\r', text.raw) == EOF) return static_cast<ssize_t>(i);
    if (std::putc(static_cast<unsigned char>(buffer[i]), text.raw) == EOF) return static_cast<ssize_t>(i);
  }
  return static_cast<ssize_t>(size);
}

int text_seek(void* cookie, off64_t* offset, int whence) {
  auto& text = *static_cast<TextCookie*>(cookie);
  text.ended = false;
  if (text.raw != nullptr) {
    if (fseeko(text.raw, *offset, whence) != 0) return -1;
    *offset = ftello(text.raw);
    return *offset < 0 ? -1 : 0;
  }
  const off64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<off64_t>(text.position)
                                            : static_cast<off64_t>(text.memory.size());
  const off64_t target = base + *offset;
  if (target < 0) return -1;
  text.position = static_cast<std::size_t>(target);
  *offset = target;
  return 0;
}

int text_close(void* cookie) {
  auto* text = static_cast<TextCookie*>(cookie);
  const int result = text->raw != nullptr ? std::fclose(text->raw) : 0;
  delete text;
  return result == 0 ? 0 : EOF;
}

constexpr cookie_io_functions_t TEXT_FUNCTIONS = {text_read, text_write, text_seek, text_close};

}  // namespace

std::FILE* open_dos_text_stream(std::FILE* raw, const char* mode) {
  std::string cookie_mode;
  for (const char* p = mode; *p != '\0'; ++p)
    if (*p != 'b') cookie_mode += *p;
  auto* cookie = new TextCookie;
  cookie->raw = raw;
  std::FILE* stream = fopencookie(cookie, cookie_mode.c_str(), TEXT_FUNCTIONS);
  if (stream == nullptr) {
    cookie->raw = nullptr;
    delete cookie;
    return nullptr;
  }
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

std::FILE* open_dos_text_memory(std::string_view bytes) {
  auto* cookie = new TextCookie;
  cookie->memory.assign(bytes);
  std::FILE* stream = fopencookie(cookie, "r", TEXT_FUNCTIONS);
  if (stream == nullptr) {
    delete cookie;
    return nullptr;
  }
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

}  // namespace platform
