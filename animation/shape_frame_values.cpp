// The active shape's alpha and visibility in the current frame. Both change
// the scene only; the frame file gets them at its next write.
//
// Faithful: the texts, the positions of the questions, and the alpha taken
// only strictly between 0 and 1.
#include <string>

#include "animation/frame_commands.h"
#include "animation/questions.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

namespace {

model::Shape& active(views::Workspace& m) { return m.scene.shapes[m.scene.active_shape]; }

}  // namespace

bool set_frame_alpha(views::Workspace& m) {
  ui::show_status(m, "Input the Alpha color of the Active Shape for this Frame");
  if (!ask_yes(m, "Alpha Color ?", 470)) return false;
  const std::string answer = ask_typed(m, "Input the Alpha Value [0.0]->[1.0] :", 10);
  if (answer == "No") return false;
  const float alpha = ui::leading_float(answer.c_str());
  if (alpha > 0.0f && alpha < 1.0f) active(m).alpha = alpha;
  return false;
}

bool hide_or_show(views::Workspace& m) {
  ui::show_status(m, "Hidden or UNhidden Active Shape ?");
  model::Shape& shape = active(m);
  if (shape.hidden != 0) {
    if (ask_yes(m, "Unhidden sh ?", 470)) shape.hidden = 0;
  } else if (ask_yes(m, "Hidden shape ?", 470)) {
    shape.hidden = 1;
  }
  return false;
}

}  // namespace animation
