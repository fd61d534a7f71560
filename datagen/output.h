// Writing the generated files: every product goes through here so that a run
// either writes a file completely or stops with a message naming it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// The folder a run writes into (data/ itself, or a scratch folder for the
// reproduction test). Sub-folders are created as needed.
class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  // Writes name (relative, '/' separated) with exactly these bytes; exits the
  // program with a message when the file cannot be written in full.
  void write(std::string_view name, std::string_view bytes) const;
  void write(std::string_view name, const std::vector<uint8_t>& bytes) const;
  void make_folder(std::string_view name) const;

 private:
  std::string root_;
};

// Text the way DOS wrote it: each line ends in CR LF.
class DosText {
 public:
  void line(std::string_view text);
  // printf-style line; the caller's format has no line end of its own.
  void linef(const char* format, ...) __attribute__((format(printf, 2, 3)));
  const std::string& bytes() const { return text_; }

 private:
  std::string text_;
};

// Reads a whole file (gzip-compressed when the name ends in ".gz"); exits with
// a message when it is missing, since every source is a required package file.
std::vector<uint8_t> read_source(const std::string& path);

[[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace datagen
