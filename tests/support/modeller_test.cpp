// The fixture of the views and model tests (see modeller_fixture.h).
#include "tests/views/modeller_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/groups.h"
#include "shell/status_line.h"
#include "views/transform.h"

namespace vexa_tests {

namespace {

void set_record(shell::IconButton& b, int x1, int y1, int x2, int y2, int colour, int code, uint16_t state) {
  b.x1 = static_cast<int16_t>(x1), b.y1 = static_cast<int16_t>(y1);
  b.x2 = static_cast<int16_t>(x2), b.y2 = static_cast<int16_t>(y2);
  b.colour = static_cast<int16_t>(colour), b.code = static_cast<int16_t>(code), b.state = state;
}

}  // namespace

ModellerTest::ModellerTest() {
  previous_folder_ = std::filesystem::current_path().string();
  char pattern[] = "/tmp/vexa_views_XXXXXX";
  folder = mkdtemp(pattern);
  std::filesystem::current_path(folder);
  t.backend.poll_limit = 20'000'000;
  t.backend.end_when_done = true;
  m = std::make_unique<shell::Modeller>(t.machine);
  m->vga.set_mode(platform::VideoMode::Colour256);
  m->pictures.picture_buffer.assign(m->vga.image_size(0, 0, 320, 100), 0);
  m->vga.set_mode(platform::VideoMode::Colour16);

  model::give_start_values(m->scene);
  model::reset_groups(m->scene);
  model::claim_triangle_blocks(m->scene, model::MAX_TRIANGLE_BLOCKS);
  auto& r = m->icons.records;
  set_record(r[41], 10, 50, 629, 429, 0, 41, shell::BUTTON_AREA);
  set_record(r[42], 10, 50, 319, 239, 0, 42, shell::BUTTON_INACTIVE);
  set_record(r[43], 320, 50, 629, 239, 0, 43, shell::BUTTON_INACTIVE);
  set_record(r[44], 10, 240, 319, 429, 0, 44, shell::BUTTON_INACTIVE);
  set_record(r[94], 200, 452, 300, 476, 7, 94, shell::BUTTON_ACTIVE);
  set_record(r[111], 320, 452, 420, 476, 7, 111, shell::BUTTON_ACTIVE);
  views::select_view_area(*m, views::VIEW_XY);
}

ModellerTest::~ModellerTest() {
  m.reset();
  std::filesystem::current_path(previous_folder_);
  std::filesystem::remove_all(folder);
}

void ModellerTest::write_file(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = folder + "/" + name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ModellerTest::read_file(const std::string& name) const {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void ModellerTest::make_directory(const std::string& name) { std::filesystem::create_directories(folder + "/" + name); }

std::string ModellerTest::status() const {
  std::string s = tests::screen_text(m->vga, shell::STATUS_ROW, shell::STATUS_COLUMN, shell::STATUS_WIDTH);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int ModellerTest::count_colour(int colour, int x1, int y1, int x2, int y2) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (m->vga.get_pixel(x, y) == colour) ++n;
  return n;
}

int ModellerTest::add_shape(const std::vector<model::Triangle>& triangles, int colour, int group) {
  model::Scene& scene = m->scene;
  const int slot = ++scene.shape_count;
  model::Shape& s = scene.shapes[static_cast<std::size_t>(slot)];
  s.first_triangle = scene.triangle_count;
  for (const model::Triangle& tri : triangles) model::triangle_at(scene.store, scene.triangle_count++) = tri;
  s.end_triangle = scene.triangle_count;
  s.colour_index = static_cast<int16_t>(colour);
  s.group = static_cast<int16_t>(group);
  s.kind = model::SHAPE_MESH;
  model::set_text(s.name, "Test");
  scene.active_shape = static_cast<uint16_t>(slot);
  return slot;
}

std::vector<model::Triangle> ModellerTest::cube(float h) {
  // Corner i has x = +h when bit 0 is set, y when bit 1, z when bit 2.
  auto corner = [h](int i, int k) { return (i >> k & 1) ? h : -h; };
  static constexpr int FACES[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  std::vector<model::Triangle> out;
  for (const auto& f : FACES) {
    const int quads[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
    for (const auto& q : quads) {
      model::Triangle t;
      for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 3; ++k) t.v[static_cast<std::size_t>(3 * v + k)] = corner(q[v], k);
      out.push_back(t);
    }
  }
  return out;
}

}  // namespace vexa_tests
