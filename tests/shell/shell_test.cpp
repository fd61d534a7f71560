// The shell tests' fixture (see shell_test.h).
#include "tests/shell/shell_test.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace shell_tests {

// Builds and tears down the setting each shell test runs in, and supplies the files it reads. The
// constructor enters a fresh folder before it creates the modeller, and the destructor goes back
// to the old one before deleting it. The file helpers take names relative to that folder.
ShellTest::ShellTest() {
  previous_folder_ = std::filesystem::current_path().string();
  char pattern[] = "/tmp/vexa_shell_XXXXXX";
  folder = mkdtemp(pattern);
  std::filesystem::current_path(folder);
  t.backend.poll_limit = 5'000'000;
  m = std::make_unique<shell::Modeller>(t.machine);
  m->vga.set_mode(platform::VideoMode::Colour256);
  // The buffer is sized while the 256-colour mode is set, because the size of an image depends on
  // the mode; only then does the screen go to 16 colours.
  m->pictures.picture_buffer.assign(m->vga.image_size(0, 0, 320, 100), 0);
  m->vga.set_mode(platform::VideoMode::Colour16);
}

ShellTest::~ShellTest() {
  m.reset();
  std::filesystem::current_path(previous_folder_);
  std::filesystem::remove_all(folder);
}

void ShellTest::write_file(const std::string& name, const std::string& bytes) {
  std::ofstream out(folder + "/" + name, std::ios::binary);
  out << bytes;
}

std::string ShellTest::read_file(const std::string& name) const {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool ShellTest::file_exists(const std::string& name) const { return std::filesystem::exists(folder + "/" + name); }

void ShellTest::make_directory(const std::string& name) { std::filesystem::create_directories(folder + "/" + name); }

std::string ShellTest::block_font() {
  std::string font = "VEXAFON1";
  font += '\1';
  std::string name = "helv";
  name.resize(16, '\0');
  font += name;
  font += static_cast<char>(10);   // height
  font += static_cast<char>(12);   // nominal width
  font += static_cast<char>(32);   // first
  font += static_cast<char>(126);  // last
  for (int ch = 32; ch <= 126; ++ch) {
    font += static_cast<char>(4);
    // One byte a row, leftmost pixel in the top bit: 0xE0 is 11100000, three pixels of ink, and
    // the fourth column of the advance stays blank.
    for (int row = 0; row < 10; ++row) font += static_cast<char>(ch == ' ' ? 0x00 : 0xE0);
  }
  return font;
}

}  // namespace shell_tests
