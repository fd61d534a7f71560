// The directory settings of "vexa.cfg" and the file list.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/keyboard.h"
#include "shell/paths_io.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/modeller_test.h"
#include "ui/file_list.h"
#include "ui/status_line.h"

namespace tests {
namespace {

using PathsTest = ModellerTest;

// Takes vexa.cfg through reading, editing and saving, then checks the wildcard listing that fills
// m->choices. The reading tests write raw bytes and compare all six paths, joined into one string
// with a bar after each, along with the status line. The editing tests begin with a file already
// read in, script an answer for each path and then one for the save question. They check the paths
// in memory or the file on disk, as the two may differ when saving is declined or fails.
std::string paths_of(const model::PathSettings& paths) {
  std::string all;
  for (int i = 0; i < model::PATH_COUNT; ++i) all += std::string(paths[i]) + "|";
  return all;
}

// In path order, with the closing bars of paths_of. A failed read has to give all six of these,
// even if some lines were good: "a", "b", "c" and nothing more gives no path of its own.
const std::string DEFAULTS = "VXD|TXT|POV|IMG|PRO|TEMP|";

TEST_F(PathsTest, ReadConfig) {
  // One character on each side of the limit: 80 is taken whole, 81 rejects the file.
  const std::string long_path(81, 'p'), longest_path(80, 'q');
  const struct {
    const char* name;
    bool exists;
    std::string bytes;
    std::string paths;
    std::string status;
  } CASES[] = {
      {"missing", false, "", DEFAULTS, "file: VEXA.CFG open error Use default parameter "},
      {"six lines", true, "scenes\r\nTXT\r\nout\r\nIMG\r\nPRO\r\nwork\r\n", "scenes|TXT|out|IMG|PRO|work|", ""},
      {"blank lines, LF ends, leading blanks", true, "\n\n  a\n\tb\nc\nd e\nf", "a|b|c|d|e|f|", ""},
      {"five lines", true, "a\r\nb\r\nc\r\nd\r\ne\r\n", DEFAULTS, "file: VEXA.CFG incomplete Use default parameter "},
      {"three lines", true, "a\r\nb\r\nc\r\n", DEFAULTS, "file: VEXA.CFG incomplete Use default parameter "},
      {"80 characters", true, longest_path + "\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", longest_path + "|b|c|d|e|f|", ""},
      {"81 characters", true, "a\r\n" + long_path + "\r\nc\r\nd\r\ne\r\nf\r\n", DEFAULTS,
       "file: VEXA.CFG path too long Use default parameter "},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    std::remove((folder + "/vexa.cfg").c_str());
    if (c.exists) write_file("vexa.cfg", c.bytes);
    ui::clear_status_line(*m);
    // Shows that a failed read puts the defaults in place, and does not just leave the paths as
    // they were.
    m->paths.set(0, "stale");
    const uint32_t start = t.backend.now;
    shell::read_config(*m, m->paths);
    EXPECT_EQ(paths_of(m->paths), c.paths);
    // The expected text is padded to 66 columns so that remains of a longer message would be
    // noticed. An empty status means that the line stays blank.
    EXPECT_EQ(text(28, 15, 66), c.status + std::string(66 - c.status.size(), ' '));
    if (!c.status.empty()) {
      // A failure holds its message for at least 500 on the fake clock before read_config returns.
      EXPECT_GE(t.backend.now - start, 500u);
    }
  }
}

class EditPathsTest : public PathsTest {
 protected:
  EditPathsTest() {
    // The answers are the script's last steps; the command polls once more.
    t.backend.end_when_done = false;
    // Written with leading blanks, an empty line and bare LF ends, so a saved file can be told
    // from an untouched one even when the paths are the same.
    write_file("vexa.cfg", "  a\n\nb\nc\nd\ne\nf\n");
    shell::read_config(*m, m->paths);
  }
};

TEST_F(EditPathsTest, EscapeEverywhereThenYesRewritesTheUnchangedPaths) {
  // One Escape for each of the six paths keeps it; the Enter after them says Yes to saving.
  for (int i = 0; i < 6; ++i) t.backend.key(platform::KEY_ESCAPE);
  t.backend.key(platform::KEY_ENTER);
  shell::edit_paths(*m, m->paths);
  EXPECT_EQ(paths_of(m->paths), "a|b|c|d|e|f|");
  // Saving writes the paths as they were read, without the blanks and the empty line, each ended
  // by CR LF.
  EXPECT_EQ(read_file("vexa.cfg"), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
}

TEST_F(EditPathsTest, TypedPathsHoldWithoutSavingOnNo) {
  // Each field starts with the path in force.
  t.backend.key(platform::KEY_BACKSPACE).type("C:\\SCENES\n\n").key(platform::KEY_BACKSPACE).type("X\n");
  // So far Backspace has removed "a" for the typed path, the second line end has accepted "b" as
  // it stood, and "c" has become X. These three keep d, e and f, and the fourth Escape below
  // declines the save.
  for (int i = 0; i < 3; ++i) t.backend.key(platform::KEY_ESCAPE);
  t.backend.key(platform::KEY_ESCAPE);
  shell::edit_paths(*m, m->paths);
  EXPECT_EQ(paths_of(m->paths), "C:\\SCENES|b|X|d|e|f|");
  // Declining leaves the file's bytes alone, though the new paths stay in force for the session.
  EXPECT_EQ(read_file("vexa.cfg"), "  a\n\nb\nc\nd\ne\nf\n");
}

TEST_F(EditPathsTest, PromptsOnTheStatusLine) {
  // With no keys scripted, the session ends at the first prompt and leaves it on the screen to be
  // read.
  t.backend.end_when_done = true;
  EXPECT_THROW(shell::edit_paths(*m, m->paths), platform::SessionEnded);
  EXPECT_EQ(text(28, 15, 16), "New VXD path : a");
}

// Every path kept, Yes clicked, and the key for the message a moment later.
void save_unchanged_paths(tests::FakeBackend& backend) {
  for (int i = 0; i < 6; ++i) backend.key(platform::KEY_ESCAPE);
  backend.move(295, 242).press().wait(1).type("k");
}

TEST_F(EditPathsTest, SaveToAFullDiskKeepsTheOldFile) {
  const std::string old_config = read_file("vexa.cfg");
  save_unchanged_paths(t.backend);
  {
    // The new file would be 18 bytes, six one-letter paths with CR LF each, so a limit of 5 stops
    // the write partway. The block keeps the limit to the save alone.
    tests::FileSizeLimit full(5);
    shell::edit_paths(*m, m->paths);
  }
  // The script's last key is the one for the message, so a finished script shows that the command
  // waited for it.
  EXPECT_TRUE(t.backend.script_done());
  EXPECT_EQ(text(28, 15, 34), "VEXA.CFG write error (Press a key)");
  EXPECT_EQ(read_file("vexa.cfg"), old_config);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

TEST_F(EditPathsTest, SaveToDevFullIsRefused) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // The constructor has already made vexa.cfg, and a link cannot be created over an existing name.
  std::filesystem::remove(folder + "/vexa.cfg");
  std::filesystem::create_symlink("/dev/full", folder + "/vexa.cfg");
  save_unchanged_paths(t.backend);
  shell::edit_paths(*m, m->paths);
  EXPECT_TRUE(t.backend.script_done());
  // The answer is an open error, not a write error: the device is turned down before any path is
  // written. The link must also still be there, not replaced by a regular file.
  EXPECT_EQ(text(28, 15, 33), "VEXA.CFG open error (Press a key)");
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "/vexa.cfg"));
}

TEST_F(PathsTest, UnboundedConfigFilesGiveTheDefaults) {
  const struct {
    const char* name;
    std::string bytes;
    std::string status;
  } CASES[] = {
      {"a line over 64 KB", "a\n" + std::string(70000, ' ') + "b\nc\nd\ne\nf\n",
       "file: VEXA.CFG path too long Use default parameter "},
      {"NUL bytes", std::string(100000, '\0'), "file: VEXA.CFG path too long Use default parameter "},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    write_file("vexa.cfg", c.bytes);
    shell::read_config(*m, m->paths);
    EXPECT_EQ(paths_of(m->paths), DEFAULTS);
    EXPECT_EQ(text(28, 15, static_cast<int>(c.status.size())), c.status);
  }
}

TEST_F(EditPathsTest, ConfigThatCannotBeCreatedIsReported) {
  std::remove((folder + "/vexa.cfg").c_str());
  // A directory that holds the name makes creating the file fail. The constructor's own vexa.cfg
  // has to go first.
  make_directory("vexa.cfg");
  for (int i = 0; i < 6; ++i) t.backend.key(platform::KEY_ESCAPE);
  // Yes is clicked; the key for the message comes a moment later (the box
  // would take a key already waiting in the turn that answers).
  t.backend.move(295, 242).press().wait(1).type("k");
  shell::edit_paths(*m, m->paths);
  EXPECT_TRUE(t.backend.script_done());
  EXPECT_EQ(text(28, 15, 33), "VEXA.CFG open error (Press a key)");
}

class ListFilesTest : public PathsTest {
 protected:
  // A set, so that the tests don't depend on the order in which the directory gives its names.
  std::set<std::string> listed(int count) const {
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) names.insert(m->choices.text(i));
    return names;
  }
};

