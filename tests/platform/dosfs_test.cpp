// DOS names on the host file system, text mode, and directory searches.
#include "platform/dosfs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

// Each test runs in a fresh directory of its own, as the program runs in its
// current directory.
class DosFs : public tests::ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone. Without this test the
    // folders below would be made in whatever directory the process happens to be in.
    if (HasFatalFailure()) return;
    mkdir("VXD", 0777);
    mkdir("TXT", 0777);
    // A directory with a .txt name, so that a search for *.txt has to tell files from directories
    // by their attribute.
    mkdir("TXT/sub.txt", 0777);
    for (const char* name : {"VXD/scene.vxd", "TXT/a.txt", "TXT/B.TXT", "TXT/c.pro", "TXT/README", "TXT/x.txt.bak"})
      write_bytes(name, "");
  }
  static std::string read_all(std::FILE* file) {
    std::string text;
    // ch is an int so that a 0xFF byte differs from EOF. Reading starts at the stream's current
    // position, which lets a test check what an earlier read left behind.
    for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
    return text;
  }
};

TEST_F(DosFs, NamesAreMatchedToTheDiskWithoutRegardToCase) {
  mkdir("Mixed", 0777);
  // Two names that differ in case alone need a case-sensitive host file system. 'S' sorts before
  // 's', so Scene.vxd comes first in name order.
  write_bytes("Mixed/Scene.vxd", "");
  write_bytes("Mixed/scene.vxd", "");
  struct Case {
    const char* dos_name;
    std::string host;
  } cases[] = {
      {"VXD\\SCENE.VXD", "VXD/scene.vxd"},
      {"vxd\\Scene.Vxd", "VXD/scene.vxd"},
      {"VXD\\NEW.VXD", "VXD/NEW.VXD"},          // a file to be made keeps its case
      {"NODIR\\A.TXT", "NODIR/A.TXT"},          // so does everything below a missing directory
      {"Mixed\\scene.vxd", "Mixed/scene.vxd"},  // an exact match wins
      {"MIXED\\SCENE.VXD", "Mixed/Scene.vxd"},  // otherwise the first in name order
      {"VXD\\\\.\\scene.vxd", "VXD/scene.vxd"},
      {"vexa.cfg", "vexa.cfg"},
      {"TXT\\", "TXT"},
      {"C:\\SCENES", ""},  // no drives here
      {"c:scene.vxd", ""},
      {"", ""},
  };
  // An empty result means that the name has no place on the host, as with a drive letter or an
  // empty name.
  for (const Case& c : cases) EXPECT_EQ(platform::host_path(c.dos_name), c.host) << c.dos_name;
  const std::string root = root_.string();
  // Host directories with slashes may stand ahead of the DOS part, and the part after them is
  // still matched without regard to case.
  EXPECT_EQ(platform::host_path(root + "\\vxd\\SCENE.VXD"), root + "/VXD/scene.vxd");
  EXPECT_EQ(platform::host_path("..\\" + root.substr(root.rfind('/') + 1) + "\\VXD"),
            "../" + root.substr(root.rfind('/') + 1) + "/VXD");
}

TEST_F(DosFs, TextModeWritesCrLfAndReadsBothLineEnds) {
  {
    // The inner scope closes the file, so its buffered text is on disk before the bytes are
    // compared.
    platform::File out = platform::open_file("txt\\new.txt", "wt");
    ASSERT_TRUE(out);
    std::fprintf(out.get(), "%s\n%i\n", "VEXAV00.51", 12);
  }
  EXPECT_EQ(read_bytes("TXT/new.txt"), "VEXAV00.51\r\n12\r\n");

  // The literal is split after the Ctrl-Z because a hexadecimal escape takes in every hex digit
  // that follows, and would swallow the "af" of "after".
  write_bytes("TXT/mixed.txt",
              "1.5 2\r\nname\nlone\rcr\r\n\r\nend\x1A"
              "after");
  platform::File in = platform::open_file("TXT\\MIXED.TXT", "rt");
  ASSERT_TRUE(in);
  float value;
  int whole;
  char word[20];
  // %19s leaves one place in word for the ending NUL and stops before the line end, which is why
  // the rest read below begins with a newline.
  ASSERT_EQ(std::fscanf(in.get(), "%f %i %19s", &value, &whole, word), 3);
  EXPECT_EQ(std::string(word), "name");
  EXPECT_EQ(read_all(in.get()), "\nlone\rcr\n\nend");  // Ctrl-Z ends a DOS text file

  // Binary mode gives the same file byte for byte: CR LF pairs stay, and Ctrl-Z is plain data with
  // more after it.
  platform::File binary = platform::open_file("TXT\\MIXED.TXT", "rb");
  EXPECT_EQ(read_all(binary.get()),
            "1.5 2\r\nname\nlone\rcr\r\n\r\nend\x1A"
            "after");
}

