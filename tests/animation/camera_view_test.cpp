// The camera view: its refusals, the moves of the camera, the look-at point
// or both, stepping through frames and recording the camera path, the
// prompts, leaving back to the entry frame, and the view through the camera.
#include "animation/camera_view.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/animation/animation_fixture.h"
#include "ui/help_texts.h"

namespace tests {
namespace {

class CameraTest : public AnimationTest {
 protected:
  CameraTest() {
    ball = add(model::SHAPE_SPHERE, "Ball", {1, 1, 1}, {0, 0, 0});
    shape(ball).colour_index = 14;
    camera = add(model::SHAPE_CAMERA, "Camera", {0.5f, 0.5f, 0.5f}, {0, 0, -20});
    lookat = add(model::SHAPE_LOOKAT, "Lookat", {0.5f, 0.5f, 0.5f}, {0, 0, 0});
    add(model::SHAPE_LIGHT, "Ligh0", {0.5f, 0.5f, 0.5f}, {0, 20, -20});
    m->scene.camera_shape = static_cast<uint16_t>(camera);
    m->scene.lookat_shape = static_cast<uint16_t>(lookat);
    m->scene.active_shape = static_cast<uint16_t>(ball);
  }
  // Frames 0..last as copies of the scene, frame `current` current.
  void frames(int last, int current) {
    m->frames.recorded_shape_count = m->scene.shape_count;
    for (int f = 0; f <= last; ++f) ASSERT_EQ(files::write_frame(*m, f), 1);
    m->frames.frame_count = static_cast<int16_t>(last);
    m->frames.current_frame = static_cast<int16_t>(current);
  }
  files::FrameRecord in_frame(int f, int slot) {
    const auto r = records(f, m->scene.shape_count);
    return r.size() < static_cast<std::size_t>(slot) ? files::FrameRecord{} : r[static_cast<std::size_t>(slot - 1)];
  }
  // A click whose command reads the keys before the mouse again: the
  // release comes after the keys.
  void click_then(int code, const std::function<void()>& keys) {
    const Point p = button(code);
    script().move(p.x, p.y).press();
    keys();
    script().release();
  }
  // The script so far, then leaving with 46.
  void camera_view() {
    click(46);
    run([&] { animation::open_camera_view(*m); });
  }
  float x_of(int slot) { return shape(slot).translation_x; }

