// The camera view's own screen: its page of the icon strip, the view window
// moved to the screen's top-left corner, and the commands of codes 46 to 75.
//
// Faithful: the entry (the screen cleared, the page, the help button, the
// entry frame written, "Camera ", the counter), the mouse looked at when its
// place or buttons change, the help texts of the camera page in help mode,
// the icons inverted while their command runs (Record flashes before its
// question, play inverts both its cells), the prompts and widths, "No" to
// the step keeping it and to the display step giving 1, the moves on the
// target (both shapes with Cam/Look), play without writing the current frame
// first, previous frame without writing it (a move not recorded is lost),
// next frame writing it, Record drawing the camera and the look-at so that
// their boxes follow the moves before the frame is written, the cells that
// answer "Object %i no available at this time". Guarded: the next frame
// refreshes the two boxes as Record does before it writes the frame it
// leaves, since the POV files place the camera by its box: the program kept
// the moved translation there with the old box, so the renders of a kept
// move showed the camera where it had been. Leaving brings the
// entry frame back as the current frame too (the program read its values but
// left the counter on the frame shown last, whose file the next write would
// have filled with the entry frame's values); when the entry frame cannot
// be read back, or could not be written on entry, its values come back from
// memory; a frame that cannot be read is not moved to; a step typed that is
// not a finite number keeps the step.
#include <cmath>
#include <string>
#include <vector>

#include "animation/camera_view.h"
#include "animation/frame_commands.h"
#include "animation/questions.h"
#include "files/frame_file.h"
#include "ui/buttons.h"
#include "ui/help_texts.h"
#include "ui/mouse_poll.h"
#include "ui/pictures.h"
#include "ui/pointer_guard.h"
#include "ui/status_line.h"
#include "ui/xor_line.h"
#include "views/draw.h"
#include "views/main_screen.h"
#include "views/projection.h"
#include "views/workspace.h"

namespace animation {

namespace {

constexpr int FIRST_CODE = 46, LAST_CODE = 75;
constexpr int CODE_PLAY = 69, CODE_PLAY_TOO = 70, CODE_STOP = 71, CODE_STOP_TOO = 72;
constexpr const char* TARGET_NAMES[] = {"Camera ", "Look_AT", "Cam/Look"};

enum Target { CAMERA = 0, LOOKAT = 1, BOTH = 2 };

// The arrows: the translation each one changes, and in which direction.
struct Move {
  int code;
  float model::Shape::*axis;
  float sign;
};
constexpr Move MOVES[] = {
    {54, &model::Shape::translation_x, -1.0f}, {55, &model::Shape::translation_x, 1.0f},
    {56, &model::Shape::translation_y, 1.0f},  {57, &model::Shape::translation_y, -1.0f},
    {58, &model::Shape::translation_z, 1.0f},  {59, &model::Shape::translation_z, -1.0f},
};

class CameraEditor {
 public:
  explicit CameraEditor(views::Workspace& m)
      : m_(m), entry_frame_(m.frames.current_frame), entry_records_(files::scene_frame_records(m)) {}

  void enter();
  void run();

 private:
  void command(int code);
  void leave();
  void move(float model::Shape::*axis, float delta);
  void ask_display_step();
  void ask_step();
  void next_target();
  void play();
  void previous();
  void next();
  void record();
  void refresh_boxes();
  void show_target();
  // The current frame written; the entry frame's values kept in memory too.
  bool write_current();
  void invert(int code, int last_code);

