// The temporary folder: mkdtemp to make it, std::filesystem to remove it.
#include "platform/temp_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

std::string temporary_files_folder() {
  const char* named = std::getenv("TMPDIR");
  struct stat info;
  // stat follows links, so a link to a folder counts; an unset, empty or relative TMPDIR falls
  // back to /tmp.
  if (named != nullptr && named[0] == '/' && ::stat(named, &info) == 0 && S_ISDIR(info.st_mode)) return named;
  return "/tmp";
}

}  // namespace

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = temporary_files_folder();
  if (pattern.back() != '/') pattern += '/';
  pattern.append(prefix).append("-XXXXXX");
  // mkdtemp writes the chosen name over the six X's in place, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error_ = std::strerror(errno);
    return;
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  // With an error code, a failed removal does not throw filesystem_error out of the destructor,
  // which would terminate the program.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
