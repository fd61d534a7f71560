// The fixture of the animation's tests: the modeller with its TEMP, POV and
// VXD folders, a shape whose place marks each frame (frame f holds it at
// x = 10 f), and the page's commands run with a script of answers.
#pragma once

#include <string>
#include <vector>

#include "animation/animation_rows.h"
#include "files/frame_file.h"
#include "platform/dosfs.h"
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace tests {

class AnimationTest : public ModellerTest {
 protected:
  AnimationTest() {
    m->paths.set(model::TEMP_PATH, "TEMP");
    m->paths.set(model::POV_PATH, "POV");
    m->paths.set(model::VXD_PATH, "VXD");
    m->paths.set(model::TXT_PATH, "TXT");
    for (const char* folder : {"TEMP", "POV", "VXD", "TXT"}) make_directory(folder);
    // The records under the icon strip, thirty cells of 19 pixels from x 67.
    for (int cell = 0; cell < 30; ++cell)
      set_button(46 + cell, 67 + 19 * cell, 452, 85 + 19 * cell, 477, ui::INVISIBLE_COLOUR, ui::BUTTON_ACTIVE);
  }

  // Frames 0..last of one shape "Ball" at x = 10 f, with frame `current`
  // current and in the scene.
  void make_frames(int last, int current = 0) {
    if (m->scene.shape_count == 0) add_shape("Ball", {-1, 1, -1, 1, -1, 1});
    m->frames.recorded_shape_count = m->scene.shape_count;
    for (int f = 0; f <= last; ++f) {
      shape(1).translation_x = 10.0f * static_cast<float>(f);
      ASSERT_EQ(files::write_frame(*m, f), 1);
    }
    m->frames.frame_count = static_cast<int16_t>(last);
    m->frames.current_frame = static_cast<int16_t>(current);
    shape(1).translation_x = 10.0f * static_cast<float>(current);
  }
  // The records of frame f's work file, read as they stand (-1 records when
  // the file is damaged or missing).
  std::vector<files::FrameRecord> records(int f, int count = 194) {
    std::vector<files::FrameRecord> got;
    platform::File file = platform::open_file(files::work_frame_path(m->paths, f), "rt");
    if (!file) return {};
    const files::FrameParse parse = files::parse_frame_records(file.get(), count, got);
    return parse.status == files::FrameParse::DAMAGED ? std::vector<files::FrameRecord>{} : got;
  }
  // Shape 1's x in frame f's file.
  float frame_x(int f) {
    const auto r = records(f, 1);
    return r.empty() ? -1.0f : r[0].translation[0];
  }
  // Frames 0..frame_count as the places of shape 1.
  std::vector<float> frame_places() {
    std::vector<float> places;
    for (int f = 0; f <= m->frames.frame_count; ++f) places.push_back(frame_x(f));
    return places;
  }

  // The script's answers: Enter or Escape in the yes/no box, which takes a
  // key on the turn after it reads it and then looks for another (the two
  // waits keep what follows from being read there); a typed answer ended
  // with Enter.
  FakeBackend& yes() { return script().key(platform::KEY_ENTER).wait(1).wait(1); }
  FakeBackend& no() { return script().key(platform::KEY_ESCAPE).wait(1).wait(1); }
  FakeBackend& typed(const std::string& text) { return script().type(text).key(platform::KEY_ENTER); }
  // The page's command of `code` with the left button.
  void page(int code) {
    run([&] { animation::animation_command(*m, m->pov, m->animation, code, 1); });
  }
};

}  // namespace tests
