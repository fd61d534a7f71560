// The icon lookup of vexa-replay.
#include "app/icon_centre.h"

namespace app {

std::optional<platform::replay::Point> icon_centre(const shell::IconTable& icons, int code) {
  for (int slot = 0; slot < shell::ICON_TABLE_SIZE; ++slot) {
    if (slot == shell::SLOT_VIEW_AREA) continue;
    const shell::IconButton& record = icons.records[static_cast<std::size_t>(slot)];
    if (record.state != shell::BUTTON_INACTIVE && record.code == code)
      return platform::replay::Point{(record.x1 + record.x2) / 2, (record.y1 + record.y2) / 2};
  }
  return std::nullopt;
}

}  // namespace app
