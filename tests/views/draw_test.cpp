// Drawing shapes and the scene: the bounding box, the group filter and its
// square, group instances, hidden shapes, the camera line, the export lines
// and the fast-draw cache with its switch-off.
#include "views/draw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "model/groups.h"
#include "platform/dosfs.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// The single view window: (10, 50)-(629, 429), origin (319, 239), zoom 50.
constexpr int X1 = 10, Y1 = 50, X2 = 629, Y2 = 429;

class Draw : public ModellerTest {
 protected:
  const ui::IconButton& area() { return m->icons.view_area(); }
  int colour_in_view(int colour) const { return count_colour(colour, X1, Y1, X2, Y2); }
  void clear_view() {
    m->vga.set_colour(0);
    m->vga.rectangle(platform::Fill::Interior, X1, Y1, X2, Y2);
  }
  // Draws the scene into an export file and returns its lines.
  std::vector<std::string> export_lines() {
    {
      platform::File file = platform::open_file("EXPORT.TXT", "wt");
      views::draw_scene(*m, area(), file.get());
    }
    std::vector<std::string> lines;
    std::istringstream in(read_file("EXPORT.TXT"));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  static model::Triangle triangle(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
    return model::Triangle{{a, b, c, d, e, f, g, h, i}};
  }
  // n distinct small triangles, triangle k at x = k.
  static std::vector<model::Triangle> strip(int n) {
    std::vector<model::Triangle> out;
    for (int k = 0; k < n; ++k) out.push_back(triangle(k, 0, 0, k + 0.5f, 0, 0, k, 0.5f, 0));
    return out;
  }
};

TEST_F(Draw, DrawShapeKeepsTheBoxOfTheTransformedTriangles) {
  const int a = add_shape(cube(1.0f), 9);
  model::Shape& s = m->scene.shapes[a];
  s.scale_x = 2.0f, s.scale_y = 1.0f, s.scale_z = 0.5f;
  s.translation_x = 1.0f;
  views::draw_shape(*m, area(), a);
  const std::array<float, 6> expected{-1, 3, -1, 1, -0.5f, 0.5f};
  EXPECT_EQ(s.bbox, expected);
  EXPECT_GT(colour_in_view(9), 0);

  // A plain drawing after another shape's full one leaves its own box alone.
  const int b = add_shape(cube(2.0f), 10);
  m->scene.shapes[b].scale_x = m->scene.shapes[b].scale_y = m->scene.shapes[b].scale_z = 1.0f;
  views::draw_shape(*m, area(), b);
  s.translation_x = 5.0f;
  views::draw_shape_plain(*m, area(), a);
  EXPECT_EQ(s.bbox, expected);
}

// Angles outside 0..359 draw as their remainders (360 as 0, not the table's
// entry 360) and stay stored as the tools and files left them.
TEST_F(Draw, DrawShapeReducesTheAnglesItDrawsWithAndKeepsTheStoredOnes) {
  const int a = add_shape(cube(1.0f), 9);
  model::Shape& s = m->scene.shapes[a];
  s.scale_x = s.scale_y = s.scale_z = 1.0f;
  s.rotation_x = 330, s.rotation_y = 5, s.rotation_z = 0;
  views::draw_shape(*m, area(), a);
  const std::array<float, 6> reduced = s.bbox;
  s.rotation_x = -30, s.rotation_y = 725, s.rotation_z = 360;
  views::draw_shape(*m, area(), a);
  EXPECT_EQ(s.bbox, reduced);
  EXPECT_EQ(s.rotation_x, -30);
  EXPECT_EQ(s.rotation_y, 725);
  EXPECT_EQ(s.rotation_z, 360);
}

TEST_F(Draw, GroupFilterShowsOnlyTheCurrentGroupAndItsSquare) {
  auto unit = [&](int slot) {
    model::Shape& s = m->scene.shapes[slot];
    s.scale_x = s.scale_y = s.scale_z = 1.0f;
  };
  // Apart from each other and from the square of the group view.
  const int a = add_shape(cube(0.5f), 9, 0);
  const int b = add_shape(cube(0.5f), 10, 3);
  unit(a), unit(b);
  m->scene.shapes[a].translation_x = -4.0f;
  m->scene.shapes[b].translation_x = 4.0f;
  // Camera and look-at without triangles: only their line could show.
  const int camera = add_shape({}, 13, 0);
  const int lookat = add_shape({}, 14, 0);
  m->scene.camera_shape = static_cast<uint16_t>(camera);
  m->scene.lookat_shape = static_cast<uint16_t>(lookat);
  m->scene.shapes[camera].translation_x = -3.0f;
  m->scene.shapes[lookat].translation_x = 3.0f;
  m->scene.shapes[lookat].translation_y = 2.0f;

  m->scene.current_group = 3;
  m->view.full_draw = true;
  views::draw_scene(*m, area(), nullptr);
  EXPECT_EQ(colour_in_view(9), 0);
  EXPECT_GT(colour_in_view(10), 0);
  EXPECT_EQ(colour_in_view(13), 0) << "no camera line outside the master group";
  // The dashed square of one unit about the origin: 50 pixels wide.
  EXPECT_EQ(pixel(319 - 25, 239 - 25), 12);
  EXPECT_EQ(pixel(319 + 25, 239 + 20), 0) << "a gap of the dashes";
  EXPECT_GT(colour_in_view(12), 100);

  clear_view();
  m->scene.current_group = 0;
  m->view.group_filter = false;
  views::draw_scene(*m, area(), nullptr);
  EXPECT_GT(colour_in_view(9), 0);
  EXPECT_GT(colour_in_view(10), 0);
  EXPECT_EQ(colour_in_view(12), 0);
  // The camera line from (-3, 0) to (3, 2) in the camera's colour.
  EXPECT_EQ(pixel(319 - 150, 239), 13);
  EXPECT_EQ(pixel(319 + 150, 239 - 100), 13);
}

TEST_F(Draw, GroupInstanceDrawsEveryStepOfItsMembersThroughBothTransforms) {
  // Member: 10 triangles in group 2, behind a difference marker.
  const int member = add_shape(strip(10), 10, 2);
  m->scene.shapes[member].translation_x = 1.0f;
  m->scene.shapes[member].colour_red = 0.25f;
  auto& list = m->scene.groups[2].list;
  list[0] = 201, list[1] = static_cast<uint8_t>(member), list[2] = model::END_GROUP_MARKER, list[3] = 0;

  const int instance = add_shape({triangle(0, 0, 0, 1, 0, 0, 0, 1, 0)}, 11, 0);
  model::Shape& g = m->scene.shapes[instance];
  g.kind = model::SHAPE_GROUP_INSTANCE;
  g.texture_value = 2.0f;
  g.translation_y = 2.0f;
  g.colour_red = 0.5f, g.colour_green = 0.75f, g.colour_blue = 1.0f;
  m->view.group_shape_step = 3;

  const std::vector<std::string> lines = export_lines();
  // Its own marker triangle, then member triangles 0, 3, 6 and 9.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "0.00000 2.00000 0.00000 1.00000 2.00000 0.00000 0.00000 3.00000 0.00000 0.50000 0.75000 1.00000");
  const float xs[] = {0, 3, 6, 9};
  for (int i = 0; i < 4; ++i) {
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "%.5f 2.00000 0.00000 %.5f 2.00000 0.00000 %.5f 2.50000 0.00000 0.50000 0.75000 1.00000",
                  xs[i] + 1.0f, xs[i] + 1.5f, xs[i] + 1.0f);
    EXPECT_EQ(lines[static_cast<std::size_t>(i + 1)], expected) << i;
  }
  // The member itself belongs to group 2 and is filtered out; the instance
  // draws in its own colour.
  EXPECT_EQ(colour_in_view(10), 0);
  EXPECT_GT(colour_in_view(11), 0);

