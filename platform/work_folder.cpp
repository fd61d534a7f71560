// Choosing the working folder at start. Guarded: a file of the user's folder
// is never replaced, whatever its case (the modeller matches names without
// regard to case, so "vexa.CFG" is its vexa.cfg), a copy lands whole or not at
// all (a start cut short leaves no half file that later starts would keep),
// and every failure is reported with the folder it concerns.
#include "platform/work_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/dosfs.h"
#include "platform/safe_save.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// The file the program reads first; a folder that has it is a data folder.
constexpr const char* DATA_MARKER = "VEXA.$$$";

bool is_plain_file(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// An entry of any kind (a dangling link too) under a name the modeller would
// take for `path`.
bool taken(const std::string& path) {
  const std::string host = host_path(path);
  struct stat info;
  return host.empty() || ::lstat(host.c_str(), &info) == 0;
}

// Makes `folder` and any missing parent, private to the user as the base
// folders of user data are meant to be.
std::string make_folders(const std::string& folder) {
  std::string path;
  for (std::size_t at = 0; at != std::string::npos;) {
    const std::size_t slash = folder.find('/', at + 1);
    path = folder.substr(0, slash);
    at = slash;
    if (path.empty() || path == "/") continue;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot make the folder " + path + ": " + std::strerror(errno);
  }
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return folder + " is not a folder";
  return "";
}

std::string copy_whole(const fs::path& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return "cannot read " + from.string();
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return "cannot read " + from.string();
  switch (save_file(to, bytes, SaveMode::Binary)) {
    case SaveResult::Saved:
      return "";
    case SaveResult::OpenError:
      return "cannot make " + to;
    case SaveResult::WriteError:
      break;
  }
  return "cannot write " + to + " (is the disk full?)";
}

// Copies every file of `data` that `folder` lacks; the number copied, or -1
// with `error` set.
int copy_missing(const std::string& data, const std::string& folder, std::string& error) {
  int copied = 0;
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(data, failure), end; !failure && entry != end; entry.increment(failure)) {
    const std::string target = folder + "/" + fs::relative(entry->path(), data).generic_string();
    if (taken(target)) continue;
    if (entry->is_directory()) {
      if (!make_directory(target)) error = "cannot make the folder " + target + ": " + std::strerror(errno);
    } else if (entry->is_regular_file()) {
      error = copy_whole(entry->path(), target);
      ++copied;
    }
    if (!error.empty()) return -1;
  }
  if (failure) {
    error = "cannot read the installed data " + data + ": " + failure.message();
    return -1;
  }
  return copied;
}

}  // namespace

std::string beside_program(std::string_view relative) {
  std::error_code failure;
  const fs::path program = fs::read_symlink("/proc/self/exe", failure);
  if (failure) return "";
  return (program.parent_path() / relative).lexically_normal().string();
}

std::string user_work_folder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/vexa";
  std::string home;
  if (const char* variable = std::getenv("HOME"); variable != nullptr && variable[0] != '\0') {
    home = variable;
  } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    home = user->pw_dir;
  }
  if (home.empty()) return "";
  return home + "/.local/share/vexa";
}

WorkFolder enter_work_folder(const std::string& installed_data) {
  WorkFolder result;
  struct stat info;
  if (is_plain_file(host_path(DATA_MARKER)) || ::stat(installed_data.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return result;
  result.folder = user_work_folder();
  if (result.folder.empty()) {
    result.error = "no home folder to work in: set HOME or XDG_DATA_HOME";
    return result;
  }
  result.error = make_folders(result.folder);
  if (!result.error.empty()) return result;
  result.copied = copy_missing(installed_data, result.folder, result.error);
  if (!result.error.empty()) return result;
  if (::chdir(result.folder.c_str()) != 0)
    result.error = "cannot work in " + result.folder + ": " + std::strerror(errno);
  return result;
}

}  // namespace platform
