// The safe save: a temporary file beside the target, checked at every step,
// renamed over the target only when it is whole.
//
// The temporary file takes the target's permissions (or those a new file
// would get), so a replaced file keeps its mode. It lies in the target's
// folder because a rename is only whole within one file system.
#include "platform/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/dos_text_stream.h"
#include "platform/dosfs.h"

namespace platform {

namespace {

mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

SafeSave::SafeSave(std::string_view dos_name, SaveMode mode) {
  target_ = host_path(dos_name);
  if (target_.empty()) return;
  struct stat info;
  if (::lstat(target_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(target_.c_str(), resolved) != nullptr) target_ = resolved;
  }
  const bool exists = ::stat(target_.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return;  // a directory or a device is never replaced

  std::string pattern = folder_of(target_) + "/.vexa-save-XXXXXX";
  descriptor_ = ::mkstemp(pattern.data());
  if (descriptor_ == -1) return;
  temporary_ = pattern;
  mode_t permissions = exists ? (info.st_mode & 07777) : new_file_mode();
  if (mode == SaveMode::Script) permissions |= (permissions & 0444) >> 2;
  if (::fchmod(descriptor_, permissions) != 0) {
    discard();
    return;
  }
  raw_ = ::fdopen(descriptor_, "wb");
  if (raw_ == nullptr) {
    discard();
    return;
  }
  if (mode != SaveMode::Text) {
    file_ = raw_;
    return;
  }
  file_ = open_dos_text_stream(raw_, "wb");
  if (file_ == nullptr) discard();
}

SafeSave::~SafeSave() { discard(); }

void SafeSave::discard() {
  if (file_ != nullptr)
    std::fclose(file_);  // the text stream closes the binary one under it
  else if (raw_ != nullptr)
    std::fclose(raw_);
  else if (descriptor_ != -1)
    ::close(descriptor_);
  file_ = raw_ = nullptr;
  descriptor_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

SaveResult SafeSave::finish() {
  if (file_ == nullptr) return SaveResult::OpenError;
  bool whole = std::ferror(file_) == 0 && std::ferror(raw_) == 0;
  whole = std::fflush(file_) == 0 && whole;
  whole = std::fflush(raw_) == 0 && whole;
  whole = ::fsync(descriptor_) == 0 && whole;
  // The close is the last word on whether the disk took the bytes.
  whole = std::fclose(file_) == 0 && whole;
  file_ = raw_ = nullptr;
  descriptor_ = -1;
  if (whole) return SaveResult::Saved;
  discard();
  return SaveResult::WriteError;
}

SaveResult SafeSave::replace_target() {
  if (::rename(temporary_.c_str(), target_.c_str()) == 0) {
    temporary_.clear();
    return SaveResult::Saved;
  }
  discard();
  return SaveResult::WriteError;
}

SaveResult SafeSave::commit() {
  const SaveResult finished = finish();
  return finished == SaveResult::Saved ? replace_target() : finished;
}

SaveResult commit_together(std::initializer_list<SafeSave*> saves, const SafeSave** failed) {
  SaveResult result = SaveResult::Saved;
  const SafeSave* first_failure = nullptr;
  for (SafeSave* save : saves) {
    const SaveResult finished = save->finish();
    if (result == SaveResult::Saved && finished != SaveResult::Saved) result = finished, first_failure = save;
  }
  for (SafeSave* save : saves) {
    if (result == SaveResult::Saved) {
      result = save->replace_target();
      if (result != SaveResult::Saved) first_failure = save;
    } else {
      save->discard();
    }
  }
  if (failed != nullptr) *failed = first_failure;
  return result;
}

SaveResult save_file(std::string_view dos_name, std::string_view bytes, SaveMode mode) {
  SafeSave save(dos_name, mode);
  if (save.file() == nullptr) return SaveResult::OpenError;
  std::fwrite(bytes.data(), 1, bytes.size(), save.file());
  return save.commit();
}

}  // namespace platform
