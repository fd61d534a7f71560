// Scenes written by the writer and rendered in POV-Ray 3.7 with +MV1.0: each
// must parse, and each object must show in its colour where the camera puts
// it. Together they use every kind, every CSG marker, blobs at depth 0 and in
// a structure, named textures, hidden shapes, group instances, and meshes
// inline and through the side file and the converter.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/object_file.h"
#include "model/paths.h"
#include "platform/dosfs.h"
#include "platform/keyboard.h"
#include "pov/scene_writer.h"
#include "shell/modeller.h"
#include "tests/pov/render_support.h"
#include "ui/choice_file.h"
#include "views/projection.h"

namespace tests {
namespace {

constexpr Vec RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, YELLOW{1, 1, 0}, MAGENTA{1, 0, 1}, CYAN{0, 1, 1};
constexpr Vec WHITE{1, 1, 1}, ORANGE{1, 0.5f, 0}, PURPLE{0.5f, 0, 1}, GREY{0.5f, 0.5f, 0.5f}, PINK{1, 0.5f, 0.5f};
constexpr Vec LIME{0.5f, 1, 0}, SKY{0, 0.5f, 1}, TEAL{0, 0.5f, 0.5f}, OLIVE{0.5f, 0.5f, 0};
constexpr Vec BROWN{0.5f, 0, 0};
constexpr Rgb BACKGROUND{0, 0, 0};

// The primitives with the catalogue meshes the views draw for them.
struct CatalogueItem {
  uint16_t kind;
  const char* file;
  Vec half;  // the scale times 50: the half extents of a mesh of 100 units
  Vec colour;
};
constexpr CatalogueItem CATALOGUE[] = {
    {model::SHAPE_SPHERE, "vexa_obj.001", {1, 1, 1}, RED},
    {model::SHAPE_ELLIPSOID, "vexa_obj.001", {1.3f, 0.7f, 1}, GREEN},
    {model::SHAPE_CUBE, "vexa_obj.002", {1, 0.8f, 0.6f}, BLUE},
    {model::SHAPE_CYLINDER_X, "vexa_obj.004", {1.3f, 0.7f, 0.7f}, YELLOW},
    {model::SHAPE_CYLINDER_Y, "vexa_obj.005", {0.7f, 1.3f, 0.7f}, MAGENTA},
    {model::SHAPE_CYLINDER_Z, "vexa_obj.006", {0.7f, 0.7f, 1.3f}, CYAN},
    {model::SHAPE_CONE_X, "vexa_obj.007", {1.3f, 0.8f, 0.8f}, ORANGE},
    {model::SHAPE_CONE_Y, "vexa_obj.008", {0.8f, 1.3f, 0.8f}, PURPLE},
    {model::SHAPE_CONE_Z, "vexa_obj.009", {0.8f, 0.8f, 1.3f}, GREY},
    {model::SHAPE_PYRAMID, "vexa_obj.013", {1.2f, 1.2f, 1.2f}, PINK},
    {model::SHAPE_TORUS, "vexa_obj.014", {1.4f, 1.4f, 1.4f}, LIME},
};

class RenderTest : public ModellerTest {
 protected:
  void SetUp() override {
    if (!povray_installed()) GTEST_SKIP() << "povray is not installed (Debian package povray): no render checked";
  }

  // A shape filed at the end of a group's list.
  int put(int group, uint16_t kind, const char* name, Vec half, Vec centre, Vec colour) {
    const int s = add(kind, name, half, centre, colour);
    lists_[static_cast<std::size_t>(group)].push_back(s);
    return s;
  }
  void mark(int group, int marker) { lists_[static_cast<std::size_t>(group)].push_back(marker); }
  void viewpoint(Vec camera, Vec look_at = {0, 0, 0}) {
    camera_ = camera, look_at_ = look_at;
    put(0, model::SHAPE_CAMERA, "Camera", {0.5f, 0.5f, 0.5f}, camera, WHITE);
    put(0, model::SHAPE_LOOKAT, "Lookat", {0.5f, 0.5f, 0.5f}, look_at, WHITE);
    put(0, model::SHAPE_LIGHT, "Ligh0", {0.5f, 0.5f, 0.5f}, {camera.x, camera.y + 20, camera.z}, WHITE);
  }
  Projection projection() const { return Projection(camera_, look_at_); }

