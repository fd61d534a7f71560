// Start-up, the main screen and one run of the program, in a folder that
// holds a small icon table of its own; and the scene store's start values,
// triangle blocks, New-scene reset and group reset that start-up relies on.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/groups.h"
#include "model/scene.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "tests/support/modeller_test.h"
#include "ui/icon_table.h"

namespace tests {
namespace {

// Keeps what the screen showed at each present in the 640 x 480 mode.
struct Capture {
  uint32_t ms;
  std::vector<uint8_t> pixels;
  std::string status, capacity[3];
};

class CapturingBackend : public tests::FakeBackend {
 public:
  void present(const platform::Screen& screen) override {
    FakeBackend::present(screen);
    const platform::Vga& vga = screen.vga();
    if (vga.mode() != platform::VideoMode::Colour16) return;
    Capture c{now, vga.pixels(), tests::screen_text(vga, 28, 15, 48), {}};
    for (int i = 0; i < 3; ++i) c.capacity[i] = tests::screen_text(vga, 26 + i, 26, 18);
    captures.push_back(std::move(c));
  }
  // The mouse reset asks here; the screen is kept as it is at that moment.
  int mouse_buttons() override {
    if (vga != nullptr) at_mouse_reset = vga->pixels();
    return FakeBackend::mouse_buttons();
  }
  std::vector<Capture> captures;
  const platform::Vga* vga = nullptr;
  std::vector<uint8_t> at_mouse_reset;
};

class StartupTest : public ModellerTest {
 protected:
  StartupTest() {
    write_file("vexa.fon", block_font());
    backend.poll_limit = 5'000'000;
    backend.vga = &machine.vga;
  }
  // Every slot inactive but the view windows, the two labels, the toggles, a
  // view button, Quit, the strip's invisible records and the title panel
  // (inactive on the main screen).
  void write_table() {
    std::vector<std::string> lines(150, "0 0 0 0 0 0 0 0");
    const auto set = [&lines](int slot, const std::string& rest) { lines[static_cast<std::size_t>(slot)] = rest; };
    set(2, "10 450 40 470 6 2 1 XY");
    set(41, "10 30 630 440 0 41 3 0");
    set(42, "10 30 319 238 0 42 0 0");
    set(43, "10 239 319 440 0 43 0 0");
    set(44, "320 30 630 238 0 44 0 0");
    for (int code = 46; code <= 75; ++code) set(code, "600 460 610 470 255 " + std::to_string(code) + " 1 0");
    set(115, "600 441 630 449 255 115 1 Q");
    set(91, "50 450 60 470 7 91 1 C");
    set(94, "300 5 380 25 7 94 1 0");
    set(101, "150 150 500 250 1 101 0 0");
    set(111, "400 5 470 25 7 111 1 0");
    set(148, "480 5 490 25 7 148 1 R");
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_file("VEXA.$$$", bytes);
  }
  void write_strip() {
    std::string strip(2 + 769, '\0');
    strip[0] = 0, strip[1] = 24;  // 24 bytes: a 10 x 4 image
    strip += std::string("\x0a\x00\x04\x00", 4) + std::string(20, '\x33');
    write_file("vexaim01.img", strip);
  }
  CapturingBackend backend;
  platform::Machine machine{backend};
};

TEST_F(StartupTest, StartFrameThenTheMissingIconTableEndsWithStatusOne) {
  EXPECT_EQ(shell::run_program(machine), 1);
  EXPECT_EQ(backend.console_text, "\nFile VEXA.$$$ no found : VEXA is down");
  EXPECT_EQ(machine.vga.mode(), platform::VideoMode::Text);

  ASSERT_GE(backend.captures.size(), 2u);
  const Capture& config = backend.captures.front();
  EXPECT_EQ(config.status, "file: VEXA.CFG open error Use default parameter ");
  const Capture& frame = backend.captures.back();
  EXPECT_GE(frame.ms, 500u);
  EXPECT_GE(backend.now - frame.ms, 1200u);
  const auto at = [&frame](int x, int y) { return frame.pixels[static_cast<std::size_t>(y * 640 + x)]; };
  const int outline[] = {7, 14, 14, 14, 7, 8};
  for (int inset = 0; inset < 6; ++inset) {
    EXPECT_EQ(at(inset, 240), outline[inset]) << inset;
    EXPECT_EQ(at(320, 479 - inset), outline[inset]) << inset;
    EXPECT_EQ(at(639 - inset, inset), outline[inset]) << inset;
  }
  EXPECT_EQ(at(320, 100), 8);
  EXPECT_EQ(frame.capacity[0], "Triangles  : 12000");
  EXPECT_EQ(frame.capacity[1].substr(0, 16), "Shapes     : 195");
  EXPECT_EQ(frame.capacity[2].substr(0, 15), "Groupes    : 50");
}

TEST_F(StartupTest, ReachesTheMainScreen) {
  write_table();
  write_strip();
  shell::Modeller sm(machine);
  ASSERT_TRUE(shell::start_up(sm));
  EXPECT_EQ(sm.scene.block_count, 10);
  EXPECT_EQ(sm.scene.fastdraw_threshold, 6000);
  EXPECT_EQ(sm.pictures.picture_buffer.size(), 32425u);
  EXPECT_STREQ(sm.paths[model::TEMP_PATH], "TEMP");
  EXPECT_STREQ(sm.scene.shapes[0].name, "Reserved");
  EXPECT_STREQ(sm.scene.groups[0].name, "Master");

  const platform::Vga& vga = machine.vga;
  EXPECT_EQ(vga.mode(), platform::VideoMode::Colour16);
  EXPECT_EQ(tests::screen_text(vga, 3, 3, 4), "50.0");
  // Deliberate: the group name is printed over the title's first columns.
  EXPECT_EQ(tests::screen_text(vga, 1, 10, 19), "         Master1.00");
  EXPECT_STREQ(sm.icons[ui::SLOT_SHAPE_LABEL].label, "Reserved");
  EXPECT_EQ(sm.icons[ui::SLOT_SHAPE_LABEL].colour, 2);
  EXPECT_EQ(vga.get_pixel(370, 20), 2);
  EXPECT_STREQ(sm.icons[ui::SLOT_GROUP_LABEL].label, "Master");
  EXPECT_EQ(vga.get_pixel(11, 451), 15);  // button 2 raised
  EXPECT_EQ(vga.get_pixel(481, 6), 8);    // 148 pressed: automatic redraw is on
  EXPECT_EQ(vga.get_pixel(51, 451), 15);  // 91 raised: automatic colour is off
  EXPECT_EQ(vga.get_pixel(320, 200), 0);  // the view window
  EXPECT_EQ(vga.get_pixel(200, 200), 0);  // the title panel is gone
  EXPECT_EQ(vga.get_pixel(64, 451), 3);   // the strip
  EXPECT_EQ(vga.get_pixel(73, 454), 3);
  EXPECT_EQ(vga.get_pixel(100, 479), 8);  // the line under it
  EXPECT_EQ(sm.icons.view_area_slot, ui::SLOT_SINGLE_WINDOW);
  EXPECT_TRUE(machine.mouse.visible());
  EXPECT_EQ(machine.mouse.x(), 320);
  EXPECT_EQ(machine.mouse.y(), 240);
  EXPECT_EQ(machine.mouse.shape().hot_x, 8);
}

TEST_F(StartupTest, TitlePanelIsShownBeforeTheMainScreen) {
  write_table();
  backend.mouse_button_count = 0;  // start-up stops right after the title
  shell::Modeller sm(machine);
  EXPECT_FALSE(shell::start_up(sm));
  EXPECT_EQ(backend.console_text, "\nMouse driver no found");
  const auto at = [this](int x, int y) { return backend.at_mouse_reset[static_cast<std::size_t>(y * 640 + x)]; };
  EXPECT_EQ(at(300, 200), 9);  // button 101 in colour 9
  // "                  VEXA V1.00": eighteen blanks of 4 pixels, then the
  // first glyph in colour 14 at 22 pixels right of and 10 below the corner.
  EXPECT_EQ(at(150 + 22 + 18 * 4, 160), 14);
  EXPECT_EQ(at(150 + 22 + 18 * 4 - 1, 160), 9);
  EXPECT_EQ(machine.vga.mode(), platform::VideoMode::Text);
  // The whole run ends there with the program's one status.
  backend.console_text.clear();
  EXPECT_EQ(shell::run_program(machine), 1);
  EXPECT_EQ(backend.console_text, "\nMouse driver no found");
}

TEST_F(StartupTest, OneRunEndsWhenTheExitIsConfirmed) {
  write_table();
  write_strip();
  int started = 0;
  const auto on_start = [&started](shell::Modeller&) { ++started; };
  backend.end_when_done = true;
  EXPECT_THROW(shell::run_program(machine, on_start), platform::SessionEnded);
  EXPECT_EQ(machine.vga.mode(), platform::VideoMode::Colour16);  // still on the main screen

  backend.end_when_done = false;
  // "-" asks "Exit to VEXA ?" at the next click on a button; Yes ends the run.
  backend.type("-").move(25, 460).press().release().move(295, 242).press();
  EXPECT_EQ(shell::run_program(machine, on_start), 1);
  EXPECT_EQ(started, 2);
  EXPECT_TRUE(backend.script_done());
  EXPECT_EQ(machine.vga.mode(), platform::VideoMode::Text);
  EXPECT_EQ(backend.console_text, "");
}

// A scene whose every slot and group holds values no reset gives.
std::unique_ptr<model::Scene> dirty_scene() {
  auto scene = std::make_unique<model::Scene>();
  for (model::Shape& shape : scene->shapes) {
    model::set_text(shape.name, "Old");
    model::set_text(shape.texture_name, "Stone");
    shape.kind = model::SHAPE_TORUS;
    shape.colour_index = 5;
    shape.alpha = 0.5f;
    shape.texture_value = 3.0f;
    shape.rotation_x = shape.rotation_y = shape.rotation_z = 45;
    shape.scale_x = shape.scale_y = shape.scale_z = 2.0f;
    shape.translation_x = shape.translation_y = shape.translation_z = 7.0f;
    shape.orbital = model::ORBITAL;
    shape.hidden = 1;
    shape.group = 9;
    shape.first_triangle = 10, shape.end_triangle = 20;
  }
  for (model::Group& group : scene->groups) {
    model::set_text(group.name, "Old");
    group.list.fill(7);
    group.flag = 1;
  }
  scene->shape_count = 160;
  scene->active_shape = scene->camera_shape = scene->lookat_shape = 3;
  scene->triangle_count = 900;
  scene->zoom = 12.0f;
  scene->view_pan = {1.0f, 2.0f, 3.0f};
  scene->name_counter = 8;
  scene->current_group = 4;
  scene->current_colour = 6;
  scene->auto_colour = 1;
  return scene;
}

// The values reset_shape_slot gives, whatever the slot held.
void expect_slot_defaults(const model::Shape& shape) {
  EXPECT_STREQ(shape.texture_name, "No");
  EXPECT_EQ(shape.texture_value, 255.0f);
  EXPECT_EQ(shape.rotation_x, 0);
  EXPECT_EQ(shape.rotation_y, 0);
  EXPECT_EQ(shape.rotation_z, 0);
  EXPECT_EQ(shape.scale_x, 1.0f);
  EXPECT_EQ(shape.scale_y, 1.0f);
  EXPECT_EQ(shape.scale_z, 1.0f);
  EXPECT_EQ(shape.translation_x, 0.0f);
  EXPECT_EQ(shape.translation_y, 0.0f);
  EXPECT_EQ(shape.translation_z, 0.0f);
  EXPECT_EQ(shape.orbital, 0);
  EXPECT_EQ(shape.hidden, 0);
  EXPECT_EQ(shape.group, 0);
}

TEST(SceneStore, StartValues) {
  auto scene = dirty_scene();
  model::give_start_values(*scene);
  for (int slot = 0; slot < model::SHAPE_TABLE_SIZE; ++slot) {
    SCOPED_TRACE(slot);
    const model::Shape& shape = scene->shapes[static_cast<std::size_t>(slot)];
    expect_slot_defaults(shape);
    EXPECT_EQ(shape.alpha, 0.0f);
  }
  const model::Shape& reserved = scene->shapes[0];
  EXPECT_STREQ(reserved.name, "Reserved");
  EXPECT_EQ(reserved.colour_index, 2);
  EXPECT_EQ(reserved.kind, model::SHAPE_NONE);
  EXPECT_EQ(reserved.first_triangle, 0);
  EXPECT_EQ(reserved.end_triangle, 0);
  // Only slot 0 is named; the others keep the zero state of a fresh program.
  EXPECT_STREQ(scene->shapes[1].name, "Old");
  EXPECT_EQ(scene->zoom, 50.0f);
  EXPECT_EQ(scene->current_colour, 1);
  EXPECT_EQ(scene->auto_colour, 0);
  EXPECT_EQ(scene->current_group, 0);
  EXPECT_EQ(scene->shape_count, 0);
  EXPECT_EQ(scene->active_shape, 0);
}

TEST(SceneStore, BlocksGiveTheCapacityAndTheFastDrawThreshold) {
  const struct {
    int wanted;
    unsigned capacity;
    int threshold;
  } CASES[] = {{10, 12000, 6000}, {3, 3600, 1800}, {1, 1200, 600}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.wanted);
    auto scene = std::make_unique<model::Scene>();
    model::claim_triangle_blocks(*scene, c.wanted);
    EXPECT_EQ(scene->block_count, c.wanted);
    EXPECT_EQ(scene->triangle_capacity(), c.capacity);
    EXPECT_EQ(scene->fastdraw_threshold, c.threshold);
  }
}

TEST(SceneStore, TriangleAtCrossesBlocksAt1200) {
  auto scene = std::make_unique<model::Scene>();
  model::claim_triangle_blocks(*scene, model::MAX_TRIANGLE_BLOCKS);
  model::TriangleStore& store = scene->store;
  const struct {
    unsigned t;
    std::size_t block, position;
  } CASES[] = {{0, 0, 0}, {1199, 0, 1199}, {1200, 1, 0}, {6001, 5, 1}, {11999, 9, 1199}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(&model::triangle_at(store, c.t), &store.blocks[c.block][c.position]);
  }
  model::triangle_at(store, 1199).v[8] = 4.0f;
  model::triangle_at(store, 1200).v[0] = 5.0f;
  const model::TriangleStore& read = store;
  EXPECT_EQ(model::triangle_at(read, 1199).v[8], 4.0f);
  EXPECT_EQ(model::triangle_at(read, 1200).v[0], 5.0f);
  EXPECT_EQ(model::triangle_at(read, 1198).v[8], 0.0f);
}

TEST(SceneStore, NextColourIndex) {
  const struct {
    int16_t auto_colour, current;
    int background;
    int16_t result;
  } CASES[] = {
      {1, 14, 15, 0},  // 15 is the background: skipped, and 15 wraps to 0
      {1, 15, 0, 1},   // wraps to 0, the background, and goes on
      {1, 3, 4, 5},    //
      {1, 3, 9, 4},    //
      {0, 7, 8, 7},    // without automatic colour the colour stays
      {0, 15, 15, 15},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(testing::Message() << c.auto_colour << " " << c.current << " " << c.background);
    model::Scene scene;
    scene.auto_colour = c.auto_colour;
    scene.current_colour = c.current;
    EXPECT_EQ(model::next_colour_index(scene, c.background), c.result);
    EXPECT_EQ(scene.current_colour, c.result);
  }
}

TEST(SceneStore, NewSceneResetsTheFirst150SlotsAndTheGroups) {
  auto scene = dirty_scene();
  model::reset_scene(*scene);
  for (int slot = 0; slot < model::NEW_SCENE_SLOTS; ++slot) {
    SCOPED_TRACE(slot);
    const model::Shape& shape = scene->shapes[static_cast<std::size_t>(slot)];
    expect_slot_defaults(shape);
    // Name, kind, colours and the triangle range stay.
    EXPECT_STREQ(shape.name, "Old");
    EXPECT_EQ(shape.kind, model::SHAPE_TORUS);
    EXPECT_EQ(shape.colour_index, 5);
    EXPECT_EQ(shape.alpha, 0.5f);
    EXPECT_EQ(shape.end_triangle, 20);
  }
  for (int slot = model::NEW_SCENE_SLOTS; slot < model::SHAPE_TABLE_SIZE; ++slot) {
    const model::Shape& shape = scene->shapes[static_cast<std::size_t>(slot)];
    EXPECT_STREQ(shape.texture_name, "Stone") << slot;
    EXPECT_EQ(shape.group, 9) << slot;
    EXPECT_EQ(shape.scale_x, 2.0f) << slot;
  }
  for (int g = 0; g < model::MAX_GROUPS; ++g) {
    const model::Group& group = scene->groups[static_cast<std::size_t>(g)];
    EXPECT_STREQ(group.name, g == 0 ? "Master" : ("GR" + std::to_string(g)).c_str());
    EXPECT_EQ(group.list[0], model::END_GROUP_MARKER);
    EXPECT_EQ(group.list[1], 0);
    EXPECT_EQ(model::group_list_length(group), 1);
  }
  EXPECT_EQ(scene->shape_count, 0);
  EXPECT_EQ(scene->active_shape, 0);
  EXPECT_EQ(scene->camera_shape, 0);
  EXPECT_EQ(scene->lookat_shape, 0);
  EXPECT_EQ(scene->triangle_count, 0);
  EXPECT_EQ(scene->view_pan, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(scene->name_counter, 0);
  EXPECT_EQ(scene->current_group, 0);
}

TEST(SceneStore, GroupResetWritesFiveBytesOfEachList) {
  auto scene = dirty_scene();
  model::reset_groups(*scene);
  for (int g = 0; g < model::MAX_GROUPS; ++g) {
    SCOPED_TRACE(g);
    const model::Group& group = scene->groups[static_cast<std::size_t>(g)];
    EXPECT_STREQ(group.name, g == 0 ? "Master" : ("GR" + std::to_string(g)).c_str());
    EXPECT_EQ(group.flag, 0);
    const uint8_t expected[6] = {model::END_GROUP_MARKER, 0, 0, 0, 0, 7};
    EXPECT_EQ(std::memcmp(group.list.data(), expected, sizeof expected), 0);
    EXPECT_EQ(model::group_list_length(group), 1);
  }
}

}  // namespace
}  // namespace tests
