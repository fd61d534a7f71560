// Redrawing every visible view, and the frame that shows which of the three
// sub-windows is current.
#pragma once

namespace views {

struct Workspace;

// With no shapes only clears the view area. Otherwise shows the zoom and
// redraws the single view, or the three sub-windows in turn (keeping the
// current view), each with the active shape's marker unless the view is
// oblique.
void redraw_views(Workspace& m);

// After a shape was deleted: the view area drawn raised and every view
// redrawn whole; then the active shape's marker is toggled in the single
// window once more (unless the view is oblique with no shapes left).
void redraw_after_delete(Workspace& m);

// The three sub-windows outlined in colour 0, the current one in colour 4.
void frame_current_window(Workspace& m);

}  // namespace views
