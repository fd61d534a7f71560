// The window program's choice of working folder: the current one when it
// holds the data, else the user's own, made from the installed data without
// ever replacing a file of the user's.
#include "platform/work_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a scratch root with an installed data tree, a start folder and a home, calls
// enter_work_folder, and checks the returned error, folder and copy count against the files and
// the current folder. The current folder, HOME and XDG_DATA_HOME belong to the whole process, so
// SetUp sets them afresh for each test, and a test that makes a second call has to go back to the
// start folder first.
class WorkFolderTest : public tests::ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // set-up would go on with no usable root_.
    if (HasFatalFailure()) return;
    installed = root_ / "installed";
    write_bytes(installed / "VEXA.$$$", "icons");
    write_bytes(installed / "vexa.cfg", "paths");
    // The length is given because the data starts with a NUL, at which a plain literal would end.
    write_bytes(installed / "IMG" / "KOVA1.img", std::string("\0\1\2", 3));
    // Left empty, to show that a folder without files is made too.
    fs::create_directories(installed / "TEMP");
    fs::create_directories(start());
    setenv("HOME", (root_ / "home").c_str(), 1);
    // This variable wins over HOME, so a value from the caller's environment would lead the tests
    // out of the scratch folder.
    unsetenv("XDG_DATA_HOME");
    fs::current_path(start());
  }

  fs::path start() const { return root_ / "start"; }
  fs::path user() const { return root_ / "home" / ".local" / "share" / "vexa"; }
  fs::path installed;
};

TEST_F(WorkFolderTest, AFolderHoldingTheDataIsKept) {
  for (const char* marker : {"VEXA.$$$", "vexa.$$$"}) {
    SCOPED_TRACE(marker);
    // An empty file is enough: the name marks the folder, in either case.
    write_bytes(start() / marker, "");
    const platform::WorkFolder work = platform::enter_work_folder(installed.string());
    EXPECT_EQ(work.error, "");
    EXPECT_EQ(work.folder, "");
    EXPECT_EQ(fs::current_path(), start());
    EXPECT_FALSE(fs::exists(user()));
    // Otherwise the second pass would still find the first marker.
    fs::remove(start() / marker);
  }
}

TEST_F(WorkFolderTest, AProgramThatWasNotInstalledStaysWhereItStarted) {
  const platform::WorkFolder work = platform::enter_work_folder((root_ / "nowhere").string());
  // A missing data folder is no error; the empty folder name says that the program stayed where it
  // was.
  EXPECT_EQ(work.error, "");
  EXPECT_EQ(work.folder, "");
  EXPECT_EQ(fs::current_path(), start());
}

TEST_F(WorkFolderTest, ElsewhereTheUsersFolderIsMadeFromTheInstalledData) {
  const platform::WorkFolder work = platform::enter_work_folder(installed.string());
  EXPECT_EQ(work.error, "");
  EXPECT_EQ(work.folder, user().string());
  // Files only: VEXA.$$$, vexa.cfg and KOVA1.img. The TEMP folder is not counted.
  EXPECT_EQ(work.copied, 3);
  EXPECT_EQ(fs::current_path(), user());
  EXPECT_EQ(read_bytes(user() / "VEXA.$$$"), "icons");
  EXPECT_EQ(read_bytes(user() / "IMG" / "KOVA1.img"), std::string("\0\1\2", 3));
  EXPECT_TRUE(fs::is_directory(user() / "TEMP"));
  // Private to the user, as a folder of user data is meant to be.
  EXPECT_EQ(fs::status(root_ / "home" / ".local").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WorkFolderTest, ALaterStartAddsWhatIsMissingAndReplacesNothing) {
  ASSERT_EQ(platform::enter_work_folder(installed.string()).error, "");
  write_bytes(user() / "VEXA.$$$", "the user's own");
  fs::remove(user() / "vexa.cfg");
  write_bytes(user() / "VEXA.CFG", "saved in another case");
  fs::remove(user() / "IMG" / "KOVA1.img");
  write_bytes(installed / "TXT" / "new.txt", "new");
  // The first call ended in the user's folder, which holds the marker; started from there, the
  // second call would keep it and copy nothing.
  fs::current_path(start());

  const platform::WorkFolder work = platform::enter_work_folder(installed.string());
  EXPECT_EQ(work.error, "");
  // KOVA1.img and new.txt. The installed vexa.cfg is not copied because VEXA.CFG counts as the
  // same name.
  EXPECT_EQ(work.copied, 2);
  EXPECT_EQ(read_bytes(user() / "VEXA.$$$"), "the user's own");
  EXPECT_EQ(read_bytes(user() / "VEXA.CFG"), "saved in another case");
  EXPECT_FALSE(fs::exists(user() / "vexa.cfg"));
  EXPECT_EQ(read_bytes(user() / "IMG" / "KOVA1.img"), std::string("\0\1\2", 3));
  EXPECT_EQ(read_bytes(user() / "TXT" / "new.txt"), "new");
}

TEST_F(WorkFolderTest, TheUsersFolderFollowsXdgDataHomeThenHome) {
  // The account's home directory is the last resort, used when HOME is empty.
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  // Kept in a variable because the cases hold pointers into it.
  const std::string home = (root_ / "home").string();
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
  // With a plain file named share in the way, no folder can be made below it, whatever rights the
  // user has.
  write_bytes(root_ / "home" / ".local" / "share", "a file where the folder goes");
  const platform::WorkFolder work = platform::enter_work_folder(installed.string());
  EXPECT_NE(work.error.find((root_ / "home" / ".local" / "share").string()), std::string::npos) << work.error;
  EXPECT_EQ(fs::current_path(), start());
}

}  // namespace
