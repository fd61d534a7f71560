// Redrawing the single view and the three sub-windows.
#include "views/redraw.h"

#include <gtest/gtest.h>

#include "tests/support/modeller_test.h"
#include "views/projection.h"

namespace tests {
namespace {

class Redraw : public ModellerTest {
 protected:
  void three_views() {
    m->view.three_view = true;
    m->icons.records[41].state = ui::BUTTON_INACTIVE;
    for (int slot : {42, 43, 44}) m->icons.records[static_cast<std::size_t>(slot)].state = ui::BUTTON_AREA;
  }
};

TEST_F(Redraw, WithoutShapesOnlyClearsTheViewArea) {
  m->vga.set_colour(9);
  m->vga.rectangle(platform::Fill::Interior, 100, 100, 200, 200);
  views::redraw_views(*m);
  EXPECT_EQ(count_colour(9, 100, 100, 200, 200), 0);
}

TEST_F(Redraw, ThreeViewsDrawEachWindowAndKeepTheCurrentView) {
  // A flat box, long in x, tall in y, thin in z: each view shows another face.
  const int s = add_shape(cube(1.0f), 10);
  m->scene.shapes[s].scale_x = 1.5f, m->scene.shapes[s].scale_y = 1.0f, m->scene.shapes[s].scale_z = 0.2f;
  three_views();
  m->scene.zoom = 20.0f;
  m->view.view_mode = views::VIEW_XZ;
  views::select_view_area(*m, views::VIEW_XZ);
  m->view.full_draw = true;
  views::redraw_views(*m);

  EXPECT_EQ(m->view.view_mode, views::VIEW_XZ);
  EXPECT_EQ(m->icons.view_area_slot, 43);
  // Window centres: XY (164, 144), XZ (474, 144), ZY (164, 334).
  EXPECT_EQ(pixel(164 + 30, 144), 10) << "XY: x reaches 1.5";
  EXPECT_EQ(pixel(474 + 30, 144), 10) << "XZ: x reaches 1.5";
  EXPECT_EQ(pixel(474, 144 - 4), 10) << "XZ: z reaches 0.2";
  EXPECT_EQ(pixel(164 + 4, 334), 10) << "ZY: z reaches 0.2";
  EXPECT_EQ(pixel(164, 334 - 20), 10) << "ZY: y reaches 1";
  // The frame: the current window in colour 4, the others in 0.
  EXPECT_EQ(pixel(320, 100), 4);
  EXPECT_EQ(pixel(10, 100), 0);
  EXPECT_EQ(pixel(100, 429), 0);
}

}  // namespace
}  // namespace tests
