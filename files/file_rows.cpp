// The scene files' commands, one row each as they land; until then the tables
// answer their buttons as not available.
#include "files/file_rows.h"

namespace files {

std::span<const views::CommandRow<>> file_rows() { return {}; }

}  // namespace files