TEST_F(DosFs, UpdateAndAppendModes) {
  write_bytes("TXT/log.txt", "one\r\n");
  {
    platform::File file = platform::open_file("TXT\\LOG.TXT", "a+t");
    ASSERT_TRUE(file);
    std::fputs("two\n", file.get());
    // C asks for a positioning call between writing and reading on an update stream. The append
    // itself went to the end, so the rewind is also what brings "one" back into reach.
    std::rewind(file.get());
    char line[20];
    ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
    EXPECT_STREQ(line, "one\n");
  }
  EXPECT_EQ(read_bytes("TXT/log.txt"), "one\r\ntwo\r\n");
  {
    platform::File file = platform::open_file("TXT\\LOG.TXT", "r+t");
    ASSERT_TRUE(file);
    // r+ overwrites in place without truncating: three letters replace three, and the rest of the
    // file stays.
    std::fputs("ONE", file.get());
  }
  EXPECT_EQ(read_bytes("TXT/log.txt"), "ONE\r\ntwo\r\n");
  {
    // The + may follow the t. Opening in this mode empties the file although nothing is written.
    platform::File file = platform::open_file("TXT\\LOG.TXT", "wt+");
    ASSERT_TRUE(file);
  }
  EXPECT_EQ(read_bytes("TXT/log.txt"), "");
}

TEST_F(DosFs, TextPositionsAreFileOffsets) {
  write_bytes("TXT/lines.txt", "first\r\nsecond\r\nthird\r\n");
  for (const bool in_memory : {false, true}) {
    const platform::File file = in_memory ? platform::open_memory_text("first\r\nsecond\r\nthird\r\n")
                                          : platform::open_file("TXT\\LINES.TXT", "rt");
    char line[20];
    ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
    const long second = std::ftell(file.get());
    // "first" with CR and LF takes seven bytes in the file, though the reader was given six
    // characters. The position counts the bytes.
    EXPECT_EQ(second, 7);
    ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
    // The read before this has moved on to the third line, so getting "second" again proves that
    // the saved position leads back to its start.
    ASSERT_EQ(std::fseek(file.get(), second, SEEK_SET), 0);
    ASSERT_NE(std::fgets(line, sizeof line, file.get()), nullptr);
    EXPECT_STREQ(line, "second\n");
  }
}

TEST_F(DosFs, FilesThatCannotBeOpenedGiveNull) {
  EXPECT_FALSE(platform::open_file("VXD\\MISSING.VXD", "rt"));
  EXPECT_FALSE(platform::open_file("NODIR\\NEW.VXD", "wt"));
  EXPECT_FALSE(platform::open_file("C:\\SCENES\\NEW.VXD", "wt"));
  // VXD/scene.vxd exists, so from here on the mode alone makes the open fail: an unsupported
  // letter, an unknown second letter, then no mode at all.
  EXPECT_FALSE(platform::open_file("VXD\\SCENE.VXD", "x"));
  EXPECT_FALSE(platform::open_file("VXD\\SCENE.VXD", "rq"));
  EXPECT_FALSE(platform::open_file("VXD\\SCENE.VXD", nullptr));
  struct stat info;
  // The failed open with a drive letter must not have left an entry named "C:" in the host
  // directory.
  EXPECT_NE(stat("C:", &info), 0);
}

