// DOS directory search (find first, find next) over opendir and readdir.
//
// Names come as they are on disk, in the directory's own order. The pattern's
// last component is matched without regard to case, "*" any run of
// characters, "?" one character, and a trailing ".*" also matching names
// without an extension (so "*.*" matches every name), as DOS matched. The
// entries "." and ".." are only found when asked for by name. Directories are
// found when the attribute mask asks for them (DIRECTORY, or ALL).
#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <string>

#include "platform/dosfs.h"

namespace platform {

namespace {

bool wildcard_match(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                                        std::tolower(static_cast<unsigned char>(name[n])))) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++, resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1, n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool dos_match(std::string_view pattern, std::string_view name) {
  if (name == "." || name == "..") return pattern == name;
  if (wildcard_match(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos && wildcard_match(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace

struct DirSearch::State {
  DIR* dir = nullptr;
  std::string directory;  // host path, "" for the current directory
  std::string pattern;
  unsigned attributes = 0;

  ~State() {
    if (dir != nullptr) closedir(dir);
  }
};

DirSearch::DirSearch() = default;
DirSearch::~DirSearch() = default;

bool DirSearch::find_first(std::string_view pattern, unsigned attributes) {
  state_.reset();
  const std::size_t split = pattern.find_last_of("\\/");
  std::string directory;
  if (split != std::string_view::npos) {
    directory = host_path(split == 0 ? pattern.substr(0, 1) : pattern.substr(0, split));
    if (directory.empty()) return false;
  } else if (pattern.size() >= 2 && pattern[1] == ':') {
    return false;  // "C:*.*": a drive of its own
  }
  auto state = std::make_unique<State>();
  state->dir = opendir(directory.empty() ? "." : directory.c_str());
  if (state->dir == nullptr) return false;
  state->directory = directory;
  state->pattern = std::string(split == std::string_view::npos ? pattern : pattern.substr(split + 1));
  state->attributes = attributes;
  state_ = std::move(state);
  return find_next();
}

bool DirSearch::find_next() {
  if (!state_) return false;
  while (const dirent* entry = readdir(state_->dir)) {
    const std::string_view name = entry->d_name;
    if (!dos_match(state_->pattern, name)) continue;
    bool directory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      const std::string path =
          state_->directory.empty() ? std::string(name) : state_->directory + "/" + std::string(name);
      struct stat info;
      directory = ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    if (directory && !(state_->attributes & DIRECTORY)) continue;
    name_ = name;
    directory_ = directory;
    return true;
  }
  state_.reset();
  return false;
}

}  // namespace platform
