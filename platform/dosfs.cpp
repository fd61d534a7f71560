// DOS file names on a POSIX file system: mapping names, opening files, making
// and removing them.
//
// A name "PATH\NAME" becomes "PATH/NAME" with each component matched against
// the directory without regard to case (an exact match first, then the first
// match in name order, so the choice does not depend on the directory's
// order). Guarded: a drive letter ("C:\SCENES", typed by a user) names a disk
// that does not exist here: it is refused, so that opening fails cleanly
// instead of creating a file called "C:". An absolute host path ("/home/...")
// is taken as it is given, component by component, like a relative one.
#include "platform/dosfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/dos_text_stream.h"

namespace platform {

namespace {

// The name on disk for `component` in `directory`, or the component itself
// when the directory has no such entry (or cannot be read).
std::string match_component(const std::string& directory, const std::string& component) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return component;
  std::string found;
  bool exact = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == component) {
      exact = true;
      break;
    }
    if (same_ignoring_case(name, component) && (found.empty() || name < found)) found = name;
  }
  closedir(dir);
  return exact || found.empty() ? component : found;
}

// Only a plain file is a file here, as on DOS: a directory, a device (a link
// to /dev/zero never ends) or a pipe is refused as a name that cannot be
// opened. The open does not wait for a pipe's other end before it is refused.
std::FILE* open_plain_file(const std::string& path, char kind, bool update, const char* host_mode) {
  int flags = update ? O_RDWR : kind == 'r' ? O_RDONLY : O_WRONLY;
  if (kind == 'w') flags |= O_CREAT | O_TRUNC;
  if (kind == 'a') flags |= O_CREAT | O_APPEND;
  const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor == -1) return nullptr;
  struct stat info;
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(descriptor, F_SETFL, flags & O_APPEND) != 0) {
    ::close(descriptor);
    return nullptr;
  }
  std::FILE* file = ::fdopen(descriptor, host_mode);
  if (file == nullptr) ::close(descriptor);
  return file;
}

}  // namespace

std::string host_path(std::string_view dos_name) {
  if (dos_name.empty() || dos_name.find('\0') != std::string_view::npos) return {};
  if (dos_name.size() >= 2 && dos_name[1] == ':' && std::isalpha(static_cast<unsigned char>(dos_name[0]))) return {};

  std::vector<std::string> components;
  std::string current;
  for (const char ch : dos_name) {
    if (ch == '\\' || ch == '/') {
      components.push_back(current);
      current.clear();
    } else {
      current += ch;
    }
  }
  components.push_back(current);

  const bool absolute = dos_name[0] == '\\' || dos_name[0] == '/';
  std::string path = absolute ? "/" : "";
  bool exists = true;  // while the directory so far exists, components are matched
  for (const std::string& component : components) {
    if (component.empty() || component == ".") continue;
    const std::string name = exists && component != ".." ? match_component(path, component) : component;
    const std::string next = path.empty() || path.back() == '/' ? path + name : path + "/" + name;
    if (exists) {
      struct stat info;
      exists = ::stat(next.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    path = next;
  }
  return path.empty() ? "." : path;
}

void FileCloser::operator()(std::FILE* file) const {
  if (file != nullptr) std::fclose(file);
}

File open_file(std::string_view dos_name, const char* mode) {
  if (mode == nullptr) return nullptr;
  const std::string_view m = mode;
  if (m.empty() || (m[0] != 'r' && m[0] != 'w' && m[0] != 'a')) return nullptr;
  bool update = false, binary = false;
  for (const char flag : m.substr(1)) {
    if (flag == '+')
      update = true;
    else if (flag == 'b')
      binary = true;
    else if (flag != 't')
      return nullptr;
  }
  const std::string path = host_path(dos_name);
  if (path.empty()) return nullptr;
  std::string host_mode(1, m[0]);
  if (update) host_mode += '+';
  host_mode += 'b';
  std::FILE* raw = open_plain_file(path, m[0], update, host_mode.c_str());
  if (raw == nullptr) return nullptr;
  if (binary) return File(raw);
  std::FILE* text = open_dos_text_stream(raw, host_mode.c_str());
  if (text == nullptr) std::fclose(raw);
  return File(text);
}

File open_memory_text(std::string_view bytes) { return File(open_dos_text_memory(bytes)); }

bool read_whole_file(std::string_view dos_name, std::size_t most_bytes, std::string& bytes) {
  const File file = open_file(dos_name, "rb");
  if (!file) return false;
  char chunk[65536];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
    bytes.append(chunk, got);
    if (bytes.size() > most_bytes) return false;
  }
  return std::ferror(file.get()) == 0;
}

bool make_directory(std::string_view dos_name) {
  const std::string path = host_path(dos_name);
  return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

// Files only, as DOS deleted them: a directory is not removed.
bool remove_file(std::string_view dos_name) {
  const std::string path = host_path(dos_name);
  return !path.empty() && ::unlink(path.c_str()) == 0;
}

}  // namespace platform
