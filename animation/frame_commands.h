// The frame commands of the animation page: record, step, jump, copy,
// delete and insert frames, play them, and the active shape's alpha and
// visibility in this frame. Each answers whether the views are to be redrawn
// (the page redraws them after the command).
//
// Moving to another frame writes the current one first; when that write or
// the read of the other frame fails, the move stops with its message and the
// scene keeps the current frame's values, so no edit is lost.
#pragma once

namespace views {
struct Workspace;
}

namespace animation {

// The current frame written, then frame `target` read and made current.
// False, nothing moved, when either fails.
bool go_to_frame(views::Workspace& m, int target);

bool record_frame(views::Workspace& m);     // 59
bool previous_frame(views::Workspace& m);   // 61
bool next_frame(views::Workspace& m);       // 62, "New Frame ?" on the last
bool first_frame(views::Workspace& m);      // 63
bool last_frame(views::Workspace& m);       // 64
bool play_frames(views::Workspace& m);      // 65, 66; stopped by 67 and 68
bool delete_frame(views::Workspace& m);     // 69
bool insert_frames(views::Workspace& m);    // 70
bool jump_to_frame(views::Workspace& m);    // 71, 72
bool copy_frame(views::Workspace& m);       // 73
bool set_frame_alpha(views::Workspace& m);  // 74
bool hide_or_show(views::Workspace& m);     // 75

// The mouse read once: the left button held with the pointer on icon `code`
// or `other_code` (the stop icons that a play looks at after each frame).
bool left_held_on(views::Workspace& m, int code, int other_code);

}  // namespace animation
