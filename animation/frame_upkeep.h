// Keeping the frames in step with the scene: the main loop runs this after
// every pass, so that shapes created while an animation exists are appended
// to every frame with their present values.
#pragma once

namespace views {
struct Workspace;
}

namespace animation {

// When frames exist and shape_count differs from the recorded count R, every
// frame is rewritten with shape_count records (the new shapes visible, alpha
// 0.0, as they stand in the scene). R ends equal to shape_count in any case.
void update_all_frames(views::Workspace& m);

}  // namespace animation
