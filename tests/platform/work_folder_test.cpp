// The window program's choice of working folder: the current one when it
// holds the data, else the user's own, made from the installed data without
// ever replacing a file of the user's.
#include "platform/work_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vexa_work_folder_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    installed = root / "installed";
    previous = fs::current_path();
    fs::create_directories(root / "start");
    fs::create_directories(root / "home");
    write(installed / "VEXA.$$$", "icons");
    write(installed / "vexa.cfg", "paths");
    write(installed / "IMG" / "KOVA1.img", std::string("\0\1\2", 3));
    fs::create_directories(installed / "TEMP");
    setenv("HOME", (root / "home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    fs::current_path(root / "start");
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(root);
  }

  static void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  fs::path root, installed, previous;
  fs::path user() const { return root / "home" / ".local" / "share" / "vexa"; }
};

TEST_F(WorkFolderTest, AFolderHoldingTheDataIsKept) {
  for (const char* marker : {"VEXA.$$$", "vexa.$$$"}) {
    SCOPED_TRACE(marker);
    write(root / "start" / marker, "");
    const platform::WorkFolder work = platform::enter_work_folder(installed.string());
    EXPECT_EQ(work.error, "");
    EXPECT_EQ(work.folder, "");
    EXPECT_EQ(fs::current_path(), root / "start");
    EXPECT_FALSE(fs::exists(user()));
    fs::remove(root / "start" / marker);
  }
}

TEST_F(WorkFolderTest, AProgramThatWasNotInstalledStaysWhereItStarted) {
  const platform::WorkFolder work = platform::enter_work_folder((root / "nowhere").string());
  EXPECT_EQ(work.error, "");
  EXPECT_EQ(work.folder, "");
  EXPECT_EQ(fs::current_path(), root / "start");
}

TEST_F(WorkFolderTest, ElsewhereTheUsersFolderIsMadeFromTheInstalledData) {
  const platform::WorkFolder work = platform::enter_work_folder(installed.string());
  EXPECT_EQ(work.error, "");
  EXPECT_EQ(work.folder, user().string());
  EXPECT_EQ(work.copied, 3);
  EXPECT_EQ(fs::current_path(), user());
  EXPECT_EQ(read(user() / "VEXA.$$$"), "icons");
  EXPECT_EQ(read(user() / "IMG" / "KOVA1.img"), std::string("\0\1\2", 3));
  EXPECT_TRUE(fs::is_directory(user() / "TEMP"));
  // Private to the user, as a folder of user data is meant to be.
  EXPECT_EQ(fs::status(root / "home" / ".local").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WorkFolderTest, ALaterStartAddsWhatIsMissingAndReplacesNothing) {
  ASSERT_EQ(platform::enter_work_folder(installed.string()).error, "");
  write(user() / "VEXA.$$$", "the user's own");
  fs::remove(user() / "vexa.cfg");
  write(user() / "VEXA.CFG", "saved in another case");
  fs::remove(user() / "IMG" / "KOVA1.img");
  write(installed / "TXT" / "new.txt", "new");
  fs::current_path(root / "start");

  const platform::WorkFolder work = platform::enter_work_folder(installed.string());
  EXPECT_EQ(work.error, "");
  EXPECT_EQ(work.copied, 2);
  EXPECT_EQ(read(user() / "VEXA.$$$"), "the user's own");
  EXPECT_EQ(read(user() / "VEXA.CFG"), "saved in another case");
  EXPECT_FALSE(fs::exists(user() / "vexa.cfg"));
  EXPECT_EQ(read(user() / "IMG" / "KOVA1.img"), std::string("\0\1\2", 3));
  EXPECT_EQ(read(user() / "TXT" / "new.txt"), "new");
}

TEST_F(WorkFolderTest, TheUsersFolderFollowsXdgDataHomeThenHome) {
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  const std::string home = (root / "home").string();
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    std::string expected;
  } cases[] = {
      {"/data/xdg", home.c_str(), "/data/xdg/vexa"},
      {"relative/xdg", home.c_str(), home + "/.local/share/vexa"},  // only an absolute path counts
      {"", home.c_str(), home + "/.local/share/vexa"},
      {nullptr, "", std::string(account->pw_dir) + "/.local/share/vexa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", c.home, 1);
    EXPECT_EQ(platform::user_work_folder(), c.expected);
  }
}

TEST_F(WorkFolderTest, AFolderThatCannotBeMadeIsReported) {
  write(root / "home" / ".local" / "share", "a file where the folder goes");
  const platform::WorkFolder work = platform::enter_work_folder(installed.string());
  EXPECT_NE(work.error.find((root / "home" / ".local" / "share").string()), std::string::npos) << work.error;
  EXPECT_EQ(fs::current_path(), root / "start");
}

}  // namespace
