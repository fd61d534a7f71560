// The bare pass: the floor the converter is measured against. It reads a
// side file and writes one triangle line per input triangle in the
// converter's text, with nothing in between: every number parsed with
// std::from_chars, every vector formatted with std::to_chars (the same text as
// "%.3f"), the input read and the output written in blocks of a megabyte.
// It shares no code with the converter, so the converter's own reading and
// writing are measured too.
//
// Usage: bench_bare_pass INPUT OUTPUT [-s]   (-s: smooth_triangle lines of six
// vectors, the corners standing in for the normals; else triangle lines of
// three)
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr size_t BLOCK = 1 << 20;

class Output {
 public:
  explicit Output(std::FILE* file) : file_(file), buffer_(BLOCK + 1024) {}
  ~Output() { flush(); }
  void text(std::string_view s) {
    std::memcpy(buffer_.data() + used_, s.data(), s.size());
    used_ += s.size();
  }
  void vector3(double x, double y, double z) {
    char* p = buffer_.data() + used_;
    char* end = buffer_.data() + buffer_.size();
    *p++ = '<';
    p = std::to_chars(p, end, x, std::chars_format::fixed, 3).ptr;
    *p++ = ' ';
    p = std::to_chars(p, end, y, std::chars_format::fixed, 3).ptr;
    *p++ = ' ';
    p = std::to_chars(p, end, z, std::chars_format::fixed, 3).ptr;
    *p++ = '>';
    *p++ = ' ';
    used_ = static_cast<size_t>(p - buffer_.data());
  }
  // Called once a line; a line is far shorter than the spare kilobyte.
  void line_done() {
    if (used_ >= BLOCK) flush();
  }
  bool flush() {
    bool ok = std::fwrite(buffer_.data(), 1, used_, file_) == used_;
    used_ = 0;
    return ok;
  }

 private:
  std::FILE* file_;
  std::vector<char> buffer_;
  size_t used_ = 0;
};

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Up to `max` numbers of the line [p, end).
int parse_numbers(const char* p, const char* end, float* values, int max) {
  int count = 0;
  while (count < max) {
    while (p < end && is_space(*p)) ++p;
    if (p == end) break;
    auto result = std::from_chars(p, end, values[count]);
    if (result.ec != std::errc()) break;
    p = result.ptr;
    ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_bare_pass INPUT OUTPUT [-s]\n");
    return 2;
  }
  const bool smooth = argc > 3 && std::strcmp(argv[3], "-s") == 0;
  std::FILE* in = std::fopen(argv[1], "rb");
  std::FILE* out = std::fopen(argv[2], "wb");
  if (in == nullptr || out == nullptr) return 1;
  std::setvbuf(in, nullptr, _IONBF, 0);
  std::setvbuf(out, nullptr, _IONBF, 0);

  std::vector<char> input(BLOCK);
  size_t start = 0, end = 0;
  bool at_end = false;
  long written = 0, expected = 0;
  Output text(out);
  for (;;) {
    const char* line = input.data() + start;
    const char* newline = static_cast<const char*>(std::memchr(line, '\n', end - start));
    if (newline == nullptr) {
      if (at_end) break;
      // Keep the unread rest and read the next block after it.
      std::memmove(input.data(), line, end - start);
      end -= start;
      start = 0;
      if (input.size() - end < BLOCK / 2) input.resize(input.size() * 2);
      size_t got = std::fread(input.data() + end, 1, input.size() - end, in);
      if (got == 0) at_end = true;
      end += got;
      continue;
    }
    start = static_cast<size_t>(newline - input.data()) + 1;
    float v[12];
    if (expected == 0) {
      // A header: name, texture, three scales and the triangle count.
      const char* p = line;
      for (int field = 0; field < 5; ++field) {
        while (p < newline && is_space(*p)) ++p;
        while (p < newline && !is_space(*p)) ++p;
      }
      while (p < newline && is_space(*p)) ++p;
      std::from_chars(p, newline, expected);
      continue;
    }
    if (parse_numbers(line, newline, v, 12) < 9) return 1;
    if (smooth) {
      text.text("\tsmooth_triangle { ");
      for (int k = 0; k < 3; ++k) {
        text.vector3(v[3 * k], v[3 * k + 1], v[3 * k + 2]);
        text.vector3(v[3 * k], v[3 * k + 1], v[3 * k + 2]);
      }
    } else {
      text.text("\ttriangle { ");
      for (int k = 0; k < 3; ++k) text.vector3(v[3 * k], v[3 * k + 1], v[3 * k + 2]);
    }
    text.text(" }\r\n");
    text.line_done();
    ++written;
    --expected;
  }
  if (!text.flush()) return 1;
  std::fclose(in);
  if (std::fclose(out) != 0) return 1;
  std::printf("%ld triangle lines\n", written);
  return 0;
}
