// The safe save: a file is replaced whole or not at all, and a failure says
// which it was.
#include "platform/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Saves real files under relative names and then checks the bytes, the permissions and the number
// of folder entries that are left. The save_file call does a whole save at once, while a SafeSave
// is written through file() and changes its target only when committed. Several of them can be
// passed to commit_together, which also names the save that failed. Size limits and unwritable
// folders bring about the failures.
class SafeSaveTest : public tests::ScratchFolderTest {
 protected:
  // Nothing but the files the test made: no temporary file stays behind.
  static int entries(const std::string& folder = ".") {
    // The walk does not go into subfolders, so a folder counts as one entry and its own files need
    // a call of their own.
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
  }
};

TEST_F(SafeSaveTest, TextAndBinaryModesAndTheDosName) {
  fs::create_directory("POV");
  // The backslash separates folders, and lower-case "pov" finds the folder POV. With no mode
  // given, each LF is written as CR LF.
  EXPECT_EQ(platform::save_file("pov\\SCENE.POV", "a\nb\n"), platform::SaveResult::Saved);
  EXPECT_EQ(read_bytes("POV/SCENE.POV"), "a\r\nb\r\n");
  // The length is passed because the NUL would otherwise cut the string to one byte.
  EXPECT_EQ(platform::save_file("GROUP.BIN", std::string("\n\0\r", 3), platform::SaveMode::Binary),
            platform::SaveResult::Saved);
  EXPECT_EQ(read_bytes("GROUP.BIN"), std::string("\n\0\r", 3));
  EXPECT_EQ(entries("POV"), 1);
}

