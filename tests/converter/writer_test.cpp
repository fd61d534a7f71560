// The POV text, byte for byte, for small records.
#include "converter/writer.h"

#include <gtest/gtest.h>

#include <string>

#include "test_files.h"

namespace {

using converter_test::convert_text;
using converter_test::dos;

TEST(Writer, NamesInCommentsNeitherOpenNorCloseOne) {
  struct Case {
    const char* name;
    const char* written;
  };
  const Case cases[] = {
      {"TORUS", "TORUS"},     {"*/", "* /"},      {"/*", "/ *"}, {"LID*/OPEN", "LID* /OPEN"}, {"/*/", "/ * /"},
      {"X/**/Y", "X/ ** /Y"}, {"a/b*c", "a/b*c"}, {"//", "//"},  {"**//", "** //"},           {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(converter::name_for_comment(c.name), c.written) << c.name;

  auto run = convert_text("A*/B No 1 1 1 1  1 1 1\n 0 0 0 1 0 0 0 1 0\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.pov.find(dos("\n/* shape : A* /B (start) */\ncomposite\n")), 0u);
  EXPECT_NE(run.pov.find(dos("}\n\n/* shape : A* /B (end) */\n")), std::string::npos);
  EXPECT_NE(run.console.find("Generate : A*/B\n"), std::string::npos);  // the console shows the name as given
}

TEST(Writer, OneTriangleHasNoBoundingShapeButTheOuterBox) {
  auto run = convert_text("ONE No 1.0 1.0 1.0 1  0.5 0.25 1.0\n 0 0 0 1 0 0 0 1 0\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.pov, dos("\n/* shape : ONE (start) */\n"
                         "composite\n{\n"
                         "   object\n    {\n"
                         "     union\n     {\n"
                         "\ttriangle { <0.000 0.000 0.000> <1.000 0.000 0.000> <0.000 1.000 0.000>  }\n"
                         "     }\n\n"
                         "      texture {  colour red 0.500 green 0.250 blue 1.000 }   }\n\n"
                         "   bounded_by\n    {\n"
                         "\tintersection\n\t{\n"
                         "\t   plane { <+1.0 0.0 0.0> 1.00 }\n"
                         "\t   plane { <-1.0 0.0 0.0> -0.00 }\n"
                         "\t   plane { <0.0 +1.0 0.0> 1.00 }\n"
                         "\t   plane { <0.0 -1.0 0.0> -0.00 }\n"
                         "\t   plane { <0.0 0.0 +1.0> 0.00 }\n"
                         "\t   plane { <0.0 0.0 -1.0> -0.00 }\n"
                         "\t}\n"
                         "   }\n"
                         "}\n"
                         "\n/* shape : ONE (end) */\n"));
  EXPECT_NE(run.console.find("\nTriangles = 1, Verticies = 3, Bounding shapes = 1\nBounding index = 1.00\n"),
            std::string::npos);
}

// Five triangles over the same span, x from -1.234 to 2.5 and y from 0 to
// 1: no split can lower the cost, so they stay one group.
const char* FAN =
    "FAN Stone_1 1.5 0.25 2.0 5  1.0 1.0 1.0\n"
    " -1.234 0 0 2.5 0 0 -1.0 1 0\n"
    " -1.234 0 0 2.5 0 0 0.0 1 0\n"
    " -1.234 0 0 2.5 0 0 1.0 1 0\n"
    " -1.234 0 0 2.5 0 0 2.0 1 0\n"
    " -1.234 0 0 2.5 0 0 2.4 1 0\n";

TEST(Writer, BoxBoundingWritesTwoDecimalPlanes) {
  auto run = convert_text(FAN, 0.0f, true);
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.console.find("Bounding shapes = 1\n"), std::string::npos) << run.console;
  EXPECT_NE(run.pov.find(dos("     }\n\n"
                             "      bounded_by\n      {\n"
                             "\tintersection\n\t{\n"
                             "\t   plane { <+1.0 0.0 0.0> 2.50 }\n"
                             "\t   plane { <-1.0 0.0 0.0> 1.23 }\n"
                             "\t   plane { <0.0 +1.0 0.0> 1.00 }\n"
                             "\t   plane { <0.0 -1.0 0.0> -0.00 }\n"
                             "\t   plane { <0.0 0.0 +1.0> 0.00 }\n"
                             "\t   plane { <0.0 0.0 -1.0> -0.00 }\n"
                             "\t}\n"
                             "      }\n"
                             "      texture { Stone_1 scale < 1.500000 0.250000 2.000000 >}\n"
                             "   }\n\n")),
            std::string::npos)
      << run.pov;
}

TEST(Writer, FlatGroupGetsSizePointZeroOne) {
  // A unit square in the plane y = 2.
  auto run = convert_text("FLAT No 1 1 1 2  1 1 1\n 0 2 0 1 2 0 1 2 1\n 0 2 0 1 2 1 0 2 1\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.pov.find(dos("\t     Ellipsoid\n"
                             "\t     scale <0.707 0.007 0.707> \n"
                             "\t     translate <0.500 2.000 0.500> \n"
                             "\t }\n")),
            std::string::npos)
      << run.pov;
}

