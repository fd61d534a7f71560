// The fixture of the POV writer tests (see pov_fixture.h).
#include "tests/pov/pov_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/groups.h"
#include "pov/group_writer.h"
#include "pov/scene_writer.h"
#include "shell/status_line.h"
#include "tests/support/screen_text.h"

namespace pov_tests {

// A temporary folder and a headless modeller are set up for each test, and helpers turn hand-made
// triangles into shapes and written files into comparable text. The constructor changes the
// current directory of the whole process, so files opened by bare names land in that folder. A
// test adds shapes first, then puts the returned slots into a group list, then calls write or
// group_text. Shapes are stored one after another in the scene's triangle store, which add_mesh
// fills directly.
PovTest::PovTest() {
  previous_folder_ = std::filesystem::current_path().string();
  // mkdtemp replaces the six X characters in place, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/vexa_pov_XXXXXX";
  folder = mkdtemp(pattern);
  std::filesystem::current_path(folder);
  t.backend.poll_limit = 20'000'000;
  t.backend.end_when_done = true;
  m = std::make_unique<shell::Modeller>(t.machine);
  m->vga.set_mode(platform::VideoMode::Colour16);
  model::give_start_values(m->scene);
  model::reset_groups(m->scene);
  // add_mesh writes through triangle_at without claiming space itself, so the blocks must be there
  // before the first shape is added.
  model::claim_triangle_blocks(m->scene, 2);
}

PovTest::~PovTest() {
  // The modeller goes first, while its folder is still current and still exists; the process then
  // leaves the folder before it is deleted.
  m.reset();
  std::filesystem::current_path(previous_folder_);
  if (std::getenv("VEXA_KEEP_TEST_FILES") == nullptr) std::filesystem::remove_all(folder);
}

namespace {

model::Triangle triangle(std::initializer_list<float> nine) {
  model::Triangle t;
  std::size_t i = 0;
  for (float f : nine) t.v[i++] = f;
  return t;
}

}  // namespace

int PovTest::add(uint16_t kind, const char* name, Vec half, Vec centre, Vec colour) {
  // Two triangles reach the corners (-1,-1,-1) and (1,1,1): enough for the extent.
  const int slot =
      add_mesh(name, {triangle({-1, -1, -1, 1, -1, -1, 1, 1, -1}), triangle({-1, -1, 1, 1, 1, 1, -1, 1, 1})});
  model::Shape& s = shape(slot);
  s.kind = kind;
  s.scale_x = half.x, s.scale_y = half.y, s.scale_z = half.z;
  s.translation_x = centre.x, s.translation_y = centre.y, s.translation_z = centre.z;
  s.colour_red = colour.x, s.colour_green = colour.y, s.colour_blue = colour.z;
  // The order is low then high for x, y and z: half size 0.5 at (1, 0, 0) gives 0.5, 1.5, -0.5,
  // 0.5, -0.5, 0.5. A test that changes scale or translation later must update this box itself.
  s.bbox = {centre.x - half.x, centre.x + half.x, centre.y - half.y,
            centre.y + half.y, centre.z - half.z, centre.z + half.z};
  return slot;
}

int PovTest::add_mesh(const char* name, const std::vector<model::Triangle>& triangles) {
  model::Scene& scene = m->scene;
  // Counting up first makes 1 the first slot, so a 0 in a group list does not name a shape added
  // here.
  const int slot = ++scene.shape_count;
  model::Shape& s = shape(slot);
  s.first_triangle = scene.triangle_count;
  for (const model::Triangle& tri : triangles) model::triangle_at(scene.store, scene.triangle_count++) = tri;
  // The end is exclusive: two shapes of two triangles take 0 to 2 and 2 to 4, and an empty list
  // gives equal ends.
  s.end_triangle = scene.triangle_count;
  s.kind = model::SHAPE_MESH;
  model::set_text(s.name, name);
  s.colour_red = s.colour_green = s.colour_blue = 1.0f;
  return slot;
}

void PovTest::set_list(int group, std::initializer_list<int> entries) {
  auto& list = m->scene.groups[static_cast<std::size_t>(group)].list;
  // Clearing the list removes leftovers of a longer earlier one beyond the new end marker.
  list.fill(0);
  std::size_t i = 0;
  for (int e : entries) list[i++] = static_cast<uint8_t>(e);
  list[i] = model::END_GROUP_MARKER;
}

void PovTest::set_group_name(int group, const char* name) {
  model::set_text(m->scene.groups[static_cast<std::size_t>(group)].name, name);
}

void PovTest::add_viewpoint(Vec camera, Vec look_at, Vec light) {
  add(model::SHAPE_CAMERA, "Camera", {0.5f, 0.5f, 0.5f}, camera);
  add(model::SHAPE_LOOKAT, "Lookat", {0.5f, 0.5f, 0.5f}, look_at);
  add(model::SHAPE_LIGHT, "Ligh0", {0.5f, 0.5f, 0.5f}, light);
}

std::string PovTest::write(int mode, int* result) {
  const int r = pov::write_pov_file(*m, "SCENE.POV", mode);
  if (result != nullptr) *result = r;
  return unix_lines(read_file("SCENE.POV"));
}

std::string PovTest::group_text(int group, int mode) {
  pov::PovText out;
  pov::write_group(*m, out, group, mode, "SCENE.ptx");
  return out.str();
}

void PovTest::write_file(const std::string& name, const std::string& bytes) const {
  std::ofstream out(folder + "/" + name, std::ios::binary);
  out << bytes;
}

std::string PovTest::read_file(const std::string& name) const {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string PovTest::status() const {
  std::string s = tests::screen_text(m->vga, shell::STATUS_ROW, shell::STATUS_COLUMN, shell::STATUS_WIDTH);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string section(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "<" + from + " not found>";
  // The search starts at the beginning of `from`, so a `to` that also occurs within `from` ends
  // the section there.
  const std::size_t b = text.find(to, a);
  if (b == std::string::npos) return "<" + to + " not found>";
  return text.substr(a, b + to.size() - a);
}

std::string unix_lines(const std::string& dos_text) {
  std::string out;
  for (std::size_t i = 0; i < dos_text.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays visible to the comparison.
    if (dos_text[i] == '\r' && i + 1 < dos_text.size() && dos_text[i + 1] == '\n') continue;
    out += dos_text[i];
  }
  return out;
}

}  // namespace pov_tests
