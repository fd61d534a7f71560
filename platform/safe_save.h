// Saving a file whole or not at all: every file the modeller writes goes
// through here.
//
// A save writes a temporary file in the target's own folder; only when every
// write, the flush, the sync and the close have succeeded is it renamed over
// the target. So the target is afterwards either the old file, byte for byte,
// or the new one, whole. On any failure the temporary file is removed.
//
//   platform::SafeSave save(path);            // DOS text mode: '\n' -> CR LF
//   std::fprintf(save.file(), ...);           // file() is null on OpenError
//   switch (save.commit()) { ... }            // the caller shows its message
//
// or in one call, for text composed in memory:
//
//   if (platform::save_file(path, text) != platform::SaveResult::Saved) ...
//
// A set of files that belong together (a scene's four files) is committed as
// one with commit_together(): none of its targets is replaced unless every
// one of its files was written whole.
//
// The caller shows the message its file has for the result (an open error
// and a write error usually read differently) and reports failure to its own
// caller; this service prints nothing. A save that is dropped without
// commit() (an error met while composing) leaves the target as it was.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

enum class SaveResult {
  Saved,
  // Nothing was written: the folder does not exist or refuses a new file
  // (read-only, no room for one), the name cannot be mapped, or the target
  // is not a plain file (a directory, a device).
  OpenError,
  // A write, the flush, the sync, the close or the rename failed (a full
  // disk, a file size limit); the target is as it was.
  WriteError,
};

enum class SaveMode {
  Text,    // DOS text: '\n' written as CR LF
  Binary,  // the bytes as given
  // A shell script: the bytes as given (a script with CR LF line ends does
  // not run), and executable by whoever may read it.
  Script,
};

class SafeSave {
 public:
  // Starts the save of the DOS name `dos_name`. A symbolic link is followed,
  // so the file it names is replaced and the link stays.
  explicit SafeSave(std::string_view dos_name, SaveMode mode = SaveMode::Text);
  // Without a commit the temporary file is removed and the target kept.
  ~SafeSave();
  SafeSave(const SafeSave&) = delete;
  SafeSave& operator=(const SafeSave&) = delete;

  // The stream to write to; null when the save could not be started. The
  // caller never closes it.
  std::FILE* file() const { return file_; }

  // Checks every write so far, flushes, syncs and closes the temporary file,
  // then renames it over the target. Once only; file() is null afterwards.
  SaveResult commit();

 private:
  friend SaveResult commit_together(std::initializer_list<SafeSave*> saves, const SafeSave** failed);
  // The first half of commit(): the temporary file checked and closed; on
  // failure it is removed.
  SaveResult finish();
  // The second half: the whole temporary file renamed over the target.
  SaveResult replace_target();
  void discard();

  std::FILE* file_ = nullptr;  // what the caller writes to (the text stream in text mode)
  std::FILE* raw_ = nullptr;   // the binary stream under it (the same in binary mode)
  int descriptor_ = -1;
  std::string target_;     // host path of the file to replace
  std::string temporary_;  // host path of the temporary file, "" when none
};

// Commits several saves as one: first every temporary file is checked and
// closed as commit() does; only when all of them are whole is each renamed
// over its target, in the order given. Otherwise every temporary file is
// removed, every target is kept, and the result is the first failure (an
// OpenError for a save that never started). A rename that fails (within one
// folder only a vanishing disk does that) is a WriteError: the targets
// renamed before it are new, it and the ones after it keep their old files.
// `failed`, when given, is set to the save of that first failure (null when
// all were saved), for a caller whose message names the file.
SaveResult commit_together(std::initializer_list<SafeSave*> saves, const SafeSave** failed = nullptr);

// Writes `bytes` as the whole new content of `dos_name`.
SaveResult save_file(std::string_view dos_name, std::string_view bytes, SaveMode mode = SaveMode::Text);

}  // namespace platform
