// The profile command driven by scripted mouse and keys: the free capture
// and its read-out, a profile shape's dots, the panel's fields and name,
// both generations with their refusals, and the main loop's row.
#include "profiles/generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/groups.h"
#include "platform/keyboard.h"
#include "shell/main_loop.h"
#include "tests/support/modeller_test.h"

namespace {

using profiles::FREE_PROFILE;
using profiles::PROFILE_SHAPE;
using tests::Point;

// The view window's centre in the main loop's layout.
constexpr int CX = (tests::VIEW_X1 + tests::VIEW_X2) / 2, CY = (tests::VIEW_Y1 + tests::VIEW_Y2) / 2;

// The middles of the panel's buttons, where the panel places them.
const std::map<int, Point> PANEL = {
    {77, {179, 327}}, {78, {269, 327}}, {79, {164, 343}}, {87, {164, 359}}, {80, {164, 375}},
    {86, {179, 391}}, {83, {127, 407}}, {84, {202, 407}}, {85, {277, 407}},
};
// Codes of panel buttons. They are keys into PANEL for the clicks and also indexes into the icon
// records, which is how panel_open() uses one.
constexpr int POLY_OK = 83, ROTA_OK = 84, QUIT = 85, NAME = 86;

// The tests queue all mouse and key input first and then start the command, which plays it back.
// The input must therefore follow the command's order: for a free profile the dots, the right
// button, then the panel. A script that ends early ends the session wherever the command is
// waiting.
class ProfileTest : public tests::LoopTest {
 protected:
  // Left clicks at the offsets from the view centre (x right, y up, in
  // pixels), then the right button to stop.
  void draw_dots(std::initializer_list<Point> offsets) {
    // Screen rows count downwards, so y is subtracted: the offset {50, 100} clicks 50 pixels right
    // of the centre and 100 above it.
    for (Point p : offsets) script().move(CX + p.x, CY - p.y).press(1).release();
    script().press(2).release();
  }
  tests::FakeBackend& panel(int code) {
    // at() throws for a code that is not in the table, so a wrong code stops the test instead of
    // clicking at 0, 0.
    const Point p = PANEL.at(code);
    return script().move(p.x, p.y).press(1).release();
  }
  // A field of the panel: the keys come while its button is held.
  void type_into(int code, const std::string& text) {
    const Point p = PANEL.at(code);
    script().move(p.x, p.y).press(1);
    // A text of just the escape character means refusing the field: Escape is sent alone, with no
    // Enter after it. Other text is typed and confirmed.
    if (text == "\x1b")
      script().key(platform::KEY_ESCAPE);
    else
      script().type(text).key(platform::KEY_ENTER);
    script().release();
  }
  void run_command(int mode) {
    run([&] { profiles::generate_from_profile(*m, m->profiles, mode); });
  }
  // end_triangle is one past the last triangle, so the difference is the count.
  int triangles(int slot) { return shape(slot).end_triangle - shape(slot).first_triangle; }
  // The local extent of the slot's vertices: x_min, x_max, y_min, ...
  std::array<float, 6> extent(int slot) {
    // The bounds start inside out, so the first vertex replaces both. A slot with no triangles
    // would keep these values.
    std::array<float, 6> b{1e30f, -1e30f, 1e30f, -1e30f, 1e30f, -1e30f};
    for (int t = shape(slot).first_triangle; t < shape(slot).end_triangle; ++t)
      for (int k = 0; k < 9; ++k) {
        // The nine floats are x, y, z of three corners, so k % 3 is the axis. Its minimum is at
        // twice the axis and its maximum one further: k = 4 is a y and updates entries 2 and 3.
        const float v = model::triangle_at(m->scene.store, static_cast<unsigned>(t)).v[static_cast<std::size_t>(k)];
        b[static_cast<std::size_t>(2 * (k % 3))] = std::min(b[static_cast<std::size_t>(2 * (k % 3))], v);
        b[static_cast<std::size_t>(2 * (k % 3) + 1)] = std::max(b[static_cast<std::size_t>(2 * (k % 3) + 1)], v);
      }
    return b;
  }
  // Centred means that the vertices lie evenly about the local origin and that the translation is
  // zero as well. An offset merely moved from the vertices into the translation would fail.
  void expect_centred(int slot) {
    const auto b = extent(slot);
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(b[static_cast<std::size_t>(2 * axis)], -b[static_cast<std::size_t>(2 * axis + 1)], 1e-4f) << axis;
    EXPECT_EQ(shape(slot).translation_x, 0.0f);
    EXPECT_EQ(shape(slot).translation_y, 0.0f);
    EXPECT_EQ(shape(slot).translation_z, 0.0f);
  }
  // The state of the Poly ok button stands for the whole panel: active while it is open.
  bool panel_open() const { return m->icons.records[POLY_OK].state == ui::BUTTON_ACTIVE; }
};

// Three dots make two segments, and each becomes a band of two triangles, so four in all. The
// height is 50 pixels at zoom 50, or 1 unit, while the depth of 100 is already in scene units.
TEST_F(ProfileTest, ThreeDotsExtrudedWithTheDefaultsGiveFourTrianglesAHundredDeep) {
  m->scene.current_group = 3;
  // Slot 1 is dirtied before use; the checks on hidden and alpha below show that the new shape
  // does not inherit these values.
  shape(1).hidden = 1, shape(1).alpha = 0.5f;  // left in the slot by a deletion
  draw_dots({{0, 0}, {50, 50}, {100, 0}});
  panel(POLY_OK);
  run_command(FREE_PROFILE);
  ASSERT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(m->scene.active_shape, 1);
  EXPECT_EQ(triangles(1), 4);
  const auto b = extent(1);
  EXPECT_NEAR(b[1] - b[0], 2.0f, 1e-5f);  // 100 pixels at zoom 50
  EXPECT_NEAR(b[3] - b[2], 1.0f, 1e-5f);
  EXPECT_NEAR(b[5] - b[4], 100.0f, 1e-5f);
  expect_centred(1);
  EXPECT_STREQ(shape(1).name, "Spli0");
  EXPECT_EQ(shape(1).kind, model::SHAPE_MESH);
  EXPECT_EQ(shape(1).group, 3);
  EXPECT_EQ(m->scene.groups[3].list[0], 1) << "filed in its group";
  EXPECT_EQ(shape(1).scale_x, 1.0f);
  EXPECT_EQ(shape(1).hidden, 0);
  EXPECT_EQ(shape(1).alpha, 0.0f);
  EXPECT_FALSE(panel_open());
  EXPECT_EQ(m->icons.view_area_slot, ui::SLOT_SINGLE_WINDOW);
  // Both triangles of a band turn the same way, so the converter smooths
  // across them.
  auto normal = [&](int t) {
    // The cross product of the two edges from the first corner. Its direction depends on the order
    // of the corners, so a triangle listed the other way round gives the opposite sign.
    const auto& v = model::triangle_at(m->scene.store, static_cast<unsigned>(t)).v;
    const float ux = v[3] - v[0], uy = v[4] - v[1], uz = v[5] - v[2];
    const float wx = v[6] - v[0], wy = v[7] - v[1], wz = v[8] - v[2];
    return std::array<float, 3>{uy * wz - uz * wy, uz * wx - ux * wz, ux * wy - uy * wx};
  };
  // Triangles come in pairs, one pair to a band, hence the step of two. A positive dot product
  // means that the two normals are less than 90 degrees apart.
  for (int t = shape(1).first_triangle; t < shape(1).end_triangle; t += 2) {
    const auto a = normal(t), b = normal(t + 1);
    EXPECT_GT(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], 0.0f) << "band " << t / 2;
  }
}

