// The fixture of the POV writer tests: a fresh modeller on the headless
// machine with the store's start values, in a temporary folder of its own
// (the writer opens ".sdf" files by bare names there), and small scenes built
// by hand. With VEXA_KEEP_TEST_FILES set in the environment the folder is
// kept, to look at the files and pictures a test made.
//
// add() makes a shape whose extent is exactly the half sizes and centre it is
// given: two triangles reaching the corners of the cube -1..1, scaled by the
// half sizes and moved to the centre; its bbox is the same box (as the last
// drawing would leave it).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/scene.h"
#include "shell/modeller.h"
#include "tests/support/fake_backend.h"

namespace pov_tests {

struct Vec {
  float x, y, z;
};

class PovTest : public ::testing::Test {
 protected:
  PovTest();
  ~PovTest() override;

  // A shape of `kind` in the next slot, in no group list.
  int add(uint16_t kind, const char* name, Vec half, Vec centre, Vec colour = {1, 1, 1});
  // A shape from the given local triangles (scale 1, no translation), as a mesh.
  int add_mesh(const char* name, const std::vector<model::Triangle>& triangles);
  model::Shape& shape(int slot) { return m->scene.shapes[static_cast<std::size_t>(slot)]; }
  // The group's list: the entries, then the end marker and 0.
  void set_list(int group, std::initializer_list<int> entries);
  void set_group_name(int group, const char* name);
  // Camera, look-at and light, so that the writer asks nothing.
  void add_viewpoint(Vec camera = {0, 0, -20}, Vec look_at = {0, 0, 0}, Vec light = {0, 20, -20});

  // write_pov_file into "SCENE.POV" of the folder; the text with CR LF as '\n'.
  std::string write(int mode, int* result = nullptr);
  // The text of one group as write_group makes it.
  std::string group_text(int group, int mode);

  void write_file(const std::string& name, const std::string& bytes) const;
  std::string read_file(const std::string& name) const;
  std::string status() const;

  tests::FakeMachine t;
  std::unique_ptr<shell::Modeller> m;
  std::string folder;

 private:
  std::string previous_folder_;
};

// The text from the first `from` up to and including the next `to`.
std::string section(const std::string& text, const std::string& from, const std::string& to);
std::string unix_lines(const std::string& dos_text);

}  // namespace pov_tests