TEST_F(ListFilesTest, StopsAtThreeHundredNames) {
  make_directory("VXD");
  for (int i = 0; i < 350; ++i) write_file("VXD/s" + std::to_string(i) + ".vxd", "");
  const int count = ui::list_files(m->choices, "VXD\\*.vxd");
  ASSERT_EQ(count, 300);
  const auto names = listed(count);
  // The set drops duplicates, so 300 names in it mean that no file was listed twice.
  EXPECT_EQ(names.size(), 300u);
  for (const std::string& name : names) EXPECT_TRUE(file_exists("VXD/" + name)) << name;
}

TEST_F(ListFilesTest, EveryKindOfEntryButNamesTooLongForAnEntry) {
  make_directory("VXD/sub.vxd");
  write_file("VXD/a.vxd", "");
  write_file("VXD/B.VXD", "");
  write_file("VXD/b.txt", "");
  write_file("VXD/" + std::string(30, 'n') + ".vxd", "");  // 34 characters: no room for the NUL
  write_file("VXD/" + std::string(29, 'n') + ".vxd", "");  // 33 characters: fits
  const int count = ui::list_files(m->choices, "VXD\\*.vxd");
  // The directory counts as an entry and B.VXD matches in spite of its case; b.txt and the
  // 34-character name are left out.
  ASSERT_EQ(count, 4);
  EXPECT_EQ(listed(count), (std::set<std::string>{"sub.vxd", "a.vxd", "B.VXD", std::string(29, 'n') + ".vxd"}));
}

TEST_F(ListFilesTest, NothingListedAnswersMinusOne) {
  make_directory("EMPTY");
  make_directory("LONG");
  write_file("LONG/" + std::string(40, 'n') + ".pob", "");
  // A missing folder, an empty one and one whose sole name is too long all answer -1, not 0, so
  // the result can't be used as a count unchecked.
  EXPECT_EQ(ui::list_files(m->choices, "NOWHERE\\*.vxd"), -1);
  EXPECT_EQ(ui::list_files(m->choices, "EMPTY\\*.vxd"), -1);
  EXPECT_EQ(ui::list_files(m->choices, "LONG\\*.pob"), -1);
}

}  // namespace
}  // namespace tests