// Five dots swept a whole turn in 20-degree steps: 18 steps of 4 bands.
TEST_F(ProfileTest, FiveDotsSweptAWholeTurnGive144TrianglesAndTwoColourSteps) {
  m->scene.auto_colour = 1;
  m->scene.current_colour = 3;
  // Five dots give four bands, and a band takes two triangles at each of the 360 / 20 = 18 steps:
  // 18 * 4 * 2 = 144.
  draw_dots({{50, -100}, {80, -50}, {60, 0}, {40, 50}, {70, 100}});
  panel(ROTA_OK);
  run_command(FREE_PROFILE);
  ASSERT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(triangles(1), 144);
  expect_centred(1);
  // The colour index moves on by two from the 3 set above, not by one.
  EXPECT_EQ(shape(1).colour_index, 5);
  EXPECT_EQ(shape(1).colour_red, 1.0f);
  // A lathed shape is as deep as it is wide.
  const auto b = extent(1);
  // The tolerance is needed because 20-degree steps reach 180 but not 90. The widest dot is 80
  // pixels out, or 1.6 units, so the width is 3.2 and the depth 3.2 * cos 10 = 3.151, a difference
  // of 0.049.
  EXPECT_NEAR(b[1] - b[0], b[5] - b[4], 0.05f);
}

