// The exclusive-or selection marker and box preview, and the grid.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/modeller_test.h"
#include "views/draw.h"

namespace tests {
namespace {

// Checks the selection marker, the box preview and the grid by reading pixels back from the drawn
// screen. Marker and preview are drawn with exclusive-or, so the same call made twice must restore
// the picture; the tests compare a snapshot taken before with one taken after. Some tests first
// draw a scene to cross lines of several colours, others start from a black view where exact
// pixels are known. The view must be selected before the snapshot and stay unchanged between the
// two calls.
class Marker : public ModellerTest {
 protected:
  const ui::IconButton& area() { return m->icons.view_area(); }
  // A scene drawn in the view, so the marker crosses lines of other colours.
  void draw_some_scene() {
    add_shape(cube(1.0f), 9);
    const int b = add_shape(cube(0.7f), 10);
    m->scene.shapes[b].rotation_z = 30;
    m->scene.shapes[b].translation_x = 0.5f;
    m->view.full_draw = true;
    views::draw_scene(*m, area(), nullptr);
    views::draw_shape(*m, area(), b);
  }
};

TEST_F(Marker, DrawnTwiceLeavesTheScreenAsItWas) {
  draw_some_scene();
  for (int view = views::VIEW_XY; view <= views::VIEW_ZY; ++view) {
    m->view.view_mode = static_cast<int16_t>(view);
    views::select_view_area(*m, view);
    const std::vector<uint8_t> before = pixels();
    views::toggle_selection_marker(*m, area(), m->scene.active_shape);
    // Without this check a marker that draws nothing would pass the comparison below.
    EXPECT_FALSE(pixels() == before) << view;
    views::toggle_selection_marker(*m, area(), m->scene.active_shape);
    EXPECT_TRUE(pixels() == before) << view;
  }
}

// At 50 pixels a unit the box is 50 pixels wide and high, and its cross meets at (344, 214). The
// sampled points lie away from line crossings, where exclusive-or could cancel the colour.
TEST_F(Marker, BoxCrossAndHandleOfTheXYView) {
  // bbox x 0..1, y 0..1 on a black view: corners at (319, 239) and (369, 189).
  const int s = add_shape({}, 9);
  m->scene.shapes[s].bbox = {0, 1, 0, 1, 0, 0};
  views::toggle_selection_marker(*m, area(), s);
  EXPECT_EQ(pixel(340, 239), 15) << "bottom edge";
  EXPECT_EQ(pixel(369, 210), 15) << "right edge";
  EXPECT_EQ(pixel(344, 220), 15) << "vertical line of the cross";
  EXPECT_EQ(pixel(330, 214), 15) << "horizontal line of the cross";
  // The handle on the top-left corner: rows 186..191, from x 316.
  EXPECT_EQ(pixel(316, 186), 15);
  EXPECT_EQ(pixel(318, 191), 15);
  EXPECT_EQ(pixel(316, 192), 0);
  EXPECT_EQ(pixel(330, 230), 0) << "inside the box";
}

TEST_F(Marker, NothingInTheObliqueViewOrWithoutAnActiveShape) {
  const int s = add_shape(cube(1.0f), 9);
  views::draw_shape(*m, area(), s);
  const std::vector<uint8_t> before = pixels();
  m->view.oblique_view = true;
  views::toggle_selection_marker(*m, area(), s);
  // The oblique flag is cleared again before the second half, so that half depends on active_shape
  // alone.
  EXPECT_TRUE(pixels() == before);
  m->view.oblique_view = false;
  m->scene.active_shape = 0;
  // The slot passed in is still a valid shape; it is the 0 in active_shape that suppresses the
  // marker.
  views::toggle_selection_marker(*m, area(), s);
  EXPECT_TRUE(pixels() == before);
}

TEST_F(Marker, BoxPreviewDrawnTwiceErasesItself) {
  draw_some_scene();
  struct Case {
    const char* name;
    model::Point3 translation;
    bool orbital;
    bool oblique;
  } cases[] = {
      {"near", {0.5f, 0.2f, 0}, false, false},
      {"orbital", {1.5f, 0, 0}, true, false},
      {"oblique", {0, 0, 1}, false, true},
      // Far enough that the exclusive-or lines would step for ages.
      {"far", {1e6f, -3e5f, 0}, false, false},
  };
  for (const Case& c : cases) {
    m->scene.shapes[m->scene.active_shape].orbital = c.orbital ? model::ORBITAL : 0;
    m->view.oblique_view = c.oblique;
    // These are about the cosine and sine of 30 degrees; only the oblique case uses them.
    m->view.oblique_kx = 0.866f, m->view.oblique_ky = 0.5f;
    const std::vector<uint8_t> before = pixels();
    views::draw_box_preview(*m, {-1, -1, -1}, {1, 1, 1}, 10, 20, 30, {1, 2, 1}, c.translation);
    // The far box lies millions of pixels off the screen, so no visible change is demanded of it,
    // only that the screen ends up the same.
    if (std::string(c.name) != "far") {
      EXPECT_FALSE(pixels() == before) << c.name;
    }
    views::draw_box_preview(*m, {-1, -1, -1}, {1, 1, 1}, 10, 20, 30, {1, 2, 1}, c.translation);
    EXPECT_TRUE(pixels() == before) << c.name;
  }
}

// Grid columns lie at 319 plus or minus multiples of 10: 329 is one step right and 19 is thirty
// steps left. Column 9 would be the next on the left, but the area starts at 10.
TEST_F(Marker, GridEveryTenPixelsFromTheCentreWithBlueAxes) {
  m->view.grid_shown = true;
  views::draw_grid(*m, area());
  // Centre (319, 239); the area's colour is 0, so the grid is colour 8.
  EXPECT_EQ(pixel(319, 100), 1);
  EXPECT_EQ(pixel(200, 239), 1);
  EXPECT_EQ(pixel(329, 100), 8);
  EXPECT_EQ(pixel(19, 100), 8);
  EXPECT_EQ(pixel(629, 100), 8) << "the right edge is 310 from the centre";
  EXPECT_EQ(pixel(325, 100), 0);
  EXPECT_EQ(pixel(324, 105), 0);
  EXPECT_EQ(pixel(100, 59), 8);
  EXPECT_EQ(pixel(9, 59), 0) << "nothing outside the area";

  // No grid in three-view mode.
  m->vga.set_mode(platform::VideoMode::Colour16);
  m->view.three_view = true;
  views::draw_grid(*m, area());
  EXPECT_EQ(count_colour(8, 0, 0, 639, 479), 0);
}

}  // namespace
}  // namespace tests
