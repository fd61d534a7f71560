// The profile command, as it lands; until then the tables answer its button
// as not available.
#include "profiles/profile_rows.h"

namespace profiles {

std::span<const views::CommandRow<>> profile_rows() { return {}; }

}  // namespace profiles
