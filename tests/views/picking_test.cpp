// Picking, dragging, rectangle scaling and zoom in the view area. The XY
// origin of the fixture's view is the window centre (360, 230) at zoom 50,
// so a scene unit is 50 pixels:
//
//        y
//    2   +     +-----+       A = slot 1, x -1..1, y -1..1
//        |     |  B  |       B = slot 2, x  0..2, y  0..2
//    1 +-+-----+--+  |
//      | A     |//|  |       the overlap goes to A (lower slot)
//    0 + + - - +--+--+ x
//      |          |
//   -1 +----------+
#include "views/picking.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "views/projection.h"

namespace {

using tests::LoopTest;

// Runs picking, dragging, rectangle scaling and zooming with scripted mouse input and checks the
// resulting shape and view fields. Pointer positions are written in scene units and turned into
// pixels by the two helpers here. The script is queued before the command runs, because the
// command reads the mouse until a right press ends it. Added shapes take slots 1, 2, 3 in order,
// and the last one added is active at the start.
int px(float u) { return static_cast<int>(360 + u * 50); }
// Screen y grows downwards, so v is subtracted: v = 2 gives row 130, above the centre row 230.
int py(float v) { return static_cast<int>(230 - v * 50); }

struct PickCase {
  const char* name;
  float u, v;
  bool group_filter;
  int expected;  // active shape afterwards (3 = unchanged)
};

// The two edge cases touch one box only. At (0, 1.5) the point lies on B's left side but above A,
// and at (-0.5, 1) on A's top but left of B, so a hit could only come from counting the edge as
// inside.
const PickCase PICK_CASES[] = {
    {"OverlapGoesToTheLowerSlot", 0.5f, 0.5f, true, 1},
    {"OnlyB", 1.5f, 1.5f, false, 2},
    {"BFilteredOutByItsGroup", 1.5f, 1.5f, true, 3},
    {"OnBsLeftEdge", 0.0f, 1.5f, false, 3},
    {"OnAsTopEdge", -0.5f, 1.0f, false, 3},
    {"OutsideBoth", -3.0f, -3.0f, false, 3},
};

class PickTest : public LoopTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, StrictBoxTest) {
  add_shape("A", {-1, 1, -1, 1, -1, 1}, 0);
  add_shape("B", {0, 2, 0, 2, -1, 1}, 4);
  // C is added last and is therefore active, and it lies away from the tested points. A miss shows
  // up as slot 3 staying active.
  add_shape("C", {5, 6, 5, 6, 5, 6}, 0);
  m->view.group_filter = GetParam().group_filter;
  views::pick_shape(*m, px(GetParam().u), py(GetParam().v));
  EXPECT_EQ(m->scene.active_shape, GetParam().expected);
}

// GoogleTest builds test names from these strings, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, PickTest, ::testing::ValuesIn(PICK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopTest, PickKeepsTheLabelColourOutsideTheXyView) {
  add_shape("A", {-1, 1, -1, 1, -1, 1});
  add_shape("B", {3, 4, 3, 4, 3, 4});
  m->scene.shapes[1].colour_index = 12;
  m->icons[94].colour = 5;
  m->view.view_mode = views::VIEW_XZ;
  views::select_view_area(*m, views::VIEW_XZ);
  views::pick_shape(*m, px(0), py(0));
  EXPECT_EQ(m->scene.active_shape, 1);
  EXPECT_STREQ(m->icons[94].label, "A");
  EXPECT_EQ(m->icons[94].colour, 5);
}

// The pointer carries the top-left corner of the box, not the point where the drag began. That
// corner goes from (-1, 1) to (1, 2), which gives a translation of 2 in x and 1 in y; z is not
// visible in this view and stays 0.
TEST_F(LoopTest, DragMovesTheShapeToTheDroppedBox) {
  add_shape("A", {-1, 1, -1, 1, -1, 1});
  m->view.move_armed = true;
  script().move(px(1), py(2)).press(2).release();
  run([&] { views::move_shape_by_drag(*m, px(0), py(0), 1); });
  const model::Shape& a = m->scene.shapes[1];
  EXPECT_FLOAT_EQ(a.translation_x, 2.0f);
  EXPECT_FLOAT_EQ(a.translation_y, 1.0f);
  EXPECT_FLOAT_EQ(a.translation_z, 0.0f);
  EXPECT_FALSE(m->view.move_armed);
  EXPECT_TRUE(m->view.redraw_pending);
  EXPECT_FLOAT_EQ(a.bbox[model::X_MIN], 1.0f);  // redrawn at its new place
}

