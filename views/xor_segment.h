// Exclusive-or segments for the marker and the preview.
#pragma once

namespace views {

struct Workspace;

// One exclusive-or segment from (x0, y0) to (x1, y1), drawn as the program's
// xor_move_to then xor_line_to: the start pixel is inverted, the end pixel is
// left for the next segment. Guarded: the exclusive-or line steps pixel by
// pixel, so a segment reaching far off the screen is first cut to a margin
// around it; on-screen pixels of horizontal and vertical segments stay the
// same, and the same segment is always cut the same way, so drawing it twice
// still restores the screen.
void xor_segment(Workspace& m, int x0, int y0, int x1, int y1);

}  // namespace views