  // Writes "<name>.pov" and renders it; fails the test on a parse error.
  Picture write_and_render(const std::string& name, int mode = pov::POV_INLINE) {
    write_scene(name, mode);
    return render_file(name);
  }
  void write_scene(const std::string& name, int mode = pov::POV_INLINE) {
    for (std::size_t g = 0; g < lists_.size(); ++g)
      if (!lists_[g].empty()) {
        auto& list = m->scene.groups[g].list;
        list.fill(0);
        std::size_t i = 0;
        for (int e : lists_[g]) list[i++] = static_cast<uint8_t>(e);
        list[i] = model::END_GROUP_MARKER;
      }
    for (int s = 1; s <= m->scene.shape_count; ++s)
      if (shape(s).kind == model::SHAPE_MESH) refresh_bbox(s);
    for (int k = 0; k < 8; ++k) t.backend.key(platform::KEY_ENTER);  // for any message that waits
    EXPECT_EQ(pov::write_pov_file(writer(), name + ".pov", mode), 1);
  }
  Picture render_file(const std::string& name, int width = RENDER_WIDTH, int height = RENDER_HEIGHT) {
    const Render r = render(folder, name, width, height);
    EXPECT_TRUE(r.ok()) << "povray status " << r.status << "\n" << r.log << "\n" << read_file(name + ".pov");
    return r.picture;
  }
  Rgb pixel_at(const Picture& p, Vec point) const {
    float x, y;
    projection().project(point, x, y);
    return p.at(static_cast<int>(x), static_cast<int>(y));
  }

  static std::vector<model::Triangle> cube_mesh(float h) {
    // Corner i has +h on x for bit 0, on y for bit 1, on z for bit 2.
    static constexpr int FACES[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::vector<model::Triangle> out;
    for (const auto& f : FACES)
      for (const std::array<int, 3> q : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
        model::Triangle t;
        for (int v = 0; v < 3; ++v)
          for (int k = 0; k < 3; ++k)
            t.v[static_cast<std::size_t>(3 * v + k)] = (q[static_cast<std::size_t>(v)] >> k & 1) ? h : -h;
        out.push_back(t);
      }
    return out;
  }
  int put_mesh(int group, const char* name, Vec scale, Vec translation, Vec colour) {
    const int s = add_mesh(name, cube_mesh(1));
    model::Shape& sh = shape(s);
    sh.scale_x = scale.x, sh.scale_y = scale.y, sh.scale_z = scale.z;
    sh.translation_x = translation.x, sh.translation_y = translation.y, sh.translation_z = translation.z;
    sh.colour_red = colour.x, sh.colour_green = colour.y, sh.colour_blue = colour.z;
    lists_[static_cast<std::size_t>(group)].push_back(s);
    return s;
  }
  // The world box of a shape's triangles, as its drawing leaves it in bbox.
  void refresh_bbox(int s) {
    model::Shape& sh = shape(s);
    bool first = true;
    for (unsigned t = sh.first_triangle; t < sh.end_triangle; ++t)
      for (int v = 0; v < 3; ++v) {
        const auto& c = model::triangle_at(m->scene.store, t).v;
        const model::Point3 p = model::transform_vertex(sh, {c[3 * v], c[3 * v + 1], c[3 * v + 2]});
        const float xyz[3] = {p.x, p.y, p.z};
        for (int a = 0; a < 3; ++a) {
          float& lo = sh.bbox[static_cast<std::size_t>(2 * a)];
          float& hi = sh.bbox[static_cast<std::size_t>(2 * a + 1)];
          if (first || xyz[a] < lo) lo = xyz[a];
          if (first || xyz[a] > hi) hi = xyz[a];
        }
        first = false;
      }
  }

  // A catalogue mesh file of 9 or 12 numbers a line, centred as the loader
  // centres it.
  static std::vector<model::Triangle> catalogue_mesh(const std::string& path) {
    std::vector<model::Triangle> out;
    std::ifstream in(path);
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      model::Triangle t;
      int n = 0;
      for (float f; n < 9 && fields >> f; ++n) t.v[static_cast<std::size_t>(n)] = f;
      if (n < 9) continue;
      for (int k = 0; k < 9; ++k) {
        lo[k % 3] = std::min(lo[k % 3], t.v[static_cast<std::size_t>(k)]);
        hi[k % 3] = std::max(hi[k % 3], t.v[static_cast<std::size_t>(k)]);
      }
      out.push_back(t);
    }
    for (model::Triangle& t : out)
      for (int k = 0; k < 9; ++k) t.v[static_cast<std::size_t>(k)] -= lo[k % 3] + (hi[k % 3] - lo[k % 3]) * 0.5f;
    return out;
  }

#ifdef VEXA_DATA_DIR
  // The item's catalogue mesh as a shape of group 0, scaled to the item's
  // half extents and moved to `at`.
  int put_catalogue_mesh(const CatalogueItem& item, Vec at) {
    const std::vector<model::Triangle> mesh = catalogue_mesh(std::string(VEXA_DATA_DIR) + "/" + item.file);
    EXPECT_FALSE(mesh.empty()) << item.file;
    return put_item(item, mesh, at);
  }
#endif
  // A mesh of 100 units a side (the catalogue's size) as the item's shape.
  int put_item(const CatalogueItem& item, const std::vector<model::Triangle>& mesh, Vec at) {
    const int s = add_mesh(item.file, mesh);
    model::Shape& sh = shape(s);
    sh.scale_x = item.half.x / 50, sh.scale_y = item.half.y / 50, sh.scale_z = item.half.z / 50;
    sh.translation_x = at.x, sh.translation_y = at.y, sh.translation_z = at.z;
    sh.colour_red = item.colour.x, sh.colour_green = item.colour.y, sh.colour_blue = item.colour.z;
    lists_[0].push_back(s);
    return s;
  }
  // Finer than the catalogue's round meshes, whose coarse polygons alone give
  // outlines several percent smaller than the round surfaces: the circle of
  // radius `tube` swept round the ring of radius `ring` about Y. 0 and 50
  // give a sphere of 100 units (covered twice), 35 and 15 the catalogue
  // torus's 100 x 30 x 100.
  static std::vector<model::Triangle> round_mesh(float ring, float tube) {
    constexpr int STEPS = 32;
    const auto point = [&](int i, int j, float* out) {
      const double u = 2 * M_PI * i / STEPS, v = 2 * M_PI * j / STEPS, r = ring + tube * std::cos(v);
      out[0] = static_cast<float>(r * std::cos(u));
      out[1] = static_cast<float>(tube * std::sin(v));
      out[2] = static_cast<float>(r * std::sin(u));
    };
    std::vector<model::Triangle> out;
    for (int i = 0; i < STEPS; ++i)
      for (int j = 0; j < STEPS; ++j) {
        model::Triangle a, b;  // the quad (i, j) to (i + 1, j + 1)
        point(i, j, &a.v[0]), point(i + 1, j, &a.v[3]), point(i + 1, j + 1, &a.v[6]);
        point(i, j, &b.v[0]), point(i + 1, j + 1, &b.v[3]), point(i, j + 1, &b.v[6]);
        out.push_back(a), out.push_back(b);
      }
    return out;
  }

