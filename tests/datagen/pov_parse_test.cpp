// The POV text that comes with the data parses in POV-Ray 3.7 in its 1.0
// mode: every extra shape's ".sdf" text inside the object the scene writer
// puts round it, and every texture of vexa.tex used the way the writer uses
// a texture name. Skipped when povray is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

namespace fs = std::filesystem;

const char SCENE_START[] =
    "\n#default { texture { ambient .4 diffuse .6}}"
    "\n#include \"colors.inc\""
    "\n#include \"shapes.inc\""
    "\n#include \"textures.inc\""
    "\n#include \"stones.inc\""
    "\n\ncamera { \n"
    "        location        <0.00000 1.00000 -6.00000>\n"
    "        direction       <0 0 1.0>\n"
    "        up              <0 1 0>\n"
    "        right           <1.3333 0 0 >\n"
    "        look_at <0.00000 0.00000 0.00000>\n"
    "}\n"
    "\nobject {"
    "\n\tlight_source { <10.00000 10.00000 -10.00000> color red 1.00000 green 1.00000 blue 1.00000 scale <1.00000 "
    "1.00000 1.00000> }"
    "\n}"
    "\n/*********************************/"
    "\n/*Master*/"
    "\n#declare Master =  composite"
    "\n{";

const char SCENE_END[] =
    "\n} /*End composite*/"
    "\n/*+++++++++++++++++ Start Master ++++++++++++++++++++++++++*/\n"
    "\ncomposite { "
    "\n\tMaster"
    "\n\t}\n";

// One object at depth 0 as the writer puts it round a shape's body.
std::string object(const std::string& name, const std::string& body, const std::string& texture) {
  std::string text = "\n/*" + name + "*/\n   object\n   {" + body;
  text += "\n\ttexture\n\t{";
  if (texture.empty()) {
    text += "\n\tcolour red 1.000000 green 0.500000 blue 0.250000 alpha 0.000000";
    text += "\n\t}  /* End Texture */";
  } else {
    text += "\n\t" + texture + "\n\tscale < 1.00000 1.00000 1.00000>\n\ttranslate < 0.00000 0.00000 0.00000> ";
    text += "\n\t}  /* End Texture */";
    text += "\ncolour red 1.000000 green 1.000000 blue 1.000000 alpha 0.000000";
  }
  text += "\n\t// bounded_by { box { <-1.10000 -1.10000 -1.10000> <1.10000 1.10000 1.10000>}}";
  text += "\n   } /*End object*/";
  return text;
}

class PovParseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v povray >/dev/null 2>&1") != 0) GTEST_SKIP() << "povray is not installed";
    std::string pattern = (fs::temp_directory_path() / "vexa-pov-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!scratch.empty()) fs::remove_all(scratch, ignored);
  }
  // Renders a tiny picture of the scene; the messages when it fails.
  std::string render(const std::string& name, const std::string& objects) {
    fs::path scene = scratch / (name + ".pov"), log = scratch / (name + ".log");
    std::ofstream(scene) << SCENE_START << objects << SCENE_END;
    std::string command = "cd \"" + scratch.string() + "\" && povray +MV1.0 -D -V +W16 +H12 +I\"" + scene.string() +
                          "\" +O\"" + (scratch / (name + ".png")).string() + "\" >\"" + log.string() + "\" 2>&1";
    int status = std::system(command.c_str());
    std::string messages = read_file(log.string());
    if (status != 0 || messages.find("Parse Error") != std::string::npos)
      return messages.empty() ? "povray failed" : messages;
    return "";
  }
  fs::path scratch;
};

TEST_F(PovParseTest, ExtraShapeDefinitionsParse) {
  int shapes = 0;
  for (const auto& entry : fs::directory_iterator(data_path("")))
    if (entry.path().extension() == ".sdf") {
      SCOPED_TRACE(entry.path().string());
      // The writer copies the file, then adds the scale, the placement and the
      // closing brace of the object the file opens.
      std::string body = "\n";
      std::istringstream lines(read_file(entry.path().string()));
      for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        body += line + "\n";
      }
      body +=
          "\n\tscale < 1.00000 0.50000 1.00000>\n\trotate < 0.0 30 0.0>\n\ttranslate < 0.00000 0.00000 0.00000> \n\t}";
      std::string name = entry.path().stem().string();
      EXPECT_EQ(render(name, object(name, body, "")), "");
      EXPECT_EQ(render(name + "_textured", object(name, body, "Jade")), "");
      ++shapes;
    }
  EXPECT_GE(shapes, 1);
}

TEST_F(PovParseTest, EveryListedTextureParses) {
  std::string objects;
  int count = 0;
  for (const std::string& line : dos_lines(data_path("vexa.tex"))) {
    std::string name = line.substr(0, line.find(' '));
    std::string body =
        "\n\tquadric { Ellipsoid \n\tscale < 0.10000 0.10000 0.10000>\n\ttranslate < 0.00000 0.00000 0.00000> \n\t}";
    objects += object(name, body, name);
    ++count;
  }
  EXPECT_GT(count, 0);
  EXPECT_EQ(render("textures", objects), "");
}

}  // namespace
}  // namespace datagen_tests
