// The fixture of the shell's tests: a fresh modeller on the headless machine,
// in the 640 x 480 mode, working in a temporary folder of its own (the
// modeller opens its files by bare names in the current directory).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/modeller.h"
#include "tests/support/fake_backend.h"
#include "tests/support/screen_text.h"

namespace shell_tests {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  // Files of the temporary folder.
  void write_file(const std::string& name, const std::string& bytes);
  std::string read_file(const std::string& name) const;
  bool file_exists(const std::string& name) const;
  void make_directory(const std::string& name);
  // A graphics font "helv" in which every printable character but the blank
  // is a 3 x 10 block of ink with an advance of 4 pixels.
  static std::string block_font();

  std::string text(int row, int column, int length) const { return tests::screen_text(m->vga, row, column, length); }
  int pixel(int x, int y) const { return m->vga.get_pixel(x, y); }
  std::vector<uint8_t> pixels() const { return m->vga.pixels(); }

  tests::FakeMachine t;
  std::unique_ptr<shell::Modeller> m;
  std::string folder;

 private:
  std::string previous_folder_;
};

}  // namespace shell_tests