  int ball = 0, camera = 0, lookat = 0;
};

TEST_F(CameraTest, WithoutACameraOrALookAtTheViewIsRefused) {
  struct Case {
    int camera_slot, lookat_slot;
    model::Point3 place;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, {0, 0, -20}, "Warning : Camera at <0 0 0> Move the camera before 3D view"},
      {3, 3, {0, 0, 0}, "Warning : Camera at <0 0 0> Move the camera before 3D view"},
      {2, 0, {0, 0, -20}, "In first place the camera and the look at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    m->scene.camera_shape = static_cast<uint16_t>(c.camera_slot);
    m->scene.lookat_shape = static_cast<uint16_t>(c.lookat_slot);
    shape(camera).translation_x = c.place.x, shape(camera).translation_z = c.place.z;
    m->scene.current_group = 4;
    const uint32_t before = t.backend.now;
    run([&] { animation::open_camera_view(*m); });
    EXPECT_EQ(status(), c.message);
    EXPECT_GE(t.backend.now - before, c.lookat_slot == 0 && c.camera_slot != 0 ? 500u : 2000u);
    EXPECT_EQ(m->scene.current_group, 4);
  }
}

TEST_F(CameraTest, AMoveIsLostByThePreviousFrameAndKeptByTheNext) {
  frames(2, 1);
  click(55);  // X+ in frame 1
  click(73);  // frame 0: the move is not written
  click(55);  // X+ in frame 0
  click(74);  // frame 1: frame 0 is written with it
  camera_view();
  EXPECT_EQ(in_frame(0, camera).translation[0], 0.5f);
  // The box too, which the POV files place the camera by.
  const auto box = in_frame(0, camera).bbox;
  EXPECT_FLOAT_EQ((box[model::X_MIN] + box[model::X_MAX]) / 2, 0.5f);
  EXPECT_EQ(in_frame(1, camera).translation[0], 0.0f);
  EXPECT_EQ(m->frames.current_frame, 1);
  EXPECT_EQ(x_of(camera), 0.0f);
}

TEST_F(CameraTest, LeavingBringsBackTheEntryFrameAndWhatWasRecordedThere) {
  frames(2, 1);
  click(55);  // X+ in frame 1, written by the next frame
  click(74);
  click(55);  // X+ in frame 2, never written
  camera_view();
  EXPECT_EQ(m->frames.current_frame, 1);  // back on the entry frame, not on frame 2
  EXPECT_EQ(x_of(camera), 0.5f);
  EXPECT_EQ(in_frame(2, camera).translation[0], 0.0f);

  click(55);  // not recorded: lost on leaving
  camera_view();
  EXPECT_EQ(x_of(camera), 0.5f);

  click(55);
  click(75);
  yes();  // "Record  ?"
  camera_view();
  EXPECT_EQ(x_of(camera), 1.0f);
  EXPECT_EQ(in_frame(1, camera).translation[0], 1.0f);
}

TEST_F(CameraTest, RecordingRefreshesTheBoxesSoThePovFilesSeeTheMovedCamera) {
  frames(1, 0);
  click(49);
  click(49);  // Cam/Look
  click(55);
  click(55);
  click(58);  // Z+
  click(75);
  yes();
  click(74);  // frame 1 as it was: both at x 0, z -20 and 0
  click(56);  // Y+ in frame 1, recorded
  click(75);
  yes();
  camera_view();
  const auto box = in_frame(0, camera).bbox;
  EXPECT_FLOAT_EQ((box[model::X_MIN] + box[model::X_MAX]) / 2, 1.0f);
  EXPECT_FLOAT_EQ((box[model::Z_MIN] + box[model::Z_MAX]) / 2, -19.5f);
  EXPECT_FLOAT_EQ((in_frame(1, lookat).bbox[model::Y_MIN] + in_frame(1, lookat).bbox[model::Y_MAX]) / 2, 0.5f);

  yes();  // "Generate ?"
  yes();  // "To last frame ?"
  typed("PATH");
  page(52);
  EXPECT_NE(read_file("POV/PATH0000.pov").find("location        <1.00000 0.00000 -19.50000>"), std::string::npos);
  EXPECT_NE(read_file("POV/PATH0000.pov").find("look_at <1.00000 0.00000 0.50000>"), std::string::npos);
  EXPECT_NE(read_file("POV/PATH0001.pov").find("location        <0.00000 0.50000 -20.00000>"), std::string::npos);
  EXPECT_NE(read_file("POV/PATH0001.pov").find("look_at <0.00000 0.50000 0.00000>"), std::string::npos);
}

TEST_F(CameraTest, TheTargetsAndTheirNames) {
  frames(1, 0);
  struct Case {
    int clicks;
    const char* name;
    float camera_x, lookat_x;
  };
  const Case cases[] = {{0, "Camera ", 0.5f, 0.0f}, {1, "Look_AT", 0.0f, 0.5f}, {2, "Cam/Look", 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.clicks; ++i) click(49);
    click(55);
    script().wait(1);
    run([&] { animation::camera_view_editor(*m); });  // the script ends inside the editor
    EXPECT_EQ(text(28, 1, 8).substr(0, std::string(c.name).size()), c.name);
    EXPECT_EQ(x_of(camera), c.camera_x);
    EXPECT_EQ(x_of(lookat), c.lookat_x);
    shape(camera).translation_x = 0;
    shape(lookat).translation_x = 0;
    m->icons[41].x1 = 10, m->icons[41].y1 = 50;
  }
}

TEST_F(CameraTest, TheStepAndTheDisplayStepPrompts) {
  frames(1, 0);
  m->view.group_shape_step = 5;
  const auto escape = [&] { script().key(platform::KEY_ESCAPE); };
  click_then(51, escape);  // "No": the step stays 0.5
  click(55);
  click_then(48, escape);  // "No": the display step becomes 1
  camera_view();
  EXPECT_EQ(in_frame(0, camera).translation[0], 0.0f);  // moved but not recorded
  EXPECT_EQ(m->view.group_shape_step, 1);

  click_then(51, [&] { typed("2.5"); });
  click(54);  // X-
  click(75);
  yes();
  click_then(48, [&] { typed("3"); });
  camera_view();
  EXPECT_EQ(x_of(camera), -2.5f);
  EXPECT_EQ(m->view.group_shape_step, 3);
}

TEST_F(CameraTest, PlayReadsEveryFrameAndComesBackToTheCurrentOne) {
  frames(2, 1);
  shape(camera).translation_x = 3;
  ASSERT_EQ(files::write_frame(*m, 2), 1);
  shape(camera).translation_x = 0;
  click(55);  // a move that the play does not write
  click(69);
  camera_view();
  EXPECT_EQ(x_of(camera), 0.0f);
  EXPECT_EQ(m->frames.current_frame, 1);
  EXPECT_EQ(text(29, 1, 8), "1/2     ");
}

TEST_F(CameraTest, TheViewThroughTheCameraInTheCornerWindow) {
  frames(0, 0);
  m->scene.zoom = 20;
  m->view.grid_shown = true;
  script().wait(1);
  run([&] { animation::camera_view_editor(*m); });
  // The window reaches the corner and the ball is drawn about its centre
  // (314, 214) at the camera zoom: 1 / 20 x 400 x 1.33 = 26 pixels across.
  EXPECT_EQ(m->icons[41].x1, 0);
  EXPECT_EQ(m->icons[41].y1, 0);
  EXPECT_GT(count_colour(14, 280, 190, 350, 240), 20);
  EXPECT_EQ(count_colour(14, 0, 0, 629, 429), count_colour(14, 280, 190, 350, 240));
  EXPECT_EQ(m->scene.zoom, 20.0f);
  EXPECT_TRUE(m->view.grid_shown);
  EXPECT_FALSE(m->view.camera_view);
  EXPECT_EQ(text(28, 1, 7), "Camera ");
  EXPECT_EQ(text(29, 1, 8), "0/0     ");
}

TEST_F(CameraTest, TheViewsComeBackAsTheyWereInTheMasterGroup) {
  frames(0, 0);
  m->view.view_mode = views::VIEW_ZY;
  m->scene.current_group = 2;
  m->scene.view_pan = {1, 2, 3};
  camera_view();
  EXPECT_EQ(m->scene.current_group, 0);
  EXPECT_EQ(m->view.view_mode, views::VIEW_ZY);
  EXPECT_EQ(m->scene.view_pan, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(m->scene.active_shape, ball);
  EXPECT_EQ(m->icons[41].x1, 10);
  EXPECT_EQ(m->icons[41].y1, 50);
  EXPECT_EQ(m->icons[ui::SLOT_VIEW_ZY].colour, 8);

  m->view.three_view = true;
  m->scene.zoom = 12.5f;
  m->icons[41].state = ui::BUTTON_INACTIVE;
  camera_view();
  EXPECT_FALSE(m->view.three_view);
  EXPECT_EQ(m->scene.zoom, 50.0f);
  EXPECT_EQ(m->icons[41].state, ui::BUTTON_AREA);
}

TEST_F(CameraTest, HelpTextsAndTheCellsWithoutACommand) {
  frames(0, 0);
  m->help_mode = true;
  const Point p = button(55);
  script().move(5, 5).move(p.x, p.y);
  script().wait(1);
  run([&] { animation::camera_view_editor(*m); });
  EXPECT_EQ(status(), ui::camera_page_help_text(55));
  m->help_mode = false;
  m->icons[41].x1 = 10, m->icons[41].y1 = 50;
  click(60);
  script().wait(1);
  run([&] { animation::camera_view_editor(*m); });
  EXPECT_EQ(status(), "Object 60 no available at this time");
}

}  // namespace
}  // namespace tests