TEST_F(DosFs, MemoryTextStreamsReadLikeFiles) {
  platform::File in = platform::open_memory_text("a b\r\nc\n");
  ASSERT_TRUE(in);
  char line[8];
  ASSERT_NE(std::fgets(line, sizeof line, in.get()), nullptr);
  EXPECT_STREQ(line, "a b\n");
  EXPECT_EQ(read_all(in.get()), "c\n");
  // The stream is for reading, so a write reports EOF.
  EXPECT_EQ(std::fputs("x", in.get()), EOF);
  // Empty text still gives a stream, not null; its first read meets the end.
  platform::File empty = platform::open_memory_text("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::fgetc(empty.get()), EOF);
}

TEST_F(DosFs, MakeAndRemove) {
  EXPECT_TRUE(platform::make_directory("temp"));
  EXPECT_FALSE(platform::make_directory("TEMP"));  // it is there already, in another case
  // The temporary File closes at once, leaving an empty file for the removal below.
  EXPECT_TRUE(platform::open_file("TEMP\\FRAME.001", "wb"));
  EXPECT_TRUE(platform::remove_file("temp\\frame.001"));
  EXPECT_FALSE(platform::remove_file("temp\\frame.001"));
  EXPECT_FALSE(platform::remove_file("TEMP"));  // a directory is no file
}

std::set<std::string> search(const std::string& pattern, unsigned attributes,
                             std::set<std::string>* directories = nullptr) {
  std::set<std::string> names;
  platform::DirSearch dir;
  // find_first both starts the search and gives the first match; find_next carries on from there.
  // The names go into a set since their order is not part of the test, and a failed insert reveals
  // a name given twice.
  for (bool found = dir.find_first(pattern, attributes); found; found = dir.find_next()) {
    EXPECT_TRUE(names.insert(dir.name()).second) << dir.name();
    if (directories && dir.is_directory()) directories->insert(dir.name());
  }
  return names;
}

TEST_F(DosFs, DirectorySearchMatchesPatternsAndAttributes) {
  using Names = std::set<std::string>;
  using platform::DirSearch;
  // DIRECTORY adds directories to the files found instead of leaving the files out. As in DOS, *.*
  // and README.* also match a name without a dot, and a star runs across dots, so *x* finds a.txt
  // through its extension. The ".." entry appears when asked for by name but not under *.*.
  struct Case {
    const char* pattern;
    unsigned attributes;
    Names names;
  } cases[] = {
      {"TXT\\*.txt", DirSearch::NORMAL, {"a.txt", "B.TXT"}},
      {"txt\\*.TXT", DirSearch::ALL, {"a.txt", "B.TXT", "sub.txt"}},
      {"TXT\\*.*", DirSearch::NORMAL, {"a.txt", "B.TXT", "c.pro", "README", "x.txt.bak"}},
      {"TXT\\?.txt", DirSearch::NORMAL, {"a.txt", "B.TXT"}},
      {"TXT\\*.t?t", DirSearch::DIRECTORY, {"a.txt", "B.TXT", "sub.txt"}},
      {"TXT\\readme", DirSearch::NORMAL, {"README"}},
      {"TXT\\README.*", DirSearch::NORMAL, {"README"}},
      {"TXT\\*x*", DirSearch::NORMAL, {"a.txt", "B.TXT", "x.txt.bak"}},
      {"TXT\\..", DirSearch::ALL, {".."}},
      {"*.*", DirSearch::ALL, {"TXT", "VXD"}},
      {"TXT\\*.vxd", DirSearch::ALL, {}},
      {"NODIR\\*.*", DirSearch::ALL, {}},
      {"C:\\SCENES\\*.vxd", DirSearch::ALL, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(search(c.pattern, c.attributes), c.names) << c.pattern;

  Names directories;
  search("TXT\\*.*", DirSearch::ALL, &directories);
  EXPECT_EQ(directories, Names{"sub.txt"});
  // Continuing a search that was not started finds nothing.
  platform::DirSearch none;
  EXPECT_FALSE(none.find_next());
}

}  // namespace
