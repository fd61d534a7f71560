// vexa.cfg, vexa.col and vexa.tex as the program reads them: six default
// paths; colour and texture lines of one word (at most 19 characters, the
// room of a choice-list entry) and three numbers, at most 300 lines.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

TEST(ListsTest, ConfigurationHoldsTheSixDefaultPaths) {
  EXPECT_EQ(read_file(data_path("vexa.cfg")), "VXD\r\nTXT\r\nPOV\r\nIMG\r\nPRO\r\nTEMP\r\n");
}

struct ListFile {
  const char* name;
  bool colours;  // the numbers are red, green, blue 0..1; else a library 0 or 1 and two zeros
};

TEST(ListsTest, ColourAndTextureListsFitTheChoiceList) {
  for (const ListFile& list : {ListFile{"vexa.col", true}, ListFile{"vexa.tex", false}}) {
    SCOPED_TRACE(list.name);
    std::vector<std::string> lines = dos_lines(data_path(list.name));
    EXPECT_GE(lines.size(), 50u);
    EXPECT_LE(lines.size(), 300u);
    std::set<std::string> words;
    for (const std::string& line : lines) {
      std::istringstream fields(line);
      std::string word, rest;
      fields >> word;
      std::getline(fields, rest);
      bool ok = false;
      std::vector<double> values = numbers(rest, ok);
      EXPECT_TRUE(ok && values.size() == 3) << line;
      EXPECT_LE(word.size(), 19u) << word;
      EXPECT_TRUE(words.insert(word).second) << word << " twice";
      if (values.size() != 3) continue;
      for (double v : values) {
        if (list.colours) {
          EXPECT_TRUE(v >= 0 && v <= 1) << line;
        }
      }
      if (!list.colours) {
        EXPECT_TRUE(values[0] == 0 || values[0] == 1) << line;
      }
    }
  }
}

}  // namespace
}  // namespace datagen_tests
