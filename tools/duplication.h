// Duplication with increments: N copies of the active shape in one pass, copy
// k placed at the source's rotation, translation and scale plus k times an
// increment per axis, optionally orbital (a ring about the origin). The panel
// previews the copies, keeps them (Ok) or closes (Quit), and opens again after
// each pass.
#pragma once

#include <array>
#include <cstdint>

#include "tools/rms_panel.h"

namespace views {
struct Workspace;
}

namespace tools {

struct ToolState;

// The panel's values; they start afresh with each command.
struct Increments {
  std::array<float, 3> scale{};  // scene units of half extent, X Y Z
  std::array<int16_t, 3> rotation{};
  std::array<float, 3> translation{};
  int16_t count = 1;
};

// The command on the active shape; nothing happens without shapes or without
// a free slot. The orbital switch is `tools.duplication_orbital`.
void run_duplication(views::Workspace& m, ToolState& tools);

// Copy k's transform: the source's plus k times the increments, the scale by
// k times the pass's scale steps. Rotations are not reduced (350 + 2 x 20 is
// 390). A value that would be no number (a huge increment times k) keeps the
// source's value and sets `out_of_range`.
Transform copy_transform(const Transform& source, const Increments& increments, const std::array<float, 3>& scale_steps,
                         int k, bool& out_of_range);

}  // namespace tools
