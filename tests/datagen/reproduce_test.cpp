// datagen reproduces every committed file of data/ (and docs/screen.md, the
// desktop icons) byte for byte: a change to a generator, or to a committed
// file by hand, shows here with the name of every file that differs. The texture previews are
// rendered only when named and checked by previews_test.cpp.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

namespace fs = std::filesystem;

// Files of data/ written by hand, not by datagen.
const std::set<std::string> HAND_WRITTEN = {"README.md"};

// The whole name must match, in the forward-slash form files_under gives: IMG/KOVA12.img passes,
// IMG/KOVA12.img.bak and IMG/KOVA.img do not.
bool rendered_preview(const std::string& name) { return std::regex_match(name, std::regex(R"(IMG/KOVA[0-9]+\.img)")); }

// Names are relative to root and use forward slashes, so the sets of two different trees can be
// compared directly. Folders themselves are left out, so an empty one goes unnoticed.
std::set<std::string> files_under(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), root).generic_string());
  return names;
}

// Each test gets a fresh scratch folder, so files one run leaves cannot turn up in the file sets
// of another.
class ReproduceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vexa-datagen-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern is read only after the
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
  }
  void TearDown() override {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }
  // The arguments reach the shell as they stand: callers quote their own paths and may add
  // redirections. Zero means datagen ran and succeeded.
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
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full; the message
    // names the file instead.
    EXPECT_TRUE(read_file((made / name).string()) == read_file((data / name).string()))
        << "data/" << name << " differs from what datagen makes (run datagen/make_data.sh)";
  }
  // The opposite direction finds leftovers that no generator makes any more. Previews are exempt
  // because a run without product names does not render them.
  for (const std::string& name : committed)
    if (!generated.count(name) && !HAND_WRITTEN.count(name) && !rendered_preview(name))
      ADD_FAILURE() << "data/" << name << " is not made by datagen";
}

TEST_F(ReproduceTest, ScreenPageIsWhatDatagenMakes) {
  ASSERT_EQ(run("\"" + scratch.string() + "\" screen_doc"), 0);
  EXPECT_TRUE(read_file((scratch / "screen.md").string()) ==
              read_file(std::string(VEXA_SOURCE_DIR) + "/docs/screen.md"))
      << "docs/screen.md differs from what datagen makes (run datagen/make_data.sh)";
}

TEST_F(ReproduceTest, DesktopIconsAreWhatDatagenMakes) {
  ASSERT_EQ(run("\"" + scratch.string() + "\" desktop_icons"), 0);
  fs::path icons = fs::path(VEXA_SOURCE_DIR) / "packaging" / "icons";
  // Comparing the sets catches missing and surplus icons alike; the loop then needs to walk only
  // the committed names.
  EXPECT_EQ(files_under(scratch), files_under(icons));
  for (const std::string& name : files_under(icons))
    EXPECT_TRUE(read_file((scratch / name).string()) == read_file((icons / name).string()))
        << "packaging/icons/" << name << " differs from what datagen makes (run datagen/make_data.sh)";
}

TEST_F(ReproduceTest, BadProductRequestIsRefusedWithoutWriting) {
  // Preview numbers count from 1, so with 50 lines this asks for previews=51, the first number
  // without a texture.
  const std::string past_the_list = "previews=" + std::to_string(dos_lines(data_path("vexa.tex")).size() + 1);
  for (const std::string& request :
       {std::string("no_such_product"), std::string("previews="), std::string("previews=0"),
        std::string("previews=1,,2"), std::string("previews=1x"), std::string("rom_fonts=1"), past_the_list}) {
    SCOPED_TRACE(request);
    fs::path out = scratch / "out";
    // A good product first: nothing at all may be written.
    EXPECT_NE(run("\"" + out.string() + "\" lists " + request + " 2>/dev/null"), 0);
    EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
    // Clears the folder so that output from one request cannot fail the check of the next.
    fs::remove_all(out);
  }
}

}  // namespace
}  // namespace datagen_tests
