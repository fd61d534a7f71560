// Where vexa-replay clicks for `click-code CODE`: the centre of the first
// active icon-table record with that code.
#pragma once

#include <optional>

#include "platform/replay/replay_backend.h"
#include "ui/icon_table.h"

namespace app {

// Slots 0..149 in order, skipping slot 1 (it refers to the current view
// window, which has a record of its own); a record counts when its state is
// not 0. The centre is ((x1 + x2) / 2, (y1 + y2) / 2).
std::optional<platform::replay::Point> icon_centre(const ui::IconTable& icons, int code);

}  // namespace app