// The same mouse path as in the drag above, but the rotation together with the orbital flag makes
// the command refuse it and leave the translation at 0.
TEST_F(LoopTest, DragOfARotatedOrbitalShapeIsRefused) {
  add_shape("A", {-1, 1, -1, 1, -1, 1});
  m->scene.shapes[1].rotation_y = 30;
  m->scene.shapes[1].orbital = model::ORBITAL;
  script().key(platform::KEY_ENTER).move(px(1), py(2)).press(2).release();
  run([&] { views::move_shape_by_drag(*m, px(0), py(0), 1); });
  EXPECT_FLOAT_EQ(m->scene.shapes[1].translation_x, 0.0f);
  EXPECT_EQ(text(28, 15, 24), "Move not authorized with");
}

TEST_F(LoopTest, SphereScaledInTheZyViewScalesAllAxesAlike) {
  add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_SPHERE);
  m->view.view_mode = views::VIEW_ZY;
  views::select_view_area(*m, views::VIEW_ZY);
  // The horizontal axis of the ZY view is z: 2 units left of the centre.
  script().move(px(-2), py(0.3f)).press(2).release();
  run([&] { views::scale_by_rectangle(*m); });
  const model::Shape& s = m->scene.shapes[1];
  EXPECT_FLOAT_EQ(s.scale_x, 2.0f);
  EXPECT_FLOAT_EQ(s.scale_y, 2.0f);
  EXPECT_FLOAT_EQ(s.scale_z, 2.0f);
}

TEST_F(LoopTest, BoxScaledByItsCornerGrowsAboutItsCentre) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  // The corner is dropped 3 units left of and 2 above the centre. Divided by half-sizes of 1, that
  // gives factors 3 and 2; z has no extent in the XY view and keeps its scale.
  script().move(px(-3), py(2)).press(2).release();
  run([&] { views::scale_by_rectangle(*m); });
  const model::Shape& s = m->scene.shapes[1];
  EXPECT_FLOAT_EQ(s.scale_x, 3.0f);
  EXPECT_FLOAT_EQ(s.scale_y, 2.0f);
  EXPECT_FLOAT_EQ(s.scale_z, 1.0f);
}

// The box has no height in y, so the y factor would divide by 0. The whole command is refused, and
// even x, where a factor of 3 could be computed, stays at 1.
TEST_F(LoopTest, FlatShapeScaledByItsCornerIsRefused) {
  add_shape("Flat", {-1, 1, 0, 0, -1, 1}, 0, model::SHAPE_MESH);
  script().move(px(-3), py(2)).press(2).release();
  run([&] { views::scale_by_rectangle(*m); });
  EXPECT_FLOAT_EQ(m->scene.shapes[1].scale_x, 1.0f);
  EXPECT_EQ(text(28, 15, 34), "Prob in rectangle or division by 0");
}

TEST_F(LoopTest, ZoomToARectangleHalfAsWideAsTheViewDoublesTheZoom) {
  add_shape("A", {-1, 1, -1, 1, -1, 1});
  // The zoom button is still held when the command starts.
  script().press().release().move(200, 100).press().release().move(460, 300).press(2).release();
  int changed = 0;
  run([&] { changed = views::zoom_to_rectangle(*m); });
  EXPECT_EQ(changed, 1);
  EXPECT_FLOAT_EQ(m->scene.zoom, 100.0f);
  // The rectangle from (200, 100) to (460, 300) has its centre at (330, 200), 30 pixels left of
  // and above the window centre. At the old zoom of 50 that is 0.6 units, and the pan shifts the
  // scene right and down by as much.
  EXPECT_NEAR(m->scene.view_pan[0], 0.6f, 1e-5);
  EXPECT_NEAR(m->scene.view_pan[1], -0.6f, 1e-5);
}

TEST_F(LoopTest, EarlyRightClickLeavesTheZoom) {
  script().move(300, 200);
  ASSERT_TRUE(run_loop());
  script().press().release().wait(1).press(2).release();
  // Starts at 1 so that the 0 expected below must come from the command.
  int changed = 1;
  run([&] { changed = views::zoom_to_rectangle(*m); });
  EXPECT_EQ(changed, 0);
  EXPECT_FLOAT_EQ(m->scene.zoom, 50.0f);
}

}  // namespace
