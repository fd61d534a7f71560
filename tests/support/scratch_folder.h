// A test that runs in a fresh folder of its own, as the program runs in its
// current folder; the folder and everything in it go afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tests {

class ScratchFolderTest : public ::testing::Test {
 protected:
  // A fixture that sets up more calls this first, and stops on a fatal failure.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_);
  }

  // Writes the file, making any folder it needs.
  static void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path root_, previous_;
};

}  // namespace tests