  // Hidden, the instance shows nothing of itself or of its group.
  g.hidden = 1;
  EXPECT_EQ(export_lines().size(), 0u);
}

TEST_F(Draw, GroupInstanceOfADamagedGroupNumberDrawsOnlyItsOwnMesh) {
  const int instance = add_shape({triangle(0, 0, 0, 1, 0, 0, 0, 1, 0)}, 11, 0);
  m->scene.shapes[instance].kind = model::SHAPE_GROUP_INSTANCE;
  for (float shown : {255.0f, -7.0f, 50.0f, 1e30f}) {
    m->scene.shapes[instance].texture_value = shown;
    EXPECT_EQ(export_lines().size(), 1u) << shown;
  }
}

TEST_F(Draw, HiddenShapesAreSkippedInFullAndFastDrawing) {
  const int first = add_shape(cube(0.5f), 9);
  const int hidden = add_shape(cube(0.5f), 10);
  const int last = add_shape(cube(0.5f), 11);
  for (int s : {first, hidden, last}) {
    model::Shape& shape = m->scene.shapes[s];
    shape.scale_x = shape.scale_y = shape.scale_z = 1.0f;
  }
  views::draw_shape(*m, area(), hidden);  // fills its cache entries
  clear_view();
  m->scene.shapes[hidden].hidden = 1;
  m->view.group_filter = false;

  for (bool full : {true, false}) {
    clear_view();
    m->view.full_draw = full;
    views::draw_scene(*m, area(), nullptr);
    EXPECT_EQ(colour_in_view(10), 0) << (full ? "full" : "fast");
  }
  EXPECT_TRUE(export_lines().size() == 24u);
  // Its triangles stay reserved between its neighbours.
  EXPECT_EQ(m->scene.shapes[hidden].first_triangle, 12);
  EXPECT_EQ(m->scene.shapes[last].first_triangle, 24);
}

