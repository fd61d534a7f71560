// The whole modeller under the replay, in a folder with the graphics font
// and the directory file but no icon table: a shot taken during the start-up
// pause shows the start frame and its capacity lines, and the run then ends
// with the missing-table message and status 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "session.h"
#include "shell/program.h"
#include "tests/support/fake_backend.h"
#include "tests/support/png_picture.h"

namespace {

class StartupShot : public replay_tests::InTempFolder {};

using tests::Png;

// What the screen should look like: the frame and the three lines drawn
// with the platform's own services on a machine of the test's own.
Png expected_start_frame() {
  tests::FakeMachine t;
  platform::Vga& vga = t.machine.vga;
  vga.set_mode(platform::VideoMode::Colour16);
  vga.set_colour(8);
  vga.rectangle(platform::Fill::Interior, 0, 0, 639, 479);
  const int outline[] = {7, 14, 14, 14, 7};
  for (int inset = 0; inset < 5; ++inset) {
    vga.set_colour(outline[inset]);
    vga.rectangle(platform::Fill::Border, inset, inset, 639 - inset, 479 - inset);
  }
  const char* lines[] = {"Triangles  : 12000", "Shapes     : 195", "Groupes    : 50"};
  for (int i = 0; i < 3; ++i) {
    vga.set_text_position(26 + i, 26);
    vga.out_text(lines[i]);
  }
  Png p{640, 480, {}};
  platform::Screen(vga, t.machine.mouse).compose_rgb(p.rgb);
  return p;
}

void copy_data_file(const char* name) { std::filesystem::copy_file(std::filesystem::path(VEXA_DATA_DIR) / name, name); }

TEST_F(StartupShot, StartFrameThenTheMissingTableMessageAndStatusOne) {
  copy_data_file("vexa.fon");
  copy_data_file("vexa.cfg");
  write_file("script.txt", "wait 100\nshot start.png\n");
  std::FILE* console = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  const int status = platform::replay::run_replay(
      "script.txt",
      [](platform::Machine& machine, platform::replay::ReplayBackend&) { return shell::run_program(machine); }, errors,
      console);
  EXPECT_EQ(status, 1);
  std::rewind(console);
  char text[128] = {};
  const std::size_t got = std::fread(text, 1, sizeof text - 1, console);
  EXPECT_EQ(std::string(text, got), "\nFile VEXA.$$$ no found : VEXA is down");
  EXPECT_EQ(std::ftell(errors), 0L);
  std::fclose(console);
  std::fclose(errors);

  const Png shot = tests::load_png("start.png");
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  const Png expected = expected_start_frame();
  int differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) differing += shot.at(x, y) == expected.at(x, y) ? 0 : 1;
  EXPECT_EQ(differing, 0);
}

}  // namespace
