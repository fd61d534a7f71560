// The temporary folder: new, empty and private under $TMPDIR, and gone with
// everything in it, but nothing its links point to.
#include "platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Points TMPDIR at a base folder of the test's own, so that what a TempFolder creates and removes
// can be checked there. SetUp remembers the caller's TMPDIR and TearDown puts it back before it
// deletes the base. Inner blocks end the life of each TempFolder before the test looks at what
// remains.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("TMPDIR");
    had_tmpdir_ = before != nullptr;
    // Copied, because the setenv below may make the pointer from getenv invalid.
    if (had_tmpdir_) previous_tmpdir_ = before;
    // Worked out while TMPDIR still has the caller's value. The process id keeps test runs at the
    // same time apart, and leftovers under the same name are cleared next.
    base_ = fs::temp_directory_path() / ("vexa-temp-folder-test-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
    ::setenv("TMPDIR", base_.c_str(), 1);
  }
  void TearDown() override {
    if (had_tmpdir_)
      ::setenv("TMPDIR", previous_tmpdir_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    fs::remove_all(base_);
  }
  fs::path base_;

 private:
  // Tells an unset TMPDIR from an empty one, so that TearDown restores exactly what was there.
  bool had_tmpdir_ = false;
  std::string previous_tmpdir_;
};

TEST_F(TempFolderTest, ANewPrivateFolderUnderTmpdirGoesWithEverythingInIt) {
  std::string path;
  {
    const platform::TempFolder folder("vexa-render");
    ASSERT_TRUE(folder.made()) << folder.error();
    path = folder.path();
    EXPECT_EQ(fs::path(path).parent_path(), base_);
    // rfind with position 0 looks only at the start, so this is a test for the prefix.
    EXPECT_EQ(fs::path(path).filename().string().rfind("vexa-render-", 0), 0u) << path;
    EXPECT_TRUE(fs::is_empty(path));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The same prefix a second time must still give another folder.
    const platform::TempFolder other("vexa-render");
    EXPECT_NE(other.path(), path);
    // Nested folders with files in them make the removal recursive.
    fs::create_directories(path + "/inner/deeper");
    std::ofstream(path + "/scene.pov") << "sphere";
    std::ofstream(path + "/inner/deeper/picture.ppm") << "P6";
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::is_empty(base_));
}

TEST_F(TempFolderTest, ALinkInsideGoesAndWhatItPointsToStays) {
  const fs::path kept = base_ / "kept";
  fs::create_directories(kept);
  std::ofstream(kept / "user.inc") << "#declare T = 1;";
  {
    const platform::TempFolder folder("vexa-render");
    // The link leads to a folder, so a removal that followed it would delete user.inc.
    fs::create_directory_symlink(kept, fs::path(folder.path()) / "link");
  }
  EXPECT_TRUE(fs::exists(kept / "user.inc"));
}

TEST_F(TempFolderTest, WithoutAUsableTmpdirTheSystemFolderServes) {
  ::setenv("TMPDIR", (base_ / "no-such-folder").c_str(), 1);
  const platform::TempFolder folder("vexa-render");
  ASSERT_TRUE(folder.made()) << folder.error();
  // This folder lies outside base_, so TearDown does not reach it and only the destructor removes
  // it.
  EXPECT_EQ(fs::path(folder.path()).parent_path(), fs::path("/tmp"));
}

}  // namespace
