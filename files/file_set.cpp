// Naming the files of a set. A DOS path separates its components with
// backslashes; the paths of vexa.cfg may hold slashes as well.
#include "files/file_set.h"

#include "files/scene_files.h"

namespace files {

const FileSet& file_set(int code) { return code == ANIMATION_SET ? ANIMATION_FILE_SET : SCENE_SET; }

std::string with_extension(std::string_view base, const char* extension) { return std::string(base) + "." + extension; }

std::string replace_extension(std::string_view path, const char* extension) {
  const std::size_t separator = path.find_last_of("\\/:");
  const std::size_t name_start = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || dot < name_start) return with_extension(path, extension);
  return with_extension(path.substr(0, dot), extension);
}

}  // namespace files
