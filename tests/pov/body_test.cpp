// The text of each shape body: opening lines, scale values, placement, the
// torus coefficients, the pyramid's planes, inverse, the extra shape's copy.
#include <filesystem>
#include <string>

#include "model/scene.h"
#include "pov/pov_text.h"
#include "pov/shape_body.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using model::ShapeKind;

// Each test puts one shape into a scene, has write_shape_body write it into a PovText, and
// compares the text in full, blanks and line ends included. A table covers the kinds with fixed
// text; separate fixtures cover placement, meshes written inline and extra shapes, whose opening
// text is copied from a .sdf file in the test folder. Messages and key waits run through the
// scripted backend, so a key has to be queued before a call that waits for one.
struct BodyCase {
  const char* name;
  uint16_t kind;
  Vec half, centre;
  const char* expected;
};

// Extent half sizes (1, 2, 3) around (4, 5, 6) unless the row says otherwise.
const BodyCase BODY_CASES[] = {
    {"sphere_takes_hx_three_times",
     model::SHAPE_SPHERE,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tquadric { Ellipsoid \n\tscale < 1.00000 1.00000 1.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"ellipsoid",
     model::SHAPE_ELLIPSOID,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tquadric { Ellipsoid \n\tscale < 1.00000 2.00000 3.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"cube",
     model::SHAPE_CUBE,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tintersection { Cube \n\tscale < 1.00000 2.00000 3.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"cylinder_y",
     model::SHAPE_CYLINDER_Y,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tintersection\n\t{\n\tquadric { Cylinder_Y }\n\tplane { <0.0 1.0 0.0> 1.0  }\n\tplane { <0.0 -1.0 0.0> 1.0 }"
     "\n\tscale < 1.00000 2.00000 3.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"cone_x_twice_hx",
     model::SHAPE_CONE_X,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tintersection { \n\tquadric { QCone_X }\n\tplane { <1.0 0.0 0.0> 0.0  }\n\tplane { <-1.0 0.0 0.0> 1.0 }"
     "\n\ttranslate  <0.5 0.0 0.0>\n\tscale < 2.00000 2.00000 3.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"cone_y_twice_hy",
     model::SHAPE_CONE_Y,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tintersection { \n\tquadric {  QCone_Y }\n\tplane { <0.0 1.0 0.0> 0.0  }\n\tplane { <0.0 -1.0 0.0> 1.0 }"
     "\n\ttranslate  <0.0 0.5 0.0>\n\tscale < 1.00000 4.00000 3.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"cone_z_twice_hz",
     model::SHAPE_CONE_Z,
     {1, 2, 3},
     {4, 5, 6},
     "\n\tintersection { \n\tquadric {  QCone_Z }\n\tplane { <0.0 0.0 1.0> 0.0  }\n\tplane { <0.0 0.0 -1.0> 1.0 }"
     "\n\ttranslate  <0.0 0.0 0.5>\n\tscale < 1.00000 2.00000 6.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"plane_z_below_zero",
     model::SHAPE_PLANE_Z,
     {5, 5, 0},
     {1, 2, -3},
     "\n\tplane { <0.0 0.0 -1.00000> 0.0 \n\ttranslate < 1.00000 2.00000 -3.00000> \n\t}"},
    {"plane_y_at_zero",
     model::SHAPE_PLANE_Y,
     {5, 0, 5},
     {1, 0, 3},
     "\n\tplane { <0.0 1.00000 0.0> 0.0 \n\ttranslate < 1.00000 0.00000 3.00000> \n\t}"},
    {"plane_x_above_zero",
     model::SHAPE_PLANE_X,
     {0, 5, 5},
     {2, -1, -1},
     "\n\tplane { <1.00000 0.0 0.0> 0.0 \n\ttranslate < 2.00000 -1.00000 -1.00000> \n\t}"},
    {"pyramid_meets_its_box",
     model::SHAPE_PYRAMID,
     {1, 2, 3},
     {4, 5, 6},
     "\n\t\tintersection {\n\tplane { <1 0 0> 0.89443 rotate <0 0 26.565> } \n\tplane { <-1 0 0> 0.89443 rotate <0 0 "
     "-26.565> } "
     "\n\tplane { <0 0 1> 0.89443 rotate <-26.565 0 0> }\n\tplane { <0 0 -1> 0.89443 rotate <26.565 0 0> }"
     "\n\tplane { <0 -1 0> 0 }\n\ttranslate <0 -1 0>\n\tscale < 1.00000 2.00000 3.00000>"
     "\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}"},
    {"torus_hx3_hy1",
     model::SHAPE_TORUS,
     {3, 1, 3},
     {0, 0, 0},
     "\n\t quartic { \n\t < 1.0 0.0 0.0 0.0 2.0 0.0 0.0 2.0 0.0 \n\t   -10.00000  0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 "
     "\n\t   0.0 0.0 1.0 0.0 0.0 2.0 0.0 6.00000  0.0 \n\t   0.0 0.0 0.0 1.0 0.0 -10.00000  0.0 9.00000  >"
     "\n\ttranslate < 0.00000 0.00000 0.00000> \n\t}"},
    {"blob_component_has_no_body", model::SHAPE_BLOB_PLUS, {1, 1, 1}, {0, 0, 0}, ""},
    {"light_has_no_body", model::SHAPE_LIGHT, {1, 1, 1}, {0, 0, 0}, ""},
    {"group_instance_has_no_body", model::SHAPE_GROUP_INSTANCE, {1, 1, 1}, {0, 0, 0}, ""},
    {"kind_0_has_no_body", model::SHAPE_NONE, {1, 1, 1}, {0, 0, 0}, ""},
};

// One test per row of the table. Cones show a doubled scale because the planes cut them to a
// length of 1, from -1 to 0, and the translation by 0.5 centres that on the origin: a half size of
// 1 therefore needs a scale of 2. The other two axes keep their half sizes. For planes the sign of
// the normal follows the centre: -3 gives -1, while 0 and 2 give 1.
class BodyTest : public ModellerTest, public ::testing::WithParamInterface<BodyCase> {};

// The torus row: hx = 3 is the outer radius and hy = 1 the tube's, so the ring's radius R is 3 - 1
// = 2. With R² = 4 and r² = 1 the coefficients are -2(4 + 1) = -10, 2(4 - 1) = 6 and (4 - 1)² = 9.
TEST_P(BodyTest, Text) {
  const BodyCase& c = GetParam();
  const int s = add(c.kind, "Shape0", c.half, c.centre);
  pov::PovText out;
  // The result is 0 for the kinds without a body too; they just leave the text empty.
  EXPECT_EQ(pov::write_shape_body(writer(), out, s, pov::POV_INLINE, "SCENE.ptx"), 0);
  // The pyramid row: its sides lean by atan(1/2) = 26.565 degrees, and 0.89443 is the cosine of
  // that angle. Each side thus passes through 1 at y = 0 and meets the axis at y = 2. The
  // translation by -1 brings the height to -1 to 1, so the unit pyramid fills the same box as the
  // cube and the half sizes can serve as the scale.
  EXPECT_EQ(out.str(), c.expected);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Kinds, BodyTest, ::testing::ValuesIn(BODY_CASES),
                         [](const ::testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

class PlacementTest : public ModellerTest {};

// POV-Ray applies transformations in the order written. Rotated first, a shape turns about its own
// centre, which is still at the origin; translated first, it swings around the origin, as an
// orbital shape should.
TEST_F(PlacementTest, RotationsGoZXYAndOrbitalShapesTranslateFirst) {
  const int s = add(model::SHAPE_CUBE, "Cube0", {1, 1, 1}, {1, 2, 3});
  // Three different angles, so that swapped axes or a changed order show in the text.
  shape(s).rotation_x = 10, shape(s).rotation_y = 20, shape(s).rotation_z = 30;
  const std::string opening = "\n\tintersection { Cube \n\tscale < 1.00000 1.00000 1.00000>";
  const std::string rotations = "\n\trotate < 0.0 0.0 30>\n\trotate < 10 0.0 0.0>\n\trotate < 0.0 20 0.0>";
  const std::string translate = "\n\ttranslate < 1.00000 2.00000 3.00000> ";
  pov::PovText normal;
  pov::write_shape_body(writer(), normal, s, pov::POV_INLINE, "");
  EXPECT_EQ(normal.str(), opening + rotations + translate + "\n\t}");

  shape(s).orbital = model::ORBITAL;
  pov::PovText orbital;
  pov::write_shape_body(writer(), orbital, s, pov::POV_INLINE, "");
  EXPECT_EQ(orbital.str(), opening + translate + rotations + "\n\t}");

  // Only the angles that are not 0 get a line.
  shape(s).orbital = 0;
  shape(s).rotation_x = 0, shape(s).rotation_z = 0;
  pov::PovText one;
  pov::write_shape_body(writer(), one, s, pov::POV_INLINE, "");
  EXPECT_EQ(one.str(), opening + "\n\trotate < 0.0 20 0.0>" + translate + "\n\t}");
}

TEST_F(PlacementTest, InverseStandsJustBeforeTheClosingBrace) {
  const int s = add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0});
  pov::PovText out;
  // The last argument asks for the inverse line, which comes after the whole placement.
  pov::write_shape_body(writer(), out, s, pov::POV_INLINE, "", true);
  EXPECT_EQ(out.str(),
            "\n\tquadric { Ellipsoid \n\tscale < 1.00000 1.00000 1.00000>\n\ttranslate < 0.00000 0.00000 0.00000> "
            "\n\tinverse\n\t}");
}

class InlineMeshTest : public ModellerTest {
 protected:
  int one_triangle() {
    model::Triangle t;
    // Three corners of x, y, z each: (0, 0, 0), (1, 0, 0) and (0, 1, 0).
    t.v = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const int s = add_mesh("Tria0", {t});
    // The scale goes into the corners themselves: x = 1 is written as 2 and y = 1 as 3. The 4
    // leaves no trace, since every z is 0.
    shape(s).scale_x = 2, shape(s).scale_y = 3, shape(s).scale_z = 4;
    shape(s).translation_x = 5, shape(s).translation_y = 6, shape(s).translation_z = 7;
    shape(s).rotation_z = 90;
    return s;
  }
  // The union is left open here; each test adds the placement and the closing brace.
  const std::string triangle =
      "\n\tunion\n\t{\n\t\ttriangle  { <0.00000 0.00000 0.00000> <2.00000 0.00000 0.00000> "
      "<0.00000 3.00000 0.00000> }";
};

TEST_F(InlineMeshTest, ScaledTrianglesThenRotationAndOwnTranslation) {
  const int s = one_triangle();
  pov::PovText out;
  pov::write_shape_body(writer(), out, s, pov::POV_INLINE, "");
  // No scale line follows, as the corners are already scaled, and the translation is the shape's
  // own, not its centre.
  EXPECT_EQ(out.str(), triangle + "\n\trotate < 0.0 0.0 90>\n\ttranslate < 5.00000 6.00000 7.00000>\n\t}");
  // Compares the status line only up to the triangle's number, which counts from 0.
  EXPECT_EQ(status().substr(0, 27), "Save object 1 triangle n\xf8 0");
}

TEST_F(InlineMeshTest, OrbitalMeshIsTranslatedThenRotated) {
  const int s = one_triangle();
  shape(s).orbital = model::ORBITAL;
  pov::PovText out;
  pov::write_shape_body(writer(), out, s, pov::POV_INLINE, "", true);
  EXPECT_EQ(out.str(), triangle + "\n\ttranslate < 5.00000 6.00000 7.00000>\n\trotate < 0.0 0.0 90>\n\tinverse\n\t}");
}

class ExtraShapeTest : public ModellerTest {
 protected:
  // The name selects the definition file, here plane.sdf.
  int extra() {
    const int s = add(model::SHAPE_EXTRA, "plane", {1, 2, 3}, {4, 5, 6});
    return s;
  }
  std::string body(int s) {
    pov::PovText out;
    pov::write_shape_body(writer(), out, s, pov::POV_INLINE, "");
    return out.str();
  }
  // What the writer adds after the copied text. It includes the closing brace, so a definition
  // file leaves its outer block open.
  const std::string closing = "\n\tscale < 1.00000 2.00000 3.00000>\n\ttranslate < 4.00000 5.00000 6.00000> \n\t}";
};

TEST_F(ExtraShapeTest, DefinitionFileIsCopiedLineForLine) {
  write_file("plane.sdf", "intersection {\r\n  plane { y, 1 }\r\n  sphere { 0, 1 }\n");
  // The body starts with a line end of its own, and the file's CR LF pairs come out as plain LF.
  EXPECT_EQ(body(extra()), "\nintersection {\n  plane { y, 1 }\n  sphere { 0, 1 }\n" + closing);
}

TEST_F(ExtraShapeTest, LongLinesAreCopiedWhole) {
  const std::string line(700, 'x');
  write_file("plane.sdf", "union {\n" + line + "\nlast");
  // The last line has no line end in the file and none is added: the closing text follows it
  // directly.
  EXPECT_EQ(body(extra()), "\nunion {\n" + line + "\nlast" + closing);
}

TEST_F(ExtraShapeTest, TheCopyStopsAfter10000LinesAndSaysSoWithoutWaitingForAKey) {
  std::string text;
  // Two lines over the limit: l0 to l9999 are kept, and l10000 is the first to go.
  for (int i = 0; i < 10002; ++i) text += "l" + std::to_string(i) + "\n";
  write_file("plane.sdf", text);
  // No key is scripted: a wait for one would end the session here.
  const std::string out = body(extra());
  EXPECT_NE(out.find("\nl9999\n" + closing), std::string::npos);
  EXPECT_EQ(out.find("l10000"), std::string::npos);
  EXPECT_EQ(status(), "plane.sdf : cut after 10000 lines");
  EXPECT_GE(t.backend.now, 1000u) << "the message stays for a second";
}

TEST_F(ExtraShapeTest, ExactlyTenThousandLinesAreNotCut) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "l\n";
  write_file("plane.sdf", text);
  const std::string out = body(extra());  // no key is waited for
  // One leading line end, then 10000 lines of two characters each, then the closing text. Reaching
  // the limit is no cut unless another line follows.
  EXPECT_EQ(out.size(), 1 + 20000 + closing.size());
}

TEST_F(ExtraShapeTest, AFileThatIsNoPovTextCopiesNothingAfterItsMessageAndKey) {
  const struct {
    const char* name;
    std::string text;  // empty: a link to /dev/zero
    const char* message;
  } CASES[] = {
      {"a line over 64 KB", "union {\n" + std::string(70000, 'x') + "\n}\n",
       "Shape file definition : plane.sdf  error in line 2 (Press a Key)"},
      {"NUL bytes and no line end", std::string(200000, '\0'),
       "Shape file definition : plane.sdf  error in line 1 (Press a Key)"},
      {"a link to /dev/zero", "", "Shape file definition : plane.sdf  open error (Press a Key)"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    // create_symlink fails if the name exists, so the file of the case before has to go.
    std::filesystem::remove(folder + "/plane.sdf");
    if (c.text.empty()) {
      if (!std::filesystem::exists("/dev/zero")) continue;
      std::filesystem::create_symlink("/dev/zero", folder + "/plane.sdf");
    } else {
      write_file("plane.sdf", c.text);
    }
    // Queued in advance because body() waits for it before it returns; script_done() below shows
    // that it was used up.
    t.backend.key(platform::KEY_ENTER);
    EXPECT_EQ(body(extra()), "");
    EXPECT_EQ(status(), c.message);
    EXPECT_TRUE(t.backend.script_done());
  }
}

TEST_F(ExtraShapeTest, TheDefinitionNameIsTheWholeBaseNameWhereOneIsKept) {
  const int s = extra();
  // The file's name has 21 characters and this field holds 19, so a lookup by the shape's name
  // would miss the file.
  model::set_text(shape(s).name, "longlonglonglongnam");  // the name field's 19 characters
  model::set_text(shape(s).definition_name, "longlonglonglongname1");
  write_file("longlonglonglongname1.sdf", "sphere { 0, 1 }\n");
  EXPECT_EQ(body(s), "\nsphere { 0, 1 }\n" + closing);
}

TEST_F(ExtraShapeTest, MissingFileWritesNothingAfterItsMessageAndKey) {
  const int s = extra();
  {
    // With the script empty, the wait for a key ends the session, so the exception proves that the
    // wait was reached after the message.
    t.backend.end_when_done = true;  // no key: the wait is reached
    pov::PovText out;
    EXPECT_THROW(pov::write_shape_body(writer(), out, s, pov::POV_INLINE, ""), platform::SessionEnded);
    EXPECT_EQ(status(), "Shape file definition : plane.sdf  open error (Press a Key)");
  }
  // The same call again, now with a key to answer the wait: it returns normally and the body is
  // empty.
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(body(s), "");
}

}  // namespace
}  // namespace tests
