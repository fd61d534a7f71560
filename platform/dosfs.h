// DOS file names on a POSIX file system.
//
// The program builds names as "path\name" in any case, as DOS allowed. A name
// is mapped by turning backslashes into slashes and matching each component
// case-insensitively against the directory (an exact match wins), so that
// "VXD\SCENE.VXD" opens "VXD/scene.vxd". A component that does not exist yet
// (a file being created) keeps the case the program gave it. A drive letter
// ("C:") has no meaning here and is refused.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The host path for a DOS name, or "" when the name cannot be mapped.
std::string host_path(std::string_view dos_name);

struct FileCloser {
  void operator()(std::FILE* file) const;
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file with a C mode string as the program gave it ("r", "rt", "r+t",
// "w+t", "wt+", "a+t", "rb", "wb" ...). Without "b" the file is in DOS text
// mode: a line end is written as CR LF, and read back as '\n' from CR LF or
// LF alike. Returns null when the file cannot be opened, and for anything
// that is not a plain file (a directory, a device, a pipe). Files the program
// writes go through safe_save.h instead, so that a failed save loses nothing.
File open_file(std::string_view dos_name, const char* mode);

// A text stream over bytes in memory, read with the same line-end rules; for
// readers under test and fuzzing.
File open_memory_text(std::string_view bytes);

// The whole of a file, opened as "rb"; false when it cannot be opened or
// read, or holds more than `most_bytes`.
bool read_whole_file(std::string_view dos_name, std::size_t most_bytes, std::string& bytes);

bool make_directory(std::string_view dos_name);
bool remove_file(std::string_view dos_name);

// DOS directory search (find first, find next) with a pattern such as
// "TXT\*.txt" and an attribute mask. Names come as they are on disk, in the
// order the directory gives them. Wildcards "*" and "?" match the last
// component case-insensitively; "*.*" matches every name.
class DirSearch {
 public:
  DirSearch();
  ~DirSearch();
  DirSearch(const DirSearch&) = delete;
  DirSearch& operator=(const DirSearch&) = delete;

  enum Attribute : unsigned { NORMAL = 0x00, HIDDEN = 0x02, SYSTEM = 0x04, LABEL = 0x08, DIRECTORY = 0x10, ALL = 0xFFFF };

  // False when nothing matches (or the directory does not exist).
  bool find_first(std::string_view pattern, unsigned attributes);
  bool find_next();
  const std::string& name() const { return name_; }
  bool is_directory() const { return directory_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string name_;
  bool directory_ = false;
};

}  // namespace platform
