// The fixture of the views and model tests: a fresh modeller on the headless
// machine in the 640 x 480 mode, with the scene store's start values, ten
// triangle blocks, the view windows of a small layout, and a temporary working
// folder of its own (the modeller opens files by bare names there).
//
//   +--------------------------- 41 (10,50)-(629,429) ---+
//   |  42 XY (10,50)-(319,239)  |  43 XZ (320,50)-(629,239)|
//   |  44 ZY (10,240)-(319,429) |                          |
//   +----------------------------------------------------+
//   centre of 41: (319, 239); of 42: (164, 144)
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/scene.h"
#include "shell/modeller.h"
#include "tests/support/fake_backend.h"
#include "tests/support/screen_text.h"

namespace vexa_tests {

class ModellerTest : public ::testing::Test {
 protected:
  ModellerTest();
  ~ModellerTest() override;

  void write_file(const std::string& name, const std::string& bytes);
  std::string read_file(const std::string& name) const;
  void make_directory(const std::string& name);

  // The status line as text, trailing blanks removed.
  std::string status() const;
  int pixel(int x, int y) const { return m->vga.get_pixel(x, y); }
  const std::vector<uint8_t>& pixels() const { return m->vga.pixels(); }
  // Pixels of one colour inside a rectangle (inclusive corners).
  int count_colour(int colour, int x1, int y1, int x2, int y2) const;

  // A shape in the next slot with the given local triangles appended to the
  // store, as a loader would leave it (scale 1, no rotation).
  int add_shape(const std::vector<model::Triangle>& triangles, int colour, int group = 0);
  // Twelve triangles of the cube from -h to h on each axis.
  static std::vector<model::Triangle> cube(float h);

  tests::FakeMachine t;
  std::unique_ptr<shell::Modeller> m;
  std::string folder;

 private:
  std::string previous_folder_;
};

}  // namespace vexa_tests
