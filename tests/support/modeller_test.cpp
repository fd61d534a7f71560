// The shared fixture of the modeller's tests (see modeller_test.h).
#include "tests/support/modeller_test.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/groups.h"
#include "platform/keyboard.h"
#include "pov/group_writer.h"
#include "pov/scene_writer.h"
#include "profiles/profile_state.h"
#include "ui/status_line.h"
#include "views/projection.h"

namespace tests {

namespace {

// Writes only the corners, colour, code and state. Anything else in the record, such as its label,
// stays as it was.
void set_record(ui::IconButton& b, int x1, int y1, int x2, int y2, int colour, int code, uint16_t state) {
  b.x1 = static_cast<int16_t>(x1), b.y1 = static_cast<int16_t>(y1);
  b.x2 = static_cast<int16_t>(x2), b.y2 = static_cast<int16_t>(y2);
  b.colour = static_cast<int16_t>(colour), b.code = static_cast<int16_t>(code), b.state = state;
}

// The values run corner by corner, x, y, z each, so t.v[3 * corner + axis] is one coordinate. Pass
// exactly nine.
model::Triangle triangle(std::initializer_list<float> nine) {
  model::Triangle t;
  std::size_t i = 0;
  for (float f : nine) t.v[i++] = f;
  return t;
}

}  // namespace

// The folder is made and entered before the modeller exists, so every bare file name it opens
// resolves inside the folder.
ModellerTest::ModellerTest() {
  previous_folder_ = std::filesystem::current_path().string();
  // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
  // literal.
  char pattern[] = "/tmp/vexa_test_XXXXXX";
  folder = mkdtemp(pattern);
  std::filesystem::current_path(folder);
  t.backend.poll_limit = 20'000'000;
  t.backend.end_when_done = true;
  m = std::make_unique<shell::Modeller>(t.machine);
  m->vga.set_mode(platform::VideoMode::Colour256);
  // The size is asked for while the 256-colour mode is set; the 16-colour mode the tests run in is
  // chosen only afterwards.
  m->pictures.picture_buffer.assign(m->vga.image_size(0, 0, 320, 100), 0);
  m->vga.set_mode(platform::VideoMode::Colour16);

  model::give_start_values(m->scene);
  model::reset_groups(m->scene);
  // The blocks have to be there before a test adds shapes: the helpers below store through
  // triangle_at and claim nothing themselves.
  model::claim_triangle_blocks(m->scene, model::MAX_TRIANGLE_BLOCKS);
  profiles::claim_dot_buffers(m->profiles);
  auto& r = m->icons.records;
  // Slot and code are the same number in each record. The sub-windows split 41 at its midpoints,
  // (10 + 629) / 2 = 319 and (50 + 429) / 2 = 239, and the right and lower ones start one pixel
  // further on, so they share no pixel.
  set_record(r[41], 10, 50, 629, 429, 0, 41, ui::BUTTON_AREA);
  set_record(r[42], 10, 50, 319, 239, 0, 42, ui::BUTTON_INACTIVE);
  set_record(r[43], 320, 50, 629, 239, 0, 43, ui::BUTTON_INACTIVE);
  set_record(r[44], 10, 240, 319, 429, 0, 44, ui::BUTTON_INACTIVE);
  set_record(r[94], 200, 452, 300, 476, 7, 94, ui::BUTTON_ACTIVE);
  set_record(r[111], 320, 452, 420, 476, 7, 111, ui::BUTTON_ACTIVE);
  views::select_view_area(*m, views::VIEW_XY);
}

// The writer refers to the report and the modeller, and the report to the modeller, so they go in
// that order. The explicit resets also end them while the folder still exists; as plain members
// they would outlive it.
ModellerTest::~ModellerTest() {
  writer_.reset();
  report_.reset();
  m.reset();
  // Leave the folder before removing it: otherwise the process would stand in a deleted directory,
  // and the next fixture's current_path() would fail.
  std::filesystem::current_path(previous_folder_);
  if (std::getenv("VEXA_KEEP_TEST_FILES") == nullptr) std::filesystem::remove_all(folder);
}

void ModellerTest::use_main_loop_layout() {
  // Clears the constructor's records too; 94 and 111 come back below as part of the column.
  for (ui::IconButton& b : m->icons.records) b = ui::IconButton{};
  int y = COLUMN_Y0;
  for (int code : COLUMN_CODES) {
    // Corners are inclusive, so a step of 16 less 2 gives 15 rows and one free row between
    // buttons: 40 to 54, then 56 to 70. The last of the 22 buttons ends at 390.
    set_button(code, COLUMN_X1, y, COLUMN_X2, y + COLUMN_STEP - 2, 7, ui::BUTTON_ACTIVE);
    y += COLUMN_STEP;
  }
  // Must follow the loop, which gives every button of the column colour 7.
  m->icons[120].colour = 4;
  m->icons[121].colour = 2;
  set_button(41, VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, ui::BUTTON_AREA);
  // The midpoints are (100 + 620) / 2 = 360 and (40 + 420) / 2 = 230, so 43 starts at x = 361 and
  // 44 at y = 231.
  int mid_x = (VIEW_X1 + VIEW_X2) / 2, mid_y = (VIEW_Y1 + VIEW_Y2) / 2;
  set_button(42, VIEW_X1, VIEW_Y1, mid_x, mid_y, 0, ui::BUTTON_INACTIVE);
  set_button(43, mid_x + 1, VIEW_Y1, VIEW_X2, mid_y, 0, ui::BUTTON_INACTIVE);
  set_button(44, VIEW_X1, mid_y + 1, mid_x, VIEW_Y2, 0, ui::BUTTON_INACTIVE);
  set_button(146, 4, 440, 60, 458, 7, ui::BUTTON_INACTIVE);
  m->mouse.reset();
  m->mouse.show();
  views::select_view_area(*m, views::VIEW_XY);
}

// The slot doubles as the button's code, so a record can be found by either.
void ModellerTest::set_button(int slot, int x1, int y1, int x2, int y2, int colour, uint16_t state) {
  set_record(m->icons.records[static_cast<std::size_t>(slot)], x1, y1, x2, y2, colour, slot, state);
}

// Replaces an existing file. Binary mode keeps CR LF as given, and the stream closes on return, so
// the file can be read at once.
void ModellerTest::write_file(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = folder + "/" + name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A missing file reads as "", just like an empty one; use file_exists to tell them apart.
std::string ModellerTest::read_file(const std::string& name) const {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool ModellerTest::file_exists(const std::string& name) const { return std::filesystem::exists(folder + "/" + name); }

void ModellerTest::make_directory(const std::string& name) { std::filesystem::create_directories(folder + "/" + name); }

std::string ModellerTest::block_font() {
  std::string font = "VEXAFON1";
  font += '\1';
  std::string name = "helv";
  // The name field is 16 bytes wide, padded with NULs, which makes the header 8 + 1 + 16 + 4 = 29
  // bytes.
  name.resize(16, '\0');
  font += name;
  font += static_cast<char>(10);   // height
  font += static_cast<char>(12);   // nominal width
  font += static_cast<char>(32);   // first
  font += static_cast<char>(126);  // last
  for (int ch = 32; ch <= 126; ++ch) {
    // Each glyph is its advance followed by one byte per row. 0xE0 sets the three highest bits,
    // the three ink pixels at the left.
    font += static_cast<char>(4);
    for (int row = 0; row < 10; ++row) font += static_cast<char>(ch == ' ' ? 0x00 : 0xE0);
  }
  return font;
}

std::string ModellerTest::status() const {
  std::string s = tests::screen_text(m->vga, ui::STATUS_ROW, ui::STATUS_COLUMN, ui::STATUS_WIDTH);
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

// Slots count from 1, hence the increment before use. The range is half open: shapes of 1, 2 and 3
// triangles in an empty store get 0 to 1, 1 to 3 and 3 to 6. Only the range is written; the slot's
// other fields keep what they held, which matters when a test resets shape_count and uses slots
// again.
int ModellerTest::append_shape(const std::vector<model::Triangle>& triangles) {
  model::Scene& scene = m->scene;
  const int slot = ++scene.shape_count;
  model::Shape& s = shape(slot);
  s.first_triangle = scene.triangle_count;
  for (const model::Triangle& tri : triangles) model::triangle_at(scene.store, scene.triangle_count++) = tri;
  s.end_triangle = scene.triangle_count;
  return slot;
}

int ModellerTest::add_shape(const std::vector<model::Triangle>& triangles, int colour, int group) {
  const int slot = append_shape(triangles);
  model::Shape& s = shape(slot);
  s.colour_index = static_cast<int16_t>(colour);
  // Sets only the shape's own group number; the group's list is left to set_list.
  s.group = static_cast<int16_t>(group);
  s.kind = model::SHAPE_MESH;
  model::set_text(s.name, "Test");
  m->scene.active_shape = static_cast<uint16_t>(slot);
  return slot;
}

int ModellerTest::add_shape(const char* name, std::array<float, 6> box, int group, uint16_t kind) {
  model::Scene& s = m->scene;
  int slot = ++s.shape_count;
  model::Shape& sh = shape(slot);
  model::set_text(sh.name, name);
  sh.kind = kind;
  sh.group = static_cast<int16_t>(group);
  sh.scale_x = sh.scale_y = sh.scale_z = 1.0f;
  sh.colour_index = 14;
  sh.first_triangle = s.triangle_count;
  // The box is minimum and maximum per axis, x, y, z. {0, 2, 0, 1, 0, 3} gives the corners
  // (0,0,0), (2,1,3) and (0,1,3), whose extent is the box again.
  model::triangle_at(s.store, s.triangle_count).v = {box[0], box[2], box[4], box[1], box[3],
                                                     box[5], box[0], box[3], box[5]};
  sh.end_triangle = ++s.triangle_count;
  sh.bbox = box;
  s.active_shape = static_cast<uint16_t>(slot);
  return slot;
}

int ModellerTest::add(uint16_t kind, const char* name, Vec half, Vec centre, Vec colour) {
  // Two triangles reach the corners (-1,-1,-1) and (1,1,1): enough for the extent.
  const int slot =
      add_mesh(name, {triangle({-1, -1, -1, 1, -1, -1, 1, 1, -1}), triangle({-1, -1, 1, 1, 1, 1, -1, 1, 1})});
  model::Shape& s = shape(slot);
  // These follow add_mesh because it has already stored the mesh kind and white.
  s.kind = kind;
  s.scale_x = half.x, s.scale_y = half.y, s.scale_z = half.z;
  s.translation_x = centre.x, s.translation_y = centre.y, s.translation_z = centre.z;
  s.colour_red = colour.x, s.colour_green = colour.y, s.colour_blue = colour.z;
  // A local -1 lands on centre - half and +1 on centre + half: half 0.5 at z = -20 spans -20.5 to
  // -19.5.
  s.bbox = {centre.x - half.x, centre.x + half.x, centre.y - half.y,
            centre.y + half.y, centre.z - half.z, centre.z + half.z};
  return slot;
}

// Leaves active_shape, group, scale and translation alone, and so does not select the new shape as
// add_shape does.
int ModellerTest::add_mesh(const char* name, const std::vector<model::Triangle>& triangles) {
  const int slot = append_shape(triangles);
  model::Shape& s = shape(slot);
  s.kind = model::SHAPE_MESH;
  model::set_text(s.name, name);
  s.colour_red = s.colour_green = s.colour_blue = 1.0f;
  return slot;
}

std::vector<model::Triangle> ModellerTest::cube(float h) {
  // Corner i has x = +h when bit 0 is set, y when bit 1, z when bit 2.
  auto corner = [h](int i, int k) { return (i >> k & 1) ? h : -h; };
  // Each face lists its corners around the edge, so the cut from the first to the third corner
  // gives two triangles that cover it without overlap. Corner 5, binary 101, is (h, -h, h).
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

// Clearing first removes the rest of a longer old list and supplies the 0 after the marker, where
// list_bytes stops. Leave room for both, and pass no 0 as an entry.
void ModellerTest::set_list(int group, std::initializer_list<int> entries) {
  auto& list = m->scene.groups[static_cast<std::size_t>(group)].list;
  list.fill(0);
  std::size_t i = 0;
  for (int e : entries) list[i++] = static_cast<uint8_t>(e);
  list[i] = model::END_GROUP_MARKER;
}

std::vector<int> ModellerTest::list_bytes(int group) const {
  std::vector<int> bytes;
  for (uint8_t b : m->scene.groups[static_cast<std::size_t>(group)].list) {
    if (b == 0) break;
    bytes.push_back(b);
  }
  return bytes;
}

// Compares whole messages, not parts of them.
bool ModellerTest::status_shown(const std::string& message) const {
  const std::vector<std::string>& seen = t.backend.status_seen;
  return std::find(seen.begin(), seen.end(), message) != seen.end();
}

void ModellerTest::set_group_name(int group, const char* name) {
  model::set_text(m->scene.groups[static_cast<std::size_t>(group)].name, name);
}

// Takes the next three slots in this order, so in an empty scene the following shape is number 4.
// The scene's camera_shape and lookat_shape are not set here.
void ModellerTest::add_viewpoint(Vec camera, Vec look_at, Vec light) {
  add(model::SHAPE_CAMERA, "Camera", {0.5f, 0.5f, 0.5f}, camera);
  add(model::SHAPE_LOOKAT, "Lookat", {0.5f, 0.5f, 0.5f}, look_at);
  add(model::SHAPE_LIGHT, "Ligh0", {0.5f, 0.5f, 0.5f}, light);
}

// Built on first use and then kept, so all writes of one test share one writer and its state. The
// report comes first because the writer is given a reference to it.
pov::Writer& ModellerTest::writer() {
  if (!writer_) {
    report_ = std::make_unique<pov::ScreenReport>(*m, pov::Waits::KEEP);
    writer_.reset(new pov::Writer{m->scene, m->pov, *report_});
  }
  return *writer_;
}

// The text is whatever the file holds afterwards, so pass `result` to learn what write_pov_file
// returned.
std::string ModellerTest::write(int mode, int* result) {
  const int r = pov::write_pov_file(writer(), "SCENE.POV", mode);
  if (result != nullptr) *result = r;
  return unix_lines(read_file("SCENE.POV"));
}

// Goes to memory, not to a file, and its line ends are not converted as write does.
std::string ModellerTest::group_text(int group, int mode) {
  pov::PovText out;
  pov::write_group(writer(), out, group, mode, "SCENE.ptx");
  return out.str();
}

// The centre is worked out when the click is queued, so set the layout first. In the main loop's
// layout slot 2 gives (32, 47).
tests::FakeBackend& ModellerTest::click(int slot, unsigned buttons) {
  Point p = button(slot);
  return t.backend.move(p.x, p.y).press(buttons).release();
}

tests::FakeBackend& ModellerTest::answer(bool yes) {
  int x = yes ? 295 : 345;
  return t.backend.move(x, 242).press().release();
}

// Only a lone "\x1b" means Escape, and no Enter follows it. An empty string is just Enter.
tests::FakeBackend& ModellerTest::answer_prompt(const std::string& typed) {
  if (typed == "\x1b") return t.backend.key(platform::KEY_ESCAPE);
  return t.backend.type(typed).key(platform::KEY_ENTER);
}

// The loop state outlives the call: a test can queue more input and call again, but once `quit` is
// set the result is false without a pass.
bool ModellerTest::run_loop() {
  t.backend.end_when_done = true;
  try {
    while (!loop.quit) shell::run_main_loop_pass(*m, loop);
  } catch (const platform::SessionEnded&) {
    return true;
  }
  return false;
}

// A missing mark comes back as a message, so a failed comparison shows which one. The search for
// `to` starts at `from` itself: "a{b}c" with "{" and "}" gives "{b}".
std::string section(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "<" + from + " not found>";
  const std::size_t b = text.find(to, a);
  if (b == std::string::npos) return "<" + to + " not found>";
  return text.substr(a, b + to.size() - a);
}

std::string unix_lines(const std::string& dos_text) {
  std::string out;
  for (std::size_t i = 0; i < dos_text.size(); ++i) {
    // Drops a CR only when an LF follows; a lone CR, even at the very end, is kept.
    if (dos_text[i] == '\r' && i + 1 < dos_text.size() && dos_text[i + 1] == '\n') continue;
    out += dos_text[i];
  }
  return out;
}

}  // namespace tests
