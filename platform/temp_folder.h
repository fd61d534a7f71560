// A folder of one's own for files nobody keeps: made new and empty under the
// system's folder for temporary files, and removed with everything in it
// when the object goes.
//
//   platform::TempFolder folder("vexa-render");
//   if (!folder.made()) ... folder.error() ...
//   platform::save_file(folder.path() + "/scene.pov", text);
//
// The folder is under $TMPDIR when that names a folder, /tmp otherwise, named
// PREFIX-XXXXXX with six random characters, and only its owner may enter it.
// Removal does not follow symbolic links: a link inside goes, what it points
// to stays.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool made() const { return !path_.empty(); }
  // The folder's host path (absolute), "" when it could not be made.
  const std::string& path() const { return path_; }
  // Why it could not be made.
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

}  // namespace platform