  std::array<std::vector<int>, model::MAX_GROUPS> lists_;
  Vec camera_{0, 0, -200}, look_at_{0, 0, 0};
};

TEST_F(RenderTest, SphereBoxAndConeStandApartInTheirColours) {
  for (const Vec camera : {Vec{0, 0, -12}, Vec{6, 4, -14}}) {
    SCOPED_TRACE(camera.x);
    m->scene.shape_count = 0, m->scene.triangle_count = 0;
    for (auto& l : lists_) l.clear();
    viewpoint(camera, {0.5f, 0.5f, 0});
    put(0, model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {-3.5f, 0, 0}, RED);
    put(0, model::SHAPE_CUBE, "Cube0", {1, 1, 1}, {3.5f, 0, 0}, GREEN);
    put(0, model::SHAPE_CONE_Y, "ConY0", {1, 1, 1}, {0, 2.5f, 0}, BLUE);
    const Picture p = write_and_render("three");
    expect_object(p, projection(), flat(RED), {-3.5f, 0, 0}, {1, 1, 1}, "sphere");
    expect_object(p, projection(), flat(GREEN), {3.5f, 0, 0}, {1, 1, 1}, "box");
    expect_object(p, projection(), flat(BLUE), {0, 2.5f, 0}, {1, 1, 1}, "cone");
    EXPECT_EQ(pixel_at(p, {0, -2, 0}), BACKGROUND);
  }
}

TEST_F(RenderTest, EveryPrimitiveFillsItsBox) {
  viewpoint({0, 0, -20});
  write_file("star.sdf", "sphere { <0 0 0> 1 ");
  struct Item {
    uint16_t kind;
    const char* name;
    Vec half;
    Vec colour;
  } items[] = {
      {model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, RED},
      {model::SHAPE_ELLIPSOID, "QSph0", {1.2f, 0.6f, 0.8f}, GREEN},
      {model::SHAPE_CUBE, "Cube0", {1, 0.7f, 0.5f}, BLUE},
      {model::SHAPE_CYLINDER_X, "CylX0", {1.2f, 0.6f, 0.6f}, YELLOW},
      {model::SHAPE_CYLINDER_Y, "CylY0", {0.6f, 1.2f, 0.6f}, MAGENTA},
      {model::SHAPE_CYLINDER_Z, "CylZ0", {0.8f, 0.8f, 1.2f}, CYAN},
      {model::SHAPE_CONE_X, "ConX0", {1.2f, 0.8f, 0.8f}, ORANGE},
      {model::SHAPE_CONE_Y, "ConY0", {0.8f, 1.2f, 0.8f}, PURPLE},
      {model::SHAPE_CONE_Z, "ConZ0", {0.8f, 0.8f, 1.2f}, GREY},
      {model::SHAPE_PYRAMID, "Pyra0", {1.2f, 1.2f, 1.2f}, PINK},
      {model::SHAPE_TORUS, "Toru0", {1.3f, 0.4f, 1.3f}, LIME},
      {model::SHAPE_EXTRA, "star", {1, 1, 1}, SKY},
      {model::SHAPE_BLOB_PLUS, "BloP0", {1, 1, 1}, TEAL},
  };
  const float xs[4] = {-6, -2, 2, 6}, ys[4] = {4.5f, 1.5f, -1.5f, -4.5f};
  int i = 0;
  for (const Item& item : items) {
    put(0, item.kind, item.name, item.half, {xs[i % 4], ys[i / 4], 0}, item.colour);
    ++i;
  }
  // A mesh written inline, in the last row.
  put_mesh(0, "Tria0", {0.8f, 0.8f, 0.8f}, {xs[i % 4], ys[i / 4], 0}, OLIVE);
  const Picture p = write_and_render("kinds");
  i = 0;
  for (const Item& item : items) {
    // A lone blob component of strength 1 and radius 2 hx at threshold 0.6
    // is a sphere where (1 - d^2 / (2 hx)^2)^2 = 0.6: d = 0.95 hx.
    const Vec half = item.kind == model::SHAPE_BLOB_PLUS ? Vec{0.95f, 0.95f, 0.95f} : item.half;
    expect_object(p, projection(), flat(item.colour), {xs[i % 4], ys[i / 4], 0}, half, item.name);
    ++i;
  }
  expect_object(p, projection(), flat(OLIVE), {xs[i % 4], ys[i / 4], 0}, {0.8f, 0.8f, 0.8f}, "inline mesh");
}

// The catalogue's own meshes, drawn by the views, against the primitives the
// writer puts in their place: each POV shape must cover what its mesh covers.
TEST_F(RenderTest, CataloguePrimitivesCoverTheirOwnMeshes) {
#ifndef VEXA_DATA_DIR
  GTEST_SKIP() << "the catalogue meshes of data/ are not known to this build";
#else
  const float xs[4] = {-6, -2, 2, 6}, ys[3] = {3.5f, 0, -3.5f};
  Picture pictures[2];
  for (int pass = 0; pass < 2; ++pass) {  // 0: the primitives, 1: their meshes
    m->scene.shape_count = 0, m->scene.triangle_count = 0;
    for (auto& l : lists_) l.clear();
    viewpoint({5, 7, -18});
    int i = 0;
    for (const CatalogueItem& item : CATALOGUE) {
      const int s = put_catalogue_mesh(item, {xs[i % 4], ys[i / 4], 0});
      if (pass == 0) shape(s).kind = item.kind;
      ++i;
    }
    pictures[pass] = write_and_render(pass == 0 ? "primitives" : "catalogue");
  }
  for (const CatalogueItem& item : CATALOGUE) {
    SCOPED_TRACE(item.file);
    int both = 0, either = 0;
    for (int y = 0; y < RENDER_HEIGHT; ++y)
      for (int x = 0; x < RENDER_WIDTH; ++x) {
        const bool a = pictures[0].at(x, y) == flat(item.colour), b = pictures[1].at(x, y) == flat(item.colour);
        both += a && b;
        either += a || b;
      }
    ASSERT_GT(either, 0);
    EXPECT_GE(static_cast<float>(both) / static_cast<float>(either), 0.8f) << "kind " << item.kind;
  }
#endif
}

// Seen straight along z through an orthographic camera, every kind turned
// about all three axes has the outline of its wireframe in the XY view, as
// the views project it: POV-Ray has to turn it in the views' order. The
// inline mesh and an orbital shape, which swings round the origin as well,
// the same.
TEST_F(RenderTest, TurnedShapesRenderWithTheOutlineOfTheirXYWireframe) {
#ifndef VEXA_DATA_DIR
  GTEST_SKIP() << "the catalogue meshes of data/ are not known to this build";
#else
  constexpr int WIDTH = 500, HEIGHT = 300, RX = 60, RY = 40, RZ = 60;
  constexpr float ZOOM = 25;  // pixels per unit, in the render and in the views
  model::claim_triangle_blocks(m->scene, model::MAX_TRIANGLE_BLOCKS);  // room for the round meshes
  viewpoint({0, 0, -100});
  const auto cell = [](int i) { return Vec{-8.0f + 4.0f * static_cast<float>(i % 5), 4.0f - 4.0f * (i / 5), 0}; };
  std::vector<int> turned;
  int i = 0;
  for (const CatalogueItem& item : CATALOGUE) {
    const bool torus = item.kind == model::SHAPE_TORUS;
    const bool round = torus || item.kind == model::SHAPE_SPHERE || item.kind == model::SHAPE_ELLIPSOID;
    const int s = round ? put_item(item, torus ? round_mesh(35, 15) : round_mesh(0, 50), cell(i++))
                        : put_catalogue_mesh(item, cell(i++));
    shape(s).kind = item.kind;
    turned.push_back(s);
  }
  const CatalogueItem mesh{model::SHAPE_MESH, "vexa_obj.002", {1, 0.8f, 0.6f}, OLIVE};
  turned.push_back(put_catalogue_mesh(mesh, cell(i++)));
  // The orbital shape's translation is its cell turned back, so that its
  // turn about the origin brings it into the cell. It has a named texture.
  const CatalogueItem orbital{model::SHAPE_CONE_X, "vexa_obj.007", {1.3f, 0.8f, 0.8f}, SKY};
  const Vec target = cell(i++);
  const auto back = [&](model::Point3 axis) {  // a row of the inverse turn: a column of the turn
    const model::Point3 column = model::rotate_point(axis, RX, RY, RZ);
    return column.x * target.x + column.y * target.y + column.z * target.z;
  };
  const int swung = put_catalogue_mesh(orbital, {back({1, 0, 0}), back({0, 1, 0}), back({0, 0, 1})});
  shape(swung).kind = orbital.kind;
  shape(swung).orbital = model::ORBITAL;
  model::set_text(shape(swung).texture_name, "Jade");
  shape(swung).texture_value = 0;
  turned.push_back(swung);
  for (const int s : turned) shape(s).rotation_x = RX, shape(s).rotation_y = RY, shape(s).rotation_z = RZ;

  write_scene("turned");
  std::string text = read_file("turned.pov");
  const std::size_t from = text.find("camera {"), to = text.find('}', from);
  ASSERT_NE(to, std::string::npos);
  text.replace(from, to + 1 - from,
               "camera { orthographic location <0 0 -100> right <" + std::to_string(WIDTH / ZOOM) + " 0 0> up <0 " +
                   std::to_string(HEIGHT / ZOOM) + " 0> }");
  write_file("turned.pov", text);
  const Picture p = render_file("turned", WIDTH, HEIGHT);

  m->view.view_mode = views::VIEW_XY, m->view.oblique_view = false;
  m->view.screen_origin_x = WIDTH / 2.0f, m->view.screen_origin_y = HEIGHT / 2.0f, m->scene.zoom = ZOOM;
  for (const int s : turned) {
    const model::Shape& sh = shape(s);
    std::vector<Point2> wireframe;
    for (unsigned t = sh.first_triangle; t < sh.end_triangle; ++t)
      for (int v = 0; v < 3; ++v) {
        const auto& c = model::triangle_at(m->scene.store, t).v;
        float x, y;
        views::project_vertex(*m, model::transform_vertex(sh, {c[3 * v], c[3 * v + 1], c[3 * v + 2]}), x, y);
        wireframe.push_back({x, y});
      }
    EXPECT_GE(outline_overlap(p, flat({sh.colour_red, sh.colour_green, sh.colour_blue}), wireframe), 0.94f)
        << sh.name << " kind " << sh.kind << (sh.orbital != 0 ? " orbital" : "");
  }
#endif
}

TEST_F(RenderTest, PyramidAndConesPointTheirWay) {
  viewpoint({0, 0, -16});
  put(0, model::SHAPE_PYRAMID, "Pyra0", {2, 2, 2}, {-3, 0, 0}, PINK);
  put(0, model::SHAPE_CONE_X, "ConX0", {1.5f, 1, 1}, {3, 2, 0}, ORANGE);
  put(0, model::SHAPE_CONE_Y, "ConY0", {1, 1.5f, 1}, {3, -2.5f, 0}, PURPLE);
  const Picture p = write_and_render("points");
  expect_object(p, projection(), flat(PINK), {-3, 0, 0}, {2, 2, 2}, "pyramid");
  // The apex is up (+y) and narrow, the base down and full width.
  EXPECT_EQ(pixel_at(p, {-3, 1.7f, 0}), flat(PINK));
  EXPECT_EQ(pixel_at(p, {-4.3f, 1.5f, 0}), BACKGROUND);
  EXPECT_EQ(pixel_at(p, {-4.8f, -1.8f, -1.5f}), flat(PINK));
  // Cones: apex towards + on their axis.
  EXPECT_EQ(pixel_at(p, {1.7f, 2.8f, 0}), flat(ORANGE));  // the wide end at -x
  EXPECT_EQ(pixel_at(p, {4.3f, 2.8f, 0}), BACKGROUND);
  EXPECT_EQ(pixel_at(p, {2.2f, -3.8f, 0}), flat(PURPLE));  // the wide end at -y
  EXPECT_EQ(pixel_at(p, {2.2f, -1.2f, 0}), BACKGROUND);
}

TEST_F(RenderTest, PlanesStandWhereTheirCentresAre) {
  viewpoint({0, 0, -20});
  put(0, model::SHAPE_PLANE_Z, "PlaZ0", {10, 10, 0}, {0, 0, 5}, GREY);    // backdrop, normal +z
  put(0, model::SHAPE_PLANE_Y, "PlaY0", {10, 0, 10}, {0, -3, 0}, BROWN);  // floor, normal -y
  put(0, model::SHAPE_PLANE_X, "PlaX0", {0, 10, 10}, {7, 0, 0}, TEAL);    // wall on the right
  put(0, model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0}, RED);
  const Picture p = write_and_render("planes");
  // Rays below row 74.4 meet the floor before the backdrop (25 units away);
  // columns right of 113.6 meet the wall first.
  EXPECT_EQ(p.at(5, 80), flat(BROWN));
  EXPECT_EQ(p.at(5, 68), flat(GREY));
  EXPECT_EQ(p.at(120, 40), flat(TEAL));
  EXPECT_EQ(p.at(108, 40), flat(GREY));
  expect_object(p, projection(), flat(RED), {0, 0, 0}, {1, 1, 1}, "sphere in front");
}

TEST_F(RenderTest, CsgStructuresTakeTheirFirstShapesTexture) {
  viewpoint({0, 0, -16});
  // A difference: a slab with a cylinder bored through it along z.
  mark(1, 201);
  put(1, model::SHAPE_CUBE, "Cube0", {1.5f, 1.5f, 0.5f}, {-4, 2.5f, 0}, RED);
  put(1, model::SHAPE_CYLINDER_Z, "CylZ0", {0.8f, 0.8f, 2}, {-4, 2.5f, 0}, GREEN);
  mark(1, 210);
  // An intersection: a sphere cut to a slab one unit high.
  mark(1, 202);
  put(1, model::SHAPE_SPHERE, "Sphe0", {1.5f, 1.5f, 1.5f}, {0, 2.5f, 0}, BLUE);
  put(1, model::SHAPE_CUBE, "Cube1", {2, 0.5f, 2}, {0, 2.5f, 0}, GREEN);
  mark(1, 210);
  // A union of two spheres, both in the first one's colour; a hidden member
  // is left out.
  mark(1, 203);
  put(1, model::SHAPE_SPHERE, "Sphe1", {0.8f, 0.8f, 0.8f}, {3.5f, 3, 0}, YELLOW);
  put(1, model::SHAPE_SPHERE, "Sphe2", {0.8f, 0.8f, 0.8f}, {4.5f, 1.5f, 0}, GREEN);
  const int hidden = put(1, model::SHAPE_CUBE, "Cube2", {0.5f, 0.5f, 0.5f}, {5.5f, 4, 0}, GREEN);
  shape(hidden).hidden = 1;
  mark(1, 210);
  // Inverse inside an intersection: a slab with a round hole.
  mark(1, 202);
  put(1, model::SHAPE_CUBE, "Cube3", {1.5f, 1.5f, 0.5f}, {-4, -2.5f, 0}, MAGENTA);
  mark(1, 204);
  put(1, model::SHAPE_SPHERE, "Sphe3", {1, 1, 1}, {-4, -2.5f, 0}, GREEN);
  mark(1, 210);
  // A blob inside a union, in the union's colour.
  mark(1, 203);
  put(1, model::SHAPE_CUBE, "Cube4", {0.4f, 0.4f, 0.4f}, {0, -2.5f, 0}, CYAN);
  put(1, model::SHAPE_BLOB_PLUS, "BloP0", {0.5f, 0.5f, 0.5f}, {-0.6f, -2.5f, 0}, GREEN);
  put(1, model::SHAPE_BLOB_PLUS, "BloP1", {0.5f, 0.5f, 0.5f}, {0.6f, -2.5f, 0}, GREEN);
  mark(1, 210);
  // A named texture: POV-Ray's quick colour is the shape's own colour.
  const int textured = put(1, model::SHAPE_SPHERE, "Sphe4", {1, 1, 1}, {4, -2.5f, 0}, ORANGE);
  model::set_text(shape(textured).texture_name, "Jade");
  shape(textured).texture_value = 0;
  lists_[0].push_back(add(model::SHAPE_GROUP_INSTANCE, "Grou0", {0.5f, 0.5f, 0.5f}, {0, 0, 0}));
  shape(m->scene.shape_count).texture_value = 1;

  const Picture p = write_and_render("csg");
  EXPECT_EQ(find(p, flat(GREEN)).count, 0) << "members after the first take its texture";
  expect_object(p, projection(), flat(RED), {-4, 2.5f, 0}, {1.5f, 1.5f, 0.5f}, "difference");
  EXPECT_EQ(pixel_at(p, {-4, 2.5f, -0.5f}), BACKGROUND) << "the bore";
  expect_object(p, projection(), flat(BLUE), {0, 2.5f, 0}, {1.5f, 0.5f, 1.5f}, "intersection");
  EXPECT_EQ(pixel_at(p, {3.5f, 3, 0}), flat(YELLOW));
  EXPECT_EQ(pixel_at(p, {4.5f, 1.5f, 0}), flat(YELLOW));
  EXPECT_EQ(pixel_at(p, {5.5f, 4, -0.5f}), BACKGROUND) << "the hidden member";
  expect_object(p, projection(), flat(MAGENTA), {-4, -2.5f, 0}, {1.5f, 1.5f, 0.5f}, "inverse");
  EXPECT_EQ(pixel_at(p, {-4, -2.5f, -0.5f}), BACKGROUND) << "the hole of the inverted sphere";
  EXPECT_EQ(pixel_at(p, {-0.9f, -2.5f, 0}), flat(CYAN)) << "the blob";
  EXPECT_EQ(pixel_at(p, {0.9f, -2.5f, 0}), flat(CYAN));
  expect_object(p, projection(), flat(ORANGE), {4, -2.5f, 0}, {1, 1, 1}, "named texture");
}

TEST_F(RenderTest, BlobsAtDepthZeroAndAnInvertedShape) {
  viewpoint({0, 0, -14});
  put(0, model::SHAPE_BLOB_PLUS, "BloP0", {0.8f, 0.8f, 0.8f}, {-3.5f, 0, 0}, TEAL);
  put(0, model::SHAPE_BLOB_PLUS, "BloP1", {0.8f, 0.8f, 0.8f}, {-2.5f, 0, 0}, GREEN);
  put(0, model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {2, 0, 0}, RED);
  mark(0, 214);
  mark(0, 204);  // an inverted sphere at depth 0 renders as the sphere's surface
  put(0, model::SHAPE_SPHERE, "Sphe1", {0.7f, 0.7f, 0.7f}, {0, 3, 0}, YELLOW);
  const Picture p = write_and_render("blobs");
  EXPECT_EQ(find(p, flat(GREEN)).count, 0) << "the blob takes the colour of its first component";
  // Two components of radius 1.6, one unit apart: one body from -4.3 to -1.7.
  EXPECT_EQ(pixel_at(p, {-4.1f, 0, 0}), flat(TEAL));
  EXPECT_EQ(pixel_at(p, {-3, 0, 0}), flat(TEAL));
  EXPECT_EQ(pixel_at(p, {-1.9f, 0, 0}), flat(TEAL));
  EXPECT_EQ(pixel_at(p, {-3, 1.2f, 0}), BACKGROUND);
  expect_object(p, projection(), flat(RED), {2, 0, 0}, {1, 1, 1}, "sphere after the blob");
  expect_object(p, projection(), flat(YELLOW), {0, 3, 0}, {0.7f, 0.7f, 0.7f}, "inverted sphere");
}

TEST_F(RenderTest, GroupInstancesShowTheirGroupWherePlaced) {
  viewpoint({0, 0, -16});
  put(1, model::SHAPE_CUBE, "Cube0", {1, 1, 1}, {0, 0, 0}, RED);  // group "Cube", instanced only
  set_group_name(1, "Cube");
  const int small = put(0, model::SHAPE_GROUP_INSTANCE, "Grou0", {0.5f, 0.5f, 0.5f}, {4, 0, 0}, WHITE);
  const int large = put(0, model::SHAPE_GROUP_INSTANCE, "Grou1", {1, 1, 1}, {-3.5f, 0, 0}, WHITE);
  const int hidden = put(0, model::SHAPE_GROUP_INSTANCE, "Grou2", {0.5f, 0.5f, 0.5f}, {0, 3.5f, 0}, WHITE);
  const int empty = put(0, model::SHAPE_GROUP_INSTANCE, "Grou3", {0.5f, 0.5f, 0.5f}, {0, -3.5f, 0}, WHITE);
  for (const int s : {small, large, hidden}) shape(s).texture_value = 1;
  shape(empty).texture_value = 7;
  shape(hidden).hidden = 1;
  shape(large).rotation_z = 45;
  const Picture p = write_and_render("instances");
  expect_object(p, projection(), flat(RED), {4, 0, 0}, {1, 1, 1}, "instance at scale 1");
  EXPECT_EQ(pixel_at(p, {0, 0, -1}), BACKGROUND) << "the group itself is not placed";
  EXPECT_EQ(pixel_at(p, {0, 3.5f, -1}), BACKGROUND) << "the hidden instance";
  // Twice the size and turned by 45 degrees: its corners point up and down.
  EXPECT_EQ(pixel_at(p, {-3.5f, 2.6f, -2}), flat(RED));
  EXPECT_EQ(pixel_at(p, {-3.5f + 1.8f, 1.8f, -2}), BACKGROUND);
}

TEST_F(RenderTest, MeshesInlineRotatedAndOrbital) {
  viewpoint({0, 0, -14});
  const int turned = put_mesh(0, "Tria0", {1, 1, 1}, {-3, 0, 0}, RED);
  shape(turned).rotation_z = 45;
  const int orbital = put_mesh(0, "Tria1", {0.7f, 0.7f, 0.7f}, {3, 0, 0}, GREEN);
  shape(orbital).rotation_z = 90;
  shape(orbital).orbital = model::ORBITAL;  // swings round the origin to (0, 3, 0)
  // A mesh as the first shape of a difference keeps the other members.
  mark(0, 203);
  put_mesh(0, "Tria2", {0.6f, 0.6f, 0.6f}, {2.5f, -2.5f, 0}, BLUE);
  put(0, model::SHAPE_SPHERE, "Sphe0", {0.6f, 0.6f, 0.6f}, {4, -2.5f, 0}, GREEN);
  mark(0, 210);
  const Picture p = write_and_render("meshes");
  EXPECT_EQ(pixel_at(p, {-3, 1.3f, -1}), flat(RED)) << "a corner turned up";
  EXPECT_EQ(pixel_at(p, {-3 + 0.9f, 0.9f, -1}), BACKGROUND);
  expect_object(p, projection(), flat(GREEN), {0, 3, 0}, {0.7f, 0.7f, 0.7f}, "orbital mesh");
  EXPECT_EQ(pixel_at(p, {2.5f, -2.5f, 0}), flat(BLUE));
  EXPECT_EQ(pixel_at(p, {4.2f, -2.5f, 0}), flat(BLUE)) << "the union's other member is not cut away";
}

TEST_F(RenderTest, MeshesThroughTheSideFileAndTheConverter) {
#ifndef VEXA2POV
  GTEST_SKIP() << "the converter vexa2pov is not built: the side-file render is not checked";
#else
  viewpoint({0, 0, -14});
  const int turned = put_mesh(0, "Tria0", {1, 1, 1}, {-3, 0, 0}, RED);
  shape(turned).rotation_z = 45;
  const int orbital = put_mesh(0, "Tria1", {0.7f, 0.7f, 0.7f}, {3, 0, 0}, GREEN);
  shape(orbital).rotation_z = 90;
  shape(orbital).orbital = model::ORBITAL;
  // Inside a structure only the mesh's comment stays in the POV file.
  mark(0, 203);
  put(0, model::SHAPE_SPHERE, "Sphe0", {0.6f, 0.6f, 0.6f}, {4, -2.5f, 0}, BLUE);
  put_mesh(0, "Tria2", {0.6f, 0.6f, 0.6f}, {2.5f, -2.5f, 0}, YELLOW);
  mark(0, 210);
  write_and_render("side", pov::POV_SIDE_FILE);  // parses before the converter adds to it
  const std::string command =
      std::string("cd '") + folder + "' && '" + VEXA2POV + "' side.ptx side.pov > convert.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << read_file("convert.log");
  const Picture p = render_file("side");
  EXPECT_EQ(pixel_at(p, {-3, 1.3f, -1}), flat(RED)) << "a corner turned up";
  EXPECT_EQ(pixel_at(p, {-3 + 0.9f, 0.9f, -1}), BACKGROUND);
  expect_object(p, projection(), flat(GREEN), {0, 3, 0}, {0.7f, 0.7f, 0.7f}, "orbital mesh");
  EXPECT_EQ(pixel_at(p, {4, -2.5f, 0}), flat(BLUE));
#endif
}

TEST_F(RenderTest, DamagedListsAndMissingFilesStillRender) {
  viewpoint({0, 0, -14});
  put(2, model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {-3, 0, 0}, RED);
  mark(2, 210);  // an end without a structure
  mark(3, 201);
  put(3, model::SHAPE_SPHERE, "Sphe1", {1, 1, 1}, {3, 0, 0}, GREEN);  // a structure never ended
  put(4, model::SHAPE_EXTRA, "missing", {1, 1, 1}, {0, 3, 0}, BLUE);  // no missing.sdf
  set_group_name(4, "4 wheels");
  for (const int g : {2, 3, 4}) {
    const int instance = put(0, model::SHAPE_GROUP_INSTANCE, "Grou", {0.5f, 0.5f, 0.5f}, {0, 0, 0}, WHITE);
    shape(instance).texture_value = static_cast<float>(g);
  }
  lists_[0].clear();  // group 0 empty: the master section still names it
  const Picture p = write_and_render("damaged");
  expect_object(p, projection(), flat(RED), {-3, 0, 0}, {1, 1, 1}, "before the stray end");
  expect_object(p, projection(), flat(GREEN), {3, 0, 0}, {1, 1, 1}, "in the unclosed structure");
  EXPECT_EQ(find(p, flat(BLUE)).count, 0);
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

// The worst numbers the readers take (the largest coordinates, hexadecimal,
// below a float, the largest colours) give a file POV-Ray parses; the lines
// with numbers it cannot read never get in.
TEST_F(RenderTest, SceneFromTheWorstInputsTheReadersTakeParses) {
  viewpoint({0, 0, -20});
  write_file("refused.txt", "nan nan nan nan nan nan nan nan nan\r\n");
  write_file("worst.txt",
             "1e30 -1e30 0x1p3 1e-45 0 0 0 1 0\r\n"
             "-1 -1 -1 1 1 1 -1 1 1 3.4e38 -3.4e38 0x1p-3\r\n");
  t.backend.key(platform::KEY_ENTER);
  EXPECT_FALSE(model::load_object_file(*m, m->scene, "refused.txt"));
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "worst.txt"));
  const int s = m->scene.active_shape;
  model::Shape& mesh = shape(s);
  mesh.kind = model::SHAPE_MESH;
  mesh.scale_x = mesh.scale_y = mesh.scale_z = 1.0f / m->scene.zoom;
  model::set_text(mesh.name, "Tria0");
  model::set_text(mesh.texture_name, "No");
  lists_[0].push_back(s);

  ui::ChoiceList colours;
  platform::File list = platform::open_memory_text("Red nan 1e39 0x1p3\nInf inf 0 0\nBright 3.4e38 0x1p-3 1e-45\n");
  ASSERT_EQ(ui::read_choice_lines(colours, list.get()), 1);
  const int sphere = put(0, model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0}, WHITE);
  shape(sphere).colour_red = colours.value(0, 22);
  shape(sphere).colour_green = colours.value(0, 26);
  shape(sphere).colour_blue = colours.value(0, 30);

  write_and_render("worst");
  const std::string text = read_file("worst.pov");
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace tests