TEST_F(Draw, FastDrawingRepeatsTheLastFullDrawingFromTheCache) {
  m->view.group_filter = false;
  for (int view = views::VIEW_XY; view <= views::VIEW_ZY; ++view) {
    SCOPED_TRACE(view);
    m->scene = model::Scene{};
    model::give_start_values(m->scene);
    model::reset_groups(m->scene);
    model::claim_triangle_blocks(m->scene, model::MAX_TRIANGLE_BLOCKS);
    m->view.view_mode = static_cast<int16_t>(view);
    const int a = add_shape(cube(0.5f), 9);
    const int b = add_shape(cube(1.0f), 10);
    for (int s : {a, b}) {
      model::Shape& shape = m->scene.shapes[s];
      shape.scale_x = shape.scale_y = shape.scale_z = 1.0f;
      shape.rotation_x = 20, shape.rotation_y = 30, shape.rotation_z = 40;
    }
    m->scene.shapes[b].translation_x = 2.0f;
    m->scene.shapes[b].translation_z = -1.0f;

    clear_view();
    m->view.full_draw = true;
    views::draw_scene(*m, area(), nullptr);
    const std::vector<uint8_t> full = pixels();

    // Moving b without drawing it: the fast redraw still shows it where the
    // cache saw it last.
    m->scene.shapes[b].translation_x = -2.0f;
    clear_view();
    m->view.full_draw = false;
    views::draw_scene(*m, area(), nullptr);
    EXPECT_TRUE(pixels() == full);
  }
}

TEST_F(Draw, FastModeSwitchesOffOnceTheTrianglesReachTheCacheHalf) {
  // One block: 1200 triangles, the cache from 600 on.
  model::claim_triangle_blocks(m->scene, 1);
  ASSERT_EQ(m->scene.fastdraw_threshold, 600);
  const int a = add_shape(strip(601), 9);
  m->scene.shapes[a].scale_x = m->scene.shapes[a].scale_y = m->scene.shapes[a].scale_z = 0.01f;
  const model::Triangle last = model::triangle_at(m->scene.store, 600);
  views::draw_shape(*m, area(), a);
  EXPECT_EQ(m->scene.fastdraw_enabled, 0);
  EXPECT_EQ(status(), "Fast mode disable");
  // The 601st triangle is not overwritten by the cache entry of the first.
  EXPECT_TRUE(model::triangle_at(m->scene.store, 600).v == last.v);

  // From now on every redraw transforms: a moved shape shows where it is.
  m->view.group_filter = false;
  clear_view();
  m->view.full_draw = false;
  m->scene.shapes[a].translation_y = 3.0f;
  views::draw_scene(*m, area(), nullptr);
  EXPECT_EQ(count_colour(9, X1, 239 - 5, X2, 239 + 5), 0);
  EXPECT_GT(count_colour(9, X1, 239 - 160, X2, 239 - 140), 0);
}

TEST_F(Draw, CameraViewDrawsWhatLiesInFrontOfTheCamera) {
  // Camera at z = -10 looking at the origin: straight ahead is +z.
  const int camera = add_shape(cube(0.1f), 13);
  const int lookat = add_shape(cube(0.1f), 14);
  const int front = add_shape(cube(0.5f), 9);
  const int behind = add_shape(cube(0.5f), 10);
  m->scene.camera_shape = static_cast<uint16_t>(camera);
  m->scene.lookat_shape = static_cast<uint16_t>(lookat);
  m->scene.shapes[camera].translation_z = -10.0f;
  m->scene.shapes[behind].translation_z = -20.0f;
  views::compute_camera_angles({0, 0, -10}, {0, 0, 0}, m->view.camera_angle_x, m->view.camera_angle_y);
  m->view.camera_view = true;
  m->scene.zoom = views::CAMERA_ZOOM;
  m->view.full_draw = true;
  m->view.group_filter = false;
  views::draw_scene(*m, area(), nullptr);

  EXPECT_EQ(colour_in_view(13) + colour_in_view(14), 0) << "camera and look-at are not drawn";
  EXPECT_EQ(colour_in_view(10), 0) << "nothing behind the camera";
  // The front face at distance 9.5: x = 0.5 / 9.5 * 1.33 * 400 = 28 pixels.
  EXPECT_GT(count_colour(9, 319 + 26, 200, 319 + 30, 280), 0);
  EXPECT_EQ(count_colour(9, 319 + 33, Y1, X2, Y2), 0);
  (void)front;
}

TEST_F(Draw, FarAwayAndBrokenCoordinatesDrawWithoutHarm) {
  const int a = add_shape({triangle(0, 0, 0, 1, 0, 0, 0, 1, 0)}, 9);
  model::Shape& s = m->scene.shapes[a];
  const float values[] = {1e30f, -1e30f, 1e12f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // The shape's colour around the view window, which no line may reach.
  auto around_the_view = [&] {
    return count_colour(9, 0, 0, 639, Y1 - 1) + count_colour(9, 0, Y2 + 1, 639, 479) +
           count_colour(9, 0, Y1, X1 - 1, Y2) + count_colour(9, X2 + 1, Y1, 639, Y2);
  };
  const int before = around_the_view();
  m->view.full_draw = true;
  for (float v : values) {
    SCOPED_TRACE(v);
    s.scale_x = s.scale_y = s.scale_z = v;
    views::draw_scene(*m, area(), nullptr);
    views::draw_shape(*m, area(), a);
    views::toggle_selection_marker(*m, area(), a);
    views::toggle_selection_marker(*m, area(), a);
    EXPECT_EQ(around_the_view(), before);
  }
}

}  // namespace
}  // namespace tests
