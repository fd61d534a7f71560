// The view areas and their origins, the view projections, the camera angles
// and the perspective.
#include "views/projection.h"

#include <gtest/gtest.h>

#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using model::Point3;

// Checks the arithmetic that takes scene points to the screen. select_view_area chooses the window
// and computes the screen origin from its centre, the pan and the zoom; project_vertex then adds
// the scaled coordinates to that origin, so the area must be selected first. The tests set
// view_mode as well as passing the mode, because project_vertex takes no mode argument. Camera
// angles and perspective depend on their arguments alone and need no fixture.
class Projection : public ModellerTest {};

TEST_F(Projection, SelectViewAreaPicksTheWindowAndHalvesInIntegers) {
  // Single view: window 41 whatever the mode; (10 + 619/2, 50 + 379/2).
  views::select_view_area(*m, views::VIEW_ZY);
  EXPECT_EQ(m->icons.view_area_slot, 41);
  // Integer halving turns 619/2 into 309, hence 319; a float division would give 319.5 and shift
  // everything by half a pixel.
  EXPECT_EQ(m->view.screen_origin_x, 319.0f);
  EXPECT_EQ(m->view.screen_origin_y, 239.0f);

  m->view.three_view = true;
  // Indexed by view mode, which starts at 1, so entry 0 is only a filler.
  const int slots[] = {0, 42, 43, 44};
  for (int mode = views::VIEW_XY; mode <= views::VIEW_ZY; ++mode) {
    m->view.view_mode = static_cast<int16_t>(mode);
    views::select_view_area(*m, mode);
    EXPECT_EQ(m->icons.view_area_slot, slots[mode]) << mode;
  }
  // Window 44: (10 + 309/2, 240 + 189/2) = (164, 334).
  EXPECT_EQ(m->view.screen_origin_x, 164.0f);
  EXPECT_EQ(m->view.screen_origin_y, 334.0f);
}

TEST_F(Projection, PanMovesTheOriginPerView) {
  // Three different values show which axis moved the origin: at zoom 50 they become 50, 100 and
  // 150 pixels. The vertical part is subtracted because screen y grows downwards.
  m->scene.view_pan = {1.0f, 2.0f, 3.0f};
  struct Case {
    int mode;
    float ox, oy;
  } cases[] = {
      {views::VIEW_XY, 319 + 50, 239 - 100},
      {views::VIEW_XZ, 319 + 50, 239 - 150},
      // ZY subtracts the z pan where XZ adds it.
      {views::VIEW_ZY, 319 - 150, 239 - 100},
  };
  for (const Case& c : cases) {
    m->view.view_mode = static_cast<int16_t>(c.mode);
    views::select_view_area(*m, c.mode);
    EXPECT_EQ(m->view.screen_origin_x, c.ox) << c.mode;
    EXPECT_EQ(m->view.screen_origin_y, c.oy) << c.mode;
  }
}

TEST_F(Projection, ProjectVertexPerView) {
  struct Case {
    const char* name;
    int mode;
    bool oblique;
    Point3 p;
    float dx, dy;  // from the origin, screen y down
  } cases[] = {
      {"XY", views::VIEW_XY, false, {1, 1, 0}, 50, -50},
      {"XY ignores z", views::VIEW_XY, false, {1, 1, 7}, 50, -50},
      {"XZ", views::VIEW_XZ, false, {1, 9, 2}, 50, -100},
      {"ZY", views::VIEW_ZY, false, {9, 1, 2}, 100, -50},
      // iso angle 30: z goes up and to the right.
      {"oblique", views::VIEW_XY, true, {0, 0, 1}, 50 * 0.866061f, -50 * 0.499938f},
      {"XZ is never oblique", views::VIEW_XZ, true, {0, 0, 1}, 0, -50},
  };
  // Close to the cosine and sine of 30 degrees, so one unit of z moves a point about 43 pixels
  // right and 25 up.
  m->view.oblique_kx = 0.8660614f;
  m->view.oblique_ky = 0.4999376f;
  for (const Case& c : cases) {
    m->view.view_mode = static_cast<int16_t>(c.mode);
    m->view.oblique_view = c.oblique;
    views::select_view_area(*m, c.mode);
    float sx = 0, sy = 0;
    views::project_vertex(*m, c.p, sx, sy);
    EXPECT_NEAR(sx - 319.0f, c.dx, 1e-3f) << c.name;
    EXPECT_NEAR(sy - 239.0f, c.dy, 1e-3f) << c.name;
  }
}

// Angles are whole degrees, with 360 in place of 0. With the camera straight above or below, the x
// and z distances are equally small, so angle_y falls halfway between 90 and 180, at 135.
TEST(CameraAngles, FromCameraAndLookAt) {
  struct Case {
    Point3 camera, lookat;
    int angle_x, angle_y;
  } cases[] = {
      // dz = -10, dx and dy replaced by 0.001: both angles round to 360.
      {{0, 0, -10}, {0, 0, 0}, 360, 360},
      {{0, 0, 10}, {0, 0, 0}, 360, 180},
      {{10, 0, 0}, {0, 0, 0}, 360, 90},
      {{-10, 0, 0}, {0, 0, 0}, 360, 270},
      {{0, 10, 0}, {0, 0, 0}, 270, 135},
      {{0, -10, 0}, {0, 0, 0}, 90, 135},
      // Camera on the look-at: distance replaced, nothing undefined.
      {{1, 1, 1}, {1, 1, 1}, 360, 135},
  };
  for (const Case& c : cases) {
    // Neither -1 is an expected angle, so an output left unwritten fails the test.
    int16_t ax = -1, ay = -1;
    views::compute_camera_angles(c.camera, c.lookat, ax, ay);
    EXPECT_EQ(ax, c.angle_x) << c.camera.x << " " << c.camera.y << " " << c.camera.z;
    EXPECT_EQ(ay, c.angle_y) << c.camera.x << " " << c.camera.y << " " << c.camera.z;
  }
}

TEST(Perspective, VisibleInsideTheViewPyramid) {
  struct Case {
    Point3 p;
    bool visible;
    float x, y;
  } cases[] = {
      {{0, 0, 5}, true, 0, 0},
      {{0, 0, -5}, false, 0, 0},
      {{1, 0, 1}, true, 1.33f, 0},
      {{2, 0, 1}, false, 2.66f, 0},  // beyond the 1.33 width
      {{0, 2, 1}, false, 0, 2},      // above the unit height
      {{3, 2, -2}, false, 2 * 0.75187969f * 3, 4},
  };
  for (const Case& c : cases) {
    // The outputs are checked for hidden points too, so they must be written even when the result
    // is false. For z = -2 the depth multiplies: y = 2 gives 4, and x = 3 gives about 4.51.
    float x = -99, y = -99;
    EXPECT_EQ(views::project_perspective(c.p, x, y), c.visible) << c.p.x << " " << c.p.y << " " << c.p.z;
    EXPECT_NEAR(x, c.x, 1e-5f);
    EXPECT_NEAR(y, c.y, 1e-5f);
  }
}

}  // namespace
}  // namespace tests
