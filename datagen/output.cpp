// Writing the generated files and reading the package files they come from.
// Guards: a file is written to a temporary name and renamed only when every
// byte is out, so a failed run never leaves a half-written file in data/.
#include "datagen/output.h"

#include <zlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace datagen {

void fail(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("datagen: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
  std::exit(2);
}

void Output::make_folder(std::string_view name) const {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(root_) / name, error);
  if (error)
    fail("cannot create folder %s/%.*s: %s", root_.c_str(), int(name.size()), name.data(), error.message().c_str());
}

void Output::write(std::string_view name, std::string_view bytes) const {
  std::filesystem::path path = std::filesystem::path(root_) / name;
  if (path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) fail("cannot create folder for %s: %s", path.c_str(), error.message().c_str());
  }
  std::filesystem::path temporary = path;
  temporary += ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) fail("cannot create %s", temporary.c_str());
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = (std::fclose(file) == 0) && written;
  if (!written) {
    std::remove(temporary.c_str());
    fail("cannot write %s", path.c_str());
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) fail("cannot rename %s: %s", temporary.c_str(), error.message().c_str());
}

void Output::write(std::string_view name, const std::vector<uint8_t>& bytes) const {
  write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void DosText::line(std::string_view text) {
  text_ += text;
  text_ += "\r\n";
}

void DosText::linef(const char* format, ...) {
  char buffer[512];
  std::va_list args;
  va_start(args, format);
  int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length < 0 || length >= int(sizeof buffer)) fail("line too long for the text writer: %s", format);
  line(std::string_view(buffer, std::size_t(length)));
}

std::vector<uint8_t> read_source(const std::string& path) {
  std::vector<uint8_t> bytes;
  // gzread also reads a file that is not compressed, so one path serves both.
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) fail("cannot open source %s (is its Debian package installed?)", path.c_str());
  uint8_t chunk[16384];
  for (;;) {
    int got = gzread(file, chunk, sizeof chunk);
    if (got < 0) {
      gzclose(file);
      fail("cannot read source %s", path.c_str());
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  gzclose(file);
  return bytes;
}

}  // namespace datagen