TEST_F(SafeSaveTest, AScriptKeepsItsLineEndsAndCanBeRun) {
  // A fixed mask makes the expected mode certain: 0777 without 022 is 0755. The mask belongs to
  // the whole process, so it is put back right after the save.
  const mode_t mask = umask(022);
  EXPECT_EQ(platform::save_file("run.sh", "#!/bin/sh\nexit 7\n", platform::SaveMode::Script),
            platform::SaveResult::Saved);
  umask(mask);
  EXPECT_EQ(read_bytes("run.sh"), "#!/bin/sh\nexit 7\n");
  struct stat info;
  ASSERT_EQ(stat("run.sh", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  // The script is really run, which needs both the execute bits and the bare LF: a CR would become
  // part of the interpreter's name. The value from system() is a wait status, so the 7 has to be
  // taken out of it.
  EXPECT_EQ(WEXITSTATUS(std::system("./run.sh")), 7);
}

TEST_F(SafeSaveTest, ReplacingKeepsTheModeAndALinkStaysALink) {
  write_bytes("real.cfg", "old");
  // A mode that a new file would not usually get, so that keeping it can be told from creating the
  // file afresh.
  ASSERT_EQ(chmod("real.cfg", 0640), 0);
  fs::create_symlink("real.cfg", "vexa.cfg");
  EXPECT_EQ(platform::save_file("vexa.cfg", "new"), platform::SaveResult::Saved);
  // A rename onto the link's own name would have replaced the link and left real.cfg old.
  EXPECT_TRUE(fs::is_symlink("vexa.cfg"));
  EXPECT_EQ(read_bytes("real.cfg"), "new");
  struct stat info;
  ASSERT_EQ(stat("real.cfg", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(SafeSaveTest, EveryFailureLeavesTheOldFileAndNoTemporary) {
  write_bytes("scene.pov", "the old scene");
  fs::create_directory("dir.pov");
  // Writes to /dev/full fail for want of space. Where the device is missing, the link is not made
  // and its case is skipped below.
  if (fs::exists("/dev/full")) fs::create_symlink("/dev/full", "full.pov");
  const struct {
    const char* name;
    const char* target;
    rlim_t size_limit;  // 0: none
    platform::SaveResult result;
  } CASES[] = {
      {"no such folder", "NODIR\\scene.pov", 0, platform::SaveResult::OpenError},
      {"a drive letter", "C:\\scene.pov", 0, platform::SaveResult::OpenError},
      {"a directory in its place", "dir.pov", 0, platform::SaveResult::OpenError},
      {"a link to /dev/full", "full.pov", 0, platform::SaveResult::OpenError},
      {"the disk fills up while writing", "scene.pov", 1000, platform::SaveResult::WriteError},
      {"the disk fills up at the close", "scene.pov", 10, platform::SaveResult::WriteError},
  };
  // Counted after the folder and the link are made, so any extra entry later is one a save left
  // behind.
  const int before = entries();
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    if (std::string(c.target) == "full.pov" && !fs::exists("full.pov")) continue;
    std::optional<tests::FileSizeLimit> full;
    // Each save writes 5000 bytes, beyond either limit. The limit holds only around the save and
    // is lifted before the checks.
    if (c.size_limit != 0) full.emplace(c.size_limit);
    EXPECT_EQ(platform::save_file(c.target, std::string(5000, 'x')), c.result);
    full.reset();
    EXPECT_EQ(read_bytes("scene.pov"), "the old scene");
    EXPECT_EQ(entries(), before);
  }
  EXPECT_TRUE(fs::is_directory("dir.pov"));
}

TEST_F(SafeSaveTest, ASaveDroppedWithoutCommitChangesNothing) {
  write_bytes("scene.pov", "the old scene");
  {
    platform::SafeSave save("scene.pov");
    ASSERT_NE(save.file(), nullptr);
    // The text goes to the save's own stream. The block then ends without a commit, so the
    // destructor has to run before the checks.
    std::fputs("half a scene", save.file());
  }
  EXPECT_EQ(read_bytes("scene.pov"), "the old scene");
  EXPECT_EQ(entries(), 1);
}

TEST_F(SafeSaveTest, ReadOnlyFolderIsAnOpenError) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; a read-only mount shows it instead";
  fs::create_directory("ro");
  write_bytes("ro/vexa.cfg", "old");
  // The folder can still be listed and entered, but no new file can be made in it.
  fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(platform::save_file("ro\\vexa.cfg", "new"), platform::SaveResult::OpenError);
  // Write permission is given back so that the folder's contents can be removed later.
  fs::permissions("ro", fs::perms::owner_all);
  EXPECT_EQ(read_bytes("ro/vexa.cfg"), "old");
}

// A set is replaced whole or not at all: one file that cannot be written
// whole, or cannot be started, keeps every file of the set old.
TEST_F(SafeSaveTest, ASetCommittedTogetherIsReplacedWholeOrNotAtAll) {
  const char* NAMES[] = {"set.a", "set.b", "set.c"};
  for (const char* name : NAMES) write_bytes(name, "old");
  const struct {
    const char* name;
    const char* missing;  // one save in a folder that does not exist, or null
    rlim_t size_limit;    // 0: none
    platform::SaveResult result;
    int failed;  // the save named as the first failure: 0, 1, 2, or -1 for none
  } CASES[] = {
      {"the last file does not fit", nullptr, 3000, platform::SaveResult::WriteError, 2},
      {"one file cannot be started", "NODIR\\set.b", 0, platform::SaveResult::OpenError, 1},
      {"all written whole", nullptr, 0, platform::SaveResult::Saved, -1},
  };
  // The files are written as "old" only once, before the loop, so the case that succeeds has to
  // come last.
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    platform::SafeSave a(NAMES[0]), b(c.missing != nullptr ? c.missing : NAMES[1]), last(NAMES[2]);
    // A save that could not be started has a null stream. It is passed over here and its failure
    // is reported by commit_together.
    for (platform::SafeSave* save : {&a, &b})
      if (save->file() != nullptr) std::fputs("new", save->file());
    std::fputs(std::string(5000, 'x').c_str(), last.file());
    std::optional<tests::FileSizeLimit> full;
    if (c.size_limit != 0) full.emplace(c.size_limit);
    // Starts as a non-null pointer, so the successful case shows that commit_together sets it to
    // null.
    const platform::SafeSave* failed = &a;
    // With the limit at 3000, the two 3-byte files fit and the 5000-byte one does not, yet a and b
    // must stay old as well.
    EXPECT_EQ(platform::commit_together({&a, &b, &last}, &failed), c.result);
    full.reset();
    const platform::SafeSave* saves[] = {&a, &b, &last};
    EXPECT_EQ(failed, c.failed < 0 ? nullptr : saves[c.failed]);
    const bool saved = c.result == platform::SaveResult::Saved;
    EXPECT_EQ(read_bytes("set.a"), saved ? "new" : "old");
    EXPECT_EQ(read_bytes("set.b"), saved ? "new" : "old");
    EXPECT_EQ(read_bytes("set.c"), saved ? std::string(5000, 'x') : "old");
    // The three saves are still alive here, so it is commit_together that has removed the
    // temporaries, not their destructors.
    EXPECT_EQ(entries(), 3) << "no temporary file stays behind";
  }
}

}  // namespace