// The pan of 3, 3 must not enter the figures: 100 pixels right and 50 up at zoom 50 read 2.00 and
// 1.00. Quitting makes no shape, but the set-up has already named the slot and used up one count
// of the name counter.
TEST_F(ProfileTest, TheReadOutIsInSceneUnitsFromThePanFreeCentre) {
  m->scene.view_pan = {3, 3, 0};
  script().move(CX + 100, CY - 50).press(2).press(3).release();
  panel(QUIT);
  run_command(FREE_PROFILE);
  EXPECT_EQ(text(1, 51, 17), "X : 2.00 Y : 1.00");
  EXPECT_EQ(m->scene.shape_count, 0) << "Quit makes nothing";
  EXPECT_STREQ(shape(1).name, "Spli0") << "the slot named at the set-up";
  EXPECT_EQ(m->scene.name_counter, 1);
}

// The press gives dot 0 and each move one more, so dot 99 comes from move 99, at CX - 200 + 297.
// The remaining moves are dropped with the message. At this stage the dots are still in screen
// pixels.
TEST_F(ProfileTest, AHeldButtonDrawsFreehandUpToAHundredDots) {
  script().move(CX - 200, CY).press(1);
  for (int i = 1; i <= 105; ++i) script().move(CX - 200 + 3 * i, CY);
  script().release().press(2).release();
  run_command(FREE_PROFILE);  // ends in the panel
  EXPECT_EQ(status(), "Maximun Nb of dot  100");
  EXPECT_EQ(m->profiles.profile[99].x, static_cast<float>(CX - 200 + 3 * 99));
  EXPECT_TRUE(panel_open());
}

// All three cases must leave the panel open and the scene without a shape. With one dot the
// refusal has no message of its own, so the status line still shows the line for that dot.
TEST_F(ProfileTest, RotaOkNeedsTwoDotsAndAStepAboveZero) {
  struct Case {
    const char* name;
    int dots;
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"one dot", 1, nullptr, "Dot N\xF8 0 < X:0.000000 Y:0.000000 Z:0.000000 >"},
      {"step 0", 2, "0", "Rot step must be above 0 for Rota ok : input a new step"},
      {"a negative step", 2, "-20", "Rot step must be above 0 for Rota ok : input a new step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw_dots(c.dots == 1 ? std::initializer_list<Point>{{0, 0}} : std::initializer_list<Point>{{0, 0}, {0, 50}});
    if (c.step) type_into(79, c.step);
    panel(ROTA_OK);
    run_command(FREE_PROFILE);  // the session ends in the panel
    EXPECT_EQ(status(), c.message);
    EXPECT_EQ(m->scene.shape_count, 0);
    EXPECT_TRUE(panel_open());
  }
}