  views::Workspace& m_;
  int target_ = CAMERA;
  float step_ = 0.5f;
  const int entry_frame_;
  std::vector<files::FrameRecord> entry_records_;
  bool entry_written_ = false;
  int16_t window_x1_ = 0, window_y1_ = 0;
  bool redraw_ = false;
  bool open_ = true;
};

bool CameraEditor::write_current() {
  const int current = m_.frames.current_frame;
  if (files::write_frame(m_, current) != 1) return false;
  if (current == entry_frame_) {
    entry_records_ = files::scene_frame_records(m_);
    entry_written_ = true;
  }
  return true;
}

void CameraEditor::invert(int code, int last_code) {
  const ui::IconButton& first = m_.icons[code];
  const ui::IconButton& last = m_.icons[last_code];
  ui::invert_rectangle(m_, first.x1, first.y1, last.x2, last.y2);
}

void CameraEditor::show_target() {
  ui::PointerHidden hidden(m_.mouse);
  m_.vga.set_text_position(28, 1);
  // Deliberate: the names are printed over each other without blanks, so
  // "Camera " after "Cam/Look" leaves its last letter: "Camera k".
  m_.vga.out_text(TARGET_NAMES[target_]);
}

void CameraEditor::enter() {
  m_.vga.set_mode(platform::VideoMode::Colour16);
  ui::show_strip_page(m_, "vexaim03.img");
  ui::draw_button(m_, m_.icons[ui::CODE_HELP], ui::BUTTON_RAISED);
  entry_written_ = files::write_frame(m_, entry_frame_) == 1;
  show_target();
  files::show_frame_counter(m_, m_.frames.current_frame, m_.frames.frame_count);
  ui::IconButton& window = m_.icons[ui::SLOT_SINGLE_WINDOW];
  window_x1_ = window.x1;
  window_y1_ = window.y1;
  window.x1 = 0;
  window.y1 = 0;
  views::select_view_area(m_, m_.view.view_mode);
  ui::clear_status_line(m_);
  draw_camera_view(m_);
  m_.mouse.show();
}

void CameraEditor::run() {
  ui::MousePoll mouse(m_);
  while (open_) {
    if (!mouse.changed()) continue;
    for (int slot = FIRST_CODE; slot <= LAST_CODE && open_; ++slot) {
      const ui::IconButton& icon = m_.icons[slot];
      if (ui::hit_button(icon, mouse.x, mouse.y) == -1) continue;
      if (m_.help_mode) ui::show_help_camera(m_, icon.code);
      if (mouse.b == 1) command(icon.code);
      if (open_ && redraw_) {
        draw_camera_view(m_);
        redraw_ = false;
      }
    }
  }
}

void CameraEditor::command(int code) {
  switch (code) {
    case 46:
    case 47:
      leave();
      return;
    case CODE_PLAY:
    case CODE_PLAY_TOO:
      invert(CODE_PLAY, CODE_PLAY_TOO);
      play();
      invert(CODE_PLAY, CODE_PLAY_TOO);
      return;
    case CODE_STOP:
    case CODE_STOP_TOO:
      return;  // the play looks at these
    case 75:
      invert(code, code);
      ui::delay_ms(m_, 100);
      invert(code, code);
      record();
      return;
    default:
      break;
  }
  const Move* move = nullptr;
  for (const Move& candidate : MOVES)
    if (candidate.code == code) move = &candidate;
  void (CameraEditor::*action)() = nullptr;
  if (code == 48) action = &CameraEditor::ask_display_step;
  if (code == 49) action = &CameraEditor::next_target;
  if (code == 51) action = &CameraEditor::ask_step;
  if (code == 73) action = &CameraEditor::previous;
  if (code == 74) action = &CameraEditor::next;
  if (move == nullptr && action == nullptr) {
    ui::show_not_available(m_, code);
    return;
  }
  invert(code, code);
  if (move != nullptr)
    this->move(move->axis, move->sign * step_);
  else
    (this->*action)();
  invert(code, code);
}

void CameraEditor::next_target() {
  target_ = (target_ + 1) % 3;
  show_target();
}

void CameraEditor::leave() {
  ui::IconButton& window = m_.icons[ui::SLOT_SINGLE_WINDOW];
  window.x1 = window_x1_;
  window.y1 = window_y1_;
  views::select_view_area(m_, m_.view.view_mode);
  views::build_main_screen(m_);
  if (!entry_written_ || files::read_frame(m_, entry_frame_) != 1) files::apply_frame_records(m_, entry_records_);
  m_.frames.current_frame = static_cast<int16_t>(entry_frame_);
  open_ = false;
}

void CameraEditor::move(float model::Shape::*axis, float delta) {
  model::Scene& scene = m_.scene;
  if (target_ != LOOKAT) scene.shapes[scene.camera_shape % model::SHAPE_TABLE_SIZE].*axis += delta;
  if (target_ != CAMERA) scene.shapes[scene.lookat_shape % model::SHAPE_TABLE_SIZE].*axis += delta;
  redraw_ = true;
}

void CameraEditor::ask_display_step() {
  const std::string answer = ask_typed(m_, "Input the new 'Groupe Shape' display step [1]: ", 10);
  const int step = answer == "No" ? 1 : ui::leading_integer(answer.c_str());
  m_.view.group_shape_step = static_cast<int16_t>(step < INT16_MIN ? INT16_MIN : step > INT16_MAX ? INT16_MAX : step);
}

void CameraEditor::ask_step() {
  const std::string answer = ask_typed(m_, "Input the new X-Y-Z  step : ", 10);
  if (answer == "No") return;
  const float step = ui::leading_float(answer.c_str());
  if (std::isfinite(step)) step_ = step;
}

// Deliberate: the current frame is not written first, so a move not
// recorded is lost by a play, as by the previous frame.
void CameraEditor::play() {
  const std::vector<files::FrameRecord> shown = files::scene_frame_records(m_);
  for (int f = 0; f <= m_.frames.frame_count; ++f) {
    if (files::read_frame(m_, f) != 1) break;
    draw_camera_view(m_);
    if (left_held_on(m_, CODE_STOP, CODE_STOP_TOO)) break;
    files::show_frame_counter(m_, f, m_.frames.frame_count);
  }
  if (files::read_frame(m_, m_.frames.current_frame) != 1) files::apply_frame_records(m_, shown);
  files::show_frame_counter(m_, m_.frames.current_frame, m_.frames.frame_count);
  redraw_ = true;
}

void CameraEditor::previous() {
  model::FrameStore& frames = m_.frames;
  if (frames.frame_count == 0 || frames.current_frame <= 0) return;
  if (files::read_frame(m_, frames.current_frame - 1) != 1) return;
  --frames.current_frame;
  files::show_frame_counter(m_, frames.current_frame, frames.frame_count);
  redraw_ = true;
}

void CameraEditor::next() {
  model::FrameStore& frames = m_.frames;
  if (frames.current_frame >= frames.frame_count) return;
  refresh_boxes();
  if (!write_current()) return;
  if (files::read_frame(m_, frames.current_frame + 1) != 1) return;
  ++frames.current_frame;
  files::show_frame_counter(m_, frames.current_frame, frames.frame_count);
  redraw_ = true;
}

void CameraEditor::record() {
  if (!ask_yes(m_, "Record  ?", 270)) return;
  refresh_boxes();
  write_current();
}

// Deliberate: drawn in the views' XY projection, over the picture through
// the camera, until the next redraw; the drawing is what refreshes the boxes
// the POV files place the camera and the look-at by.
void CameraEditor::refresh_boxes() {
  views::draw_shape(m_, m_.icons.view_area(), m_.scene.camera_shape);
  views::draw_shape(m_, m_.icons.view_area(), m_.scene.lookat_shape);
}

}  // namespace

void camera_view_editor(views::Workspace& m) {
  CameraEditor editor(m);
  editor.enter();
  editor.run();
}

}  // namespace animation
