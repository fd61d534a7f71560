// The editors' commands, one row each as they land; until then the tables
// answer their buttons as not available.
#include "editors/editor_rows.h"

namespace editors {

std::span<const views::CommandRow<>> editor_rows() { return {}; }

}  // namespace editors