TEST_F(ProfileTest, ThePanelsFieldsTakeTheirValuesAndTheirNoValues) {
  // Button 46 is given a place and made active here because the test clicks it while the panel is
  // up.
  set_button(46, 64, 451, 99, 479, 7, ui::BUTTON_ACTIVE);
  draw_dots({{0, 0}, {0, 50}});
  type_into(77, "10");
  type_into(78, "\x1b");  // 360
  type_into(79, "\x1b");  // 0 from its own button
  const Point steps = button(46);
  // Button 46 asks for three values in turn while it is held. The Escape is the second answer, for
  // Y, and brings 20, replacing the 0 that field 79 had just set.
  script().move(steps.x, steps.y).press(1).type("400\n").key(platform::KEY_ESCAPE).type("-30\n").release();
  // "inf" reads as a floating-point number, so it takes a range check to refuse it; the field
  // keeps 1.00.
  type_into(87, "inf");
  run_command(FREE_PROFILE);
  EXPECT_EQ(text(21, 27, 3), "10 ");
  EXPECT_EQ(text(21, 39, 3), "360");
  EXPECT_EQ(text(22, 23, 2), "20") << "the Y step from button 46's No";
  EXPECT_EQ(text(23, 23, 4), "1.00") << "inf refused";
  EXPECT_EQ(status(), "Value out of range : the value is kept");
}

// The counter goes up at the set-up (Spli0) and at each use of Name, even one ended by Escape:
// Spli1 is offered and left, then Spli2 is offered and overtyped, which leaves the counter at 3.
TEST_F(ProfileTest, NameOffersTheNextCounterAndTheShapeTakesTheTypedName) {
  draw_dots({{0, 0}, {0, 50}});
  type_into(NAME, "\x1b");  // "Spli1"
  const Point p = PANEL.at(NAME);
  script().move(p.x, p.y).press(1);
  // The field opens with the offered name in it, and five backspaces clear its five characters.
  for (int i = 0; i < 5; ++i) script().key(platform::KEY_BACKSPACE);
  script().type("Vase\n").release();
  panel(POLY_OK);
  run_command(FREE_PROFILE);
  EXPECT_STREQ(shape(1).name, "Vase");
  EXPECT_EQ(m->scene.name_counter, 3) << "the set-up and each Name";
  EXPECT_STREQ(m->icons.records[94].label, "Vase");
}

// Only the count is raised, which is enough for the refusal. The panel still closes, so the drawn
// profile is not offered for a second try.
TEST_F(ProfileTest, AFullTableMakesNoShapeAndSaysSo) {
  m->scene.shape_count = model::MAX_SHAPES;
  draw_dots({{0, 0}, {0, 50}});
  panel(POLY_OK);
  run_command(FREE_PROFILE);
  EXPECT_EQ(m->scene.shape_count, model::MAX_SHAPES);
  EXPECT_EQ(status(), "Maximun number of object : 195");
  EXPECT_FALSE(panel_open());
}

TEST_F(ProfileTest, AStoreThatFillsUpKeepsTheTrianglesMadeAndSaysSo) {
  // Leaves room for three triangles where the three dots need four, so the second band is cut in
  // half.
  m->scene.triangle_count = static_cast<uint16_t>(m->scene.triangle_capacity() - 3);
  m->scene.fastdraw_enabled = 0;
  draw_dots({{0, 0}, {50, 50}, {100, 0}});
  panel(POLY_OK);
  script().key(platform::KEY_ENTER);
  run_command(FREE_PROFILE);
  ASSERT_EQ(m->scene.shape_count, 1);
  EXPECT_EQ(triangles(1), 3);
  EXPECT_EQ(m->scene.triangle_count, m->scene.triangle_capacity());
  EXPECT_EQ(status(), "Triangle store full : the shape keeps its first 3 triangles");
  // The scripted Enter comes after the panel click, so an empty script shows that the message took
  // it.
  EXPECT_TRUE(script().script_done()) << "the message waits for a key";
}

