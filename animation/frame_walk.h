// The walk of a parameter operation over its frames: each frame read, the
// shape changed, counted, drawn and (when recording) written, and the start
// frame's values back in the scene at the end.
//
// Guarded: a frame that cannot be read or written ends the walk, so no
// frame is ever written with another frame's values; the start frame's
// values come back from its file, or from memory when that cannot be read
// (the scene must not keep another frame's values while the start frame is
// current).
#pragma once

#include <vector>

#include "files/frame_file.h"

namespace views {
struct Workspace;
}

namespace animation {

class FrameWalk {
 public:
  // The scene holds frame `start`.
  FrameWalk(views::Workspace& m, int shape, int start, bool record);

  // Frame f read into the scene; false ends the walk.
  bool read(int f);
  // Frame f's counter, the shape drawn, and frame f written when recording
  // (unless `changed` is false: the frame is left as its file holds it);
  // false ends the walk.
  bool finish(int f, bool changed = true);
  // The start frame's values back in the scene.
  void back_to_start();

 private:
  views::Workspace& m_;
  int shape_, start_;
  bool record_;
  std::vector<files::FrameRecord> start_records_;
};

}  // namespace animation
