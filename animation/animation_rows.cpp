// The animation page: shown by code 92, and its commands by code.
//
// Faithful: the codes of the page and what each does, the frame counter after
// every command, the redraw a command asks for with the active shape's
// marker toggled after it, the empty cells that answer as not available.
#include "animation/animation_rows.h"

#include "animation/animation_files.h"
#include "animation/batch.h"
#include "animation/camera_view.h"
#include "animation/frame_commands.h"
#include "animation/parameter_commands.h"
#include "files/frame_file.h"
#include "ui/pictures.h"
#include "ui/status_line.h"
#include "views/redraw.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace animation {

namespace {

void open_animation_page(views::Workspace& m, const views::Press&) { show_animation_page(m); }
void open_camera(views::Workspace& m, const views::Press&) { open_camera_view(m); }

constexpr views::CommandRow<> ROWS[] = {
    {views::Row::ANIMATION_PAGE, open_animation_page},
    {views::Row::CAMERA_VIEW, open_camera},
};

void close_animation_page(views::Workspace& m) {
  ui::show_strip_page(m, "vexaim01.img");
  m.animation_page = false;
}

// The command of one code; true when it asks for the views to be redrawn.
bool run_page_command(views::Workspace& m, pov::PovState& pov, AnimationState& state, int code) {
  switch (code) {
    case 46:
    case 47:
      close_animation_page(m);
      return false;
    case 48:
    case 49:
      return save_animation(m);
    case 50:
    case 51:
      return load_animation(m);
    case 52:
    case 53:
      return generate_pov_files(m, pov);
    case 54:
      return duplicate_command(m, state);
    case 55:
      return morph_command(m, state);
    case 56:
      return effect_command(m, state);
    case 57:
      return value_command(m, state);
    case 59:
      return record_frame(m);
    case 61:
      return previous_frame(m);
    case 62:
      return next_frame(m);
    case 63:
      return first_frame(m);
    case 64:
      return last_frame(m);
    case 65:
    case 66:
      return play_frames(m);
    case 67:
    case 68:
      return false;  // the play watches these
    case 69:
      return delete_frame(m);
    case 70:
      return insert_frames(m);
    case 71:
    case 72:
      return jump_to_frame(m);
    case 73:
      return copy_frame(m);
    case 74:
      return set_frame_alpha(m);
    case 75:
      return hide_or_show(m);
    default:
      ui::show_not_available(m, code);
      return false;
  }
}

}  // namespace

std::span<const views::CommandRow<>> animation_rows() { return ROWS; }

void animation_command(views::Workspace& m, pov::PovState& pov, AnimationState& state, int code, int buttons) {
  if (buttons != 1) return;
  const bool redraw = run_page_command(m, pov, state, code);
  files::show_frame_counter(m, m.frames.current_frame, m.frames.frame_count);
  if (!redraw) return;
  m.view.full_draw = true;
  views::redraw_views(m);
  m.view.full_draw = false;
  // Deliberate: redraw_views has drawn the marker already, and this toggle
  // takes it off again, as the page always left the views after a move.
  views::toggle_marker(m);
}

void show_animation_page(views::Workspace& m) {
  ui::show_strip_page(m, "vexaim04.img");
  m.animation_page = true;
}

}  // namespace animation
