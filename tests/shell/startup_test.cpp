// Start-up, the main screen and one run of the program, in a folder that
// holds a small icon table of its own.
#include <string>
#include <vector>

#include "platform/screen.h"
#include "shell/icon_table.h"
#include "shell/program.h"
#include "tests/shell/shell_test.h"

namespace shell_tests {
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

class StartupTest : public ShellTest {
 protected:
  StartupTest() {
    write_file("vexa.fon", block_font());
    backend.poll_limit = 5'000'000;
    backend.vga = &machine.vga;
  }
  // Every slot inactive but the view window, the two labels, the toggles, a
  // view button and the title panel (inactive on the main screen).
  void write_table() {
    std::vector<std::string> lines(150, "0 0 0 0 0 0 0 0");
    const auto set = [&lines](int slot, const std::string& rest) { lines[static_cast<std::size_t>(slot)] = rest; };
    set(2, "10 450 40 470 6 2 1 XY");
    set(41, "10 30 630 440 0 41 3 0");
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
  EXPECT_STREQ(sm.paths[shell::TEMP_PATH], "TEMP");
  EXPECT_STREQ(sm.scene.shapes[0].name, "Reserved");
  EXPECT_STREQ(sm.scene.groups[0].name, "Master");

  const platform::Vga& vga = machine.vga;
  EXPECT_EQ(vga.mode(), platform::VideoMode::Colour16);
  EXPECT_EQ(tests::screen_text(vga, 3, 3, 4), "50.0");
  // Deliberate: the group name is printed over the title's first columns.
  EXPECT_EQ(tests::screen_text(vga, 1, 10, 19), "         Master1.00");
  EXPECT_STREQ(sm.icons[shell::SLOT_SHAPE_LABEL].label, "Reserved");
  EXPECT_EQ(sm.icons[shell::SLOT_SHAPE_LABEL].colour, 2);
  EXPECT_EQ(vga.get_pixel(370, 20), 2);
  EXPECT_STREQ(sm.icons[shell::SLOT_GROUP_LABEL].label, "Master");
  EXPECT_EQ(vga.get_pixel(11, 451), 15);  // button 2 raised
  EXPECT_EQ(vga.get_pixel(481, 6), 8);    // 148 pressed: automatic redraw is on
  EXPECT_EQ(vga.get_pixel(51, 451), 15);  // 91 raised: automatic colour is off
  EXPECT_EQ(vga.get_pixel(320, 200), 0);  // the view window
  EXPECT_EQ(vga.get_pixel(200, 200), 0);  // the title panel is gone
  EXPECT_EQ(vga.get_pixel(64, 451), 3);   // the strip
  EXPECT_EQ(vga.get_pixel(73, 454), 3);
  EXPECT_EQ(vga.get_pixel(100, 479), 8);  // the line under it
  EXPECT_EQ(sm.icons.view_area_slot, shell::SLOT_SINGLE_WINDOW);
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

}  // namespace
}  // namespace shell_tests
