// datagen reproduces every committed file of data/ (and docs/screen.md) byte
// for byte: a change to a generator, or to a committed file by hand, shows
// here with the name of every file that differs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

namespace fs = std::filesystem;

// Files of data/ written by hand, not by datagen.
const std::set<std::string> HAND_WRITTEN = {"README.md"};

std::set<std::string> files_under(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), root).generic_string());
  return names;
}

class ReproduceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vexa-datagen-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }
  int run(const std::string& arguments) {
    std::string command = std::string("\"") + VEXA_DATAGEN + "\" " + arguments;
    return std::system(command.c_str());
  }
  fs::path scratch;
};

TEST_F(ReproduceTest, EveryCommittedFileIsWhatDatagenMakes) {
  fs::path made = scratch / "data";
  ASSERT_EQ(run("\"" + made.string() + "\""), 0);
  fs::path data = fs::path(VEXA_SOURCE_DIR) / "data";
  std::set<std::string> generated = files_under(made), committed = files_under(data);
  for (const std::string& name : generated) {
    if (!committed.count(name)) {
      ADD_FAILURE() << "data/" << name << " is made by datagen but not committed";
      continue;
    }
    EXPECT_TRUE(read_file((made / name).string()) == read_file((data / name).string()))
        << "data/" << name << " differs from what datagen makes (run datagen/make_data.sh)";
  }
  for (const std::string& name : committed)
    if (!generated.count(name) && !HAND_WRITTEN.count(name))
      ADD_FAILURE() << "data/" << name << " is not made by datagen";
}

TEST_F(ReproduceTest, ScreenPageIsWhatDatagenMakes) {
  ASSERT_EQ(run("\"" + scratch.string() + "\" screen_doc"), 0);
  EXPECT_TRUE(read_file((scratch / "screen.md").string()) ==
              read_file(std::string(VEXA_SOURCE_DIR) + "/docs/screen.md"))
      << "docs/screen.md differs from what datagen makes (run datagen/make_data.sh)";
}

TEST_F(ReproduceTest, UnknownProductIsRefusedWithoutWriting) {
  EXPECT_NE(run("\"" + (scratch / "out").string() + "\" no_such_product 2>/dev/null"), 0);
  EXPECT_TRUE(!fs::exists(scratch / "out") || fs::is_empty(scratch / "out"));
}

}  // namespace
}  // namespace datagen_tests