// Each segment is a triangle whose first two corners are its ends; the third is not used. Three
// segments give four dots and so three bands, or six triangles, in a new slot beside the source.
TEST_F(ProfileTest, AProfileShapeGivesTheFirstVertexOfEachSegmentAndTheLastEnd) {
  // Three segments as a profile file holds them, in pixels, z in scene units.
  const int slot = add_mesh(
      "vase.pro",
      {{{0, 0, 1, 50, 0, 1, 0, 0, 0}}, {{50, 0, 1, 50, 100, 1, 0, 0, 0}}, {{50, 100, 1, 25, 150, 1, 0, 0, 0}}});
  shape(slot).kind = model::SHAPE_PROFILE;
  m->scene.active_shape = static_cast<uint16_t>(slot);
  // The scale of 1 / zoom turns pixels into units: 50 pixels become 1, and the translation of 2
  // makes that x = 3. z stays 1 in the result although the z scale is set too.
  shape(slot).scale_x = shape(slot).scale_y = shape(slot).scale_z = 1.0f / m->scene.zoom;
  shape(slot).translation_x = 2;
  panel(POLY_OK);
  run_command(PROFILE_SHAPE);
  const model::Point3 expected[] = {{2, 0, 1}, {3, 0, 1}, {3, 2, 1}, {2.5f, 3, 1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(m->profiles.profile[static_cast<std::size_t>(k)].x, expected[k].x) << k;
    EXPECT_FLOAT_EQ(m->profiles.profile[static_cast<std::size_t>(k)].y, expected[k].y) << k;
    EXPECT_FLOAT_EQ(m->profiles.profile[static_cast<std::size_t>(k)].z, expected[k].z) << k;
  }
  ASSERT_EQ(m->scene.shape_count, 2);
  EXPECT_EQ(triangles(2), 6);
}

// 120 segments have 121 dots, counting the last end. Dot k lies at x = k, so 99 in the last place
// shows that the first hundred were kept and not the last.
TEST_F(ProfileTest, AProfileShapeOfAHundredSegmentsKeepsItsFirstHundredDots) {
  std::vector<model::Triangle> segments;
  for (int i = 0; i < 120; ++i)
    segments.push_back({{static_cast<float>(i), 0, 0, static_cast<float>(i + 1), 0, 0, 0, 0, 0}});
  const int slot = add_mesh("long.pro", segments);
  shape(slot).kind = model::SHAPE_PROFILE;
  m->scene.active_shape = static_cast<uint16_t>(slot);
  run_command(PROFILE_SHAPE);
  EXPECT_EQ(status(), "Profil of 121 dots : only the first 100 are kept");
  EXPECT_EQ(m->profiles.profile[99].x, 99.0f);
}

// The scene has a shape, but not one of the profile kind. The command must refuse it and leave the
// shape count alone.
TEST_F(ProfileTest, WithoutAProfileShapeTheRightButtonAsksForOne) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  run_command(PROFILE_SHAPE);
  EXPECT_EQ(status(), "In first select a 'PRO file'");
  EXPECT_EQ(m->scene.shape_count, 1);
}

// Starting from the ZY view with three views on, the command switches to one XY window and the
// zoom goes from 12.5 to 50. The two button records must follow the change of view.
TEST_F(ProfileTest, TheThreeViewsGiveWayToTheSingleXyViewAtFourTimesTheZoom) {
  m->view.three_view = true;
  m->view.view_mode = views::VIEW_ZY;
  m->scene.zoom = 12.5f;
  panel(QUIT);
  script().press(3).release();
  run_command(FREE_PROFILE);
  EXPECT_EQ(m->scene.zoom, 50.0f);
  EXPECT_FALSE(m->view.three_view);
  EXPECT_EQ(m->view.view_mode, views::VIEW_XY);
  EXPECT_EQ(m->icons.records[41].state, ui::BUTTON_AREA);
  EXPECT_EQ(m->icons.records[44].state, ui::BUTTON_INACTIVE);
}

// The main loop's row: after the command the XY button is selected unless
// the view is oblique, and a redraw is asked for.
TEST_F(ProfileTest, TheRowSelectsTheXyButtonAndAsksForARedraw) {
  for (const bool oblique : {false, true}) {
    SCOPED_TRACE(oblique);
    m->view.oblique_view = oblique;
    m->view.redraw_pending = false;
    // Colour and redraw flag are set again in each pass, because the first pass leaves 8 and true
    // behind and the second would otherwise prove nothing.
    m->icons[2].colour = 6;
    loop.b = 2;
    // No profile shape is selected, so the command only shows its message; the row must still
    // update the button and ask for the redraw after such a refusal.
    shell::dispatch_left_or_right(*m, loop, 24);
    EXPECT_EQ(status(), "In first select a 'PRO file'");
    EXPECT_EQ(m->icons[2].colour, oblique ? 6 : 8);
    EXPECT_TRUE(m->view.redraw_pending);
  }
}

}  // namespace