TEST(Writer, SmoothTrianglesWithColourTexture) {
  auto run = convert_text("FLAT No 1 1 1 2  1 0 0\n 0 2 0 1 2 0 1 2 1\n 0 2 0 1 2 1 0 2 1\n", 60.0f);
  ASSERT_EQ(run.status, 0);
  // Both faces point along +y, so every corner normal is (0, 1, 0).
  EXPECT_NE(run.pov.find(dos("     {\n\tsmooth_triangle { <0.000 2.000 0.000> <0.000 1.000 0.000> "
                             "<1.000 2.000 1.000> <0.000 1.000 0.000> <0.000 2.000 1.000> <0.000 1.000 0.000>  }\n"
                             "\tsmooth_triangle { <0.000 2.000 0.000> <0.000 1.000 0.000> "
                             "<1.000 2.000 0.000> <0.000 1.000 0.000> <1.000 2.000 1.000> <0.000 1.000 0.000>  }\n")),
            std::string::npos)
      << run.pov;
  EXPECT_NE(run.pov.find("      texture {  colour red 1.000 green 0.000 blue 0.000 }   }"), std::string::npos);
}

TEST(Writer, SharedEdgeNormalsFollowTheFoldAngle) {
  // Triangle 1 lies in z = 0 (normal +z); triangle 2 shares its edge on the
  // y axis and is turned by the fold angle about it. At -s60 the shared
  // corners of triangle 1 keep its face normal when the fold is 90 degrees or
  // the faces are opposite, and get the normalised sum at 30 degrees; the
  // third corner is only on triangle 1 and always keeps its own normal.
  struct Case {
    const char* name;
    const char* third_corner;  // of triangle 2
    const char* shared_normal;
  };
  const Case cases[] = {
      {"90 degrees", "0 0 1", "<0.000 0.000 1.000> "},
      {"30 degrees", "-0.866025 0 0.5", "<0.259 0.000 0.966> "},
      {"opposite faces", "1 0 0", "<0.000 0.000 1.000> "},
  };
  for (const Case& c : cases) {
    auto run = convert_text(
        std::string("FOLD No 1 1 1 2  1 1 1\n 0 0 0 0 1 0 1 0 0\n 0 0 0 ") + c.third_corner + " 0 1 0\n", 60.0f);
    ASSERT_EQ(run.status, 0) << c.name;
    std::string first = std::string("\tsmooth_triangle { <0.000 0.000 0.000> ") + c.shared_normal +
                        "<0.000 1.000 0.000> " + c.shared_normal + "<1.000 0.000 0.000> <0.000 0.000 1.000>  }\r\n";
    EXPECT_NE(run.pov.find(first), std::string::npos) << c.name << "\n" << run.pov;
  }
}

}  // namespace
