// Reading POV-Ray's PPM picture. Guarded: the header's numbers are bounded
// before they size anything, and a short file is refused, not shown in part.
#include "render/ppm_picture.h"

#include <cstdio>

#include "platform/dosfs.h"

namespace render {

namespace {

// The header's fields one by one, past white space and "#" comment lines.
class HeaderReader {
 public:
  explicit HeaderReader(std::string_view bytes) : bytes_(bytes) {}
  std::string_view word() {
    for (;;) {
      while (at_ < bytes_.size() && is_space(bytes_[at_])) ++at_;
      if (at_ >= bytes_.size() || bytes_[at_] != '#') break;
      while (at_ < bytes_.size() && bytes_[at_] != '\n') ++at_;
    }
    const std::size_t start = at_;
    while (at_ < bytes_.size() && !is_space(bytes_[at_])) ++at_;
    return bytes_.substr(start, at_ - start);
  }
  // A whole number of at most `most`, or -1.
  long number(long most) {
    const std::string_view text = word();
    if (text.empty() || text.size() > 9) return -1;
    long value = 0;
    for (const char c : text) {
      if (c < '0' || c > '9') return -1;
      value = value * 10 + (c - '0');
    }
    return value <= most ? value : -1;
  }
  // Past the one white-space byte that ends the header; false when none does.
  bool end_of_header() {
    if (at_ >= bytes_.size() || !is_space(bytes_[at_])) return false;
    ++at_;
    return true;
  }
  std::string_view rest() const { return bytes_.substr(at_); }

 private:
  static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

RgbPicture refused(const char* why) {
  RgbPicture picture;
  picture.error = why;
  return picture;
}

}  // namespace

RgbPicture parse_ppm(std::string_view bytes, int most_width, int most_height) {
  HeaderReader header(bytes);
  if (header.word() != "P6") return refused("not a PPM picture");
  const long width = header.number(most_width), height = header.number(most_height);
  if (width <= 0 || height <= 0) return refused("a picture of an unexpected size");
  if (header.number(255) != 255 || !header.end_of_header()) return refused("not a picture of 8 bits a channel");
  const std::size_t size = std::size_t(width) * std::size_t(height) * 3;
  if (header.rest().size() < size) return refused("the picture is cut short");
  RgbPicture picture;
  picture.width = int(width), picture.height = int(height);
  picture.rgb.assign(header.rest().begin(), header.rest().begin() + std::ptrdiff_t(size));
  return picture;
}

RgbPicture read_ppm(std::string_view dos_name, int most_width, int most_height) {
  platform::File file = platform::open_file(dos_name, "rb");
  if (!file) return refused("no picture");
  // The header is short: the pixels of the largest picture, and a little more.
  const std::size_t most = std::size_t(most_width) * std::size_t(most_height) * 3 + 1024;
  std::string bytes(most, '\0');
  const std::size_t got = std::fread(bytes.data(), 1, most, file.get());
  bytes.resize(got);
  return parse_ppm(bytes, most_width, most_height);
}

}  // namespace render
