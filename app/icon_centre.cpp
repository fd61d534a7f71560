// The icon lookup of vexa-replay.
#include "app/icon_centre.h"

namespace app {

// The halves are integer divisions: x1 = 10 and x2 = 15 give 12. The result is empty when no
// record matches, so callers must test it.
std::optional<platform::replay::Point> icon_centre(const ui::IconTable& icons, int code) {
  for (int slot = 0; slot < ui::ICON_TABLE_SIZE; ++slot) {
    if (slot == ui::SLOT_VIEW_AREA) continue;
    const ui::IconButton& record = icons.records[static_cast<std::size_t>(slot)];
    if (record.state != ui::BUTTON_INACTIVE && record.code == code)
      return platform::replay::Point{(record.x1 + record.x2) / 2, (record.y1 + record.y2) / 2};
  }
  return std::nullopt;
}

}  // namespace app
