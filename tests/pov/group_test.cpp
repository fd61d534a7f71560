// The composite of one group: objects at depth 0, CSG structures with the
// texture of their first shape, blobs and the ways they close, inverse,
// hidden shapes, side-file meshes, bounding lines and unbalanced lists.
#include <string>

#include "pov/pov_text.h"
#include "pov/scene_writer.h"
#include "pov/shape_body.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Each test builds a few shapes, puts their slot numbers and some marker numbers into the list of
// group 1, and compares the text written for that group with a string assembled from the constants
// here. In these lists 201 opens a difference, 210 ends a structure, 204 inverts what follows and
// 214 ends a blob. The whole text is compared in most tests, so a changed space or tab in the
// writer fails them, and the comment closing an object is spelt differently on different paths.
// The running box belongs to the modeller rather than to the text, which is why some tests empty
// it between calls.
const std::string HEAD = "\n/*********************************/\n/*GR1*/\n#declare GR1 =  composite\n{";
const std::string END = "\n} /*End composite*/";
const std::string PLAIN =
    "\n\ttexture\n\t{\n\tcolour red 1.000000 green 1.000000 blue 1.000000 alpha 0.000000\n\t}  /* End Texture */";
const std::string OBJECT = "\n   object\n   {";
const std::string END_OBJECT = "\n   } /*End object*/";
const std::string DIFFERENCE = "\n   object\n   {\n\tdifference\n\t{";
const std::string END_CSG = "\n\t} /* End CSG */";
const std::string END_CSG_OBJECT = "\n\t} /*End CSG object*/";
const std::string SPHERE_AT_0 =
    "\n\tquadric { Ellipsoid \n\tscale < 1.00000 1.00000 1.00000>\n\ttranslate < 0.00000 0.00000 0.00000> \n\t}";
const std::string CUBE_2 =
    "\n\tintersection { Cube \n\tscale < 2.00000 2.00000 2.00000>\n\ttranslate < 0.00000 0.00000 0.00000> \n\t}";

// The limits are those already widened by the writer's margin of 0.1: a sphere of half size 1 at
// the origin needs bound(-1.1f, 1.1f), a cube of half size 2 needs 2.1. One pair serves all three
// axes, so it fits only boxes that are the same along x, y and z.
std::string bound(float lo, float hi) {
  char text[160];
  std::snprintf(text, sizeof text, "\n\t// bounded_by { box { <%.5f %.5f %.5f> <%.5f %.5f %.5f>}}", lo, lo, lo, hi, hi,
                hi);
  return text;
}

// The helpers return the slot of the new shape, which is the number a group list uses for it. The
// sizes differ on purpose: the cube's half size of 2 encloses the other shapes, so a structure
// holding it is bounded at 2.1 whatever else it contains.
class GroupTest : public ModellerTest {
 protected:
  int sphere() { return add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0}); }
  int cube() { return add(model::SHAPE_CUBE, "Cube0", {2, 2, 2}, {0, 0, 0}); }
  int blob_plus() { return add(model::SHAPE_BLOB_PLUS, "BloP0", {1, 1, 1}, {0, 0, 0}); }
  int blob_minus() { return add(model::SHAPE_BLOB_MINUS, "BloM0", {0.5f, 0.5f, 0.5f}, {1, 0, 0}); }
  const std::string blob_at_0 =
      "\n/*BloP0*/\nobject\n\t{\n\t\tblob {\n\t\t\tthreshold 0.6"
      "\n\t\t\tcomponent 1.000000 2.000000 <0.000000 0.000000 0.000000>";
};

// Group 1 without entries yields no text at all, while group 0 still yields an empty composite.
TEST_F(GroupTest, EmptyGroupIsNotDeclaredButGroupZeroIs) {
  EXPECT_EQ(group_text(1, pov::POV_INLINE), "");
  EXPECT_EQ(group_text(0, pov::POV_INLINE),
            "\n/*********************************/\n/*Master*/\n#declare Master =  composite\n{" + END);
}

// The second component adds a line to the open blob without a name comment of its own. Alone, the
// blob would reach x = 1 + 0.5 + 0.1 = 1.6; the expected 6.1 is the sphere's 5 + 1 + 0.1, since
// the blob is closed only once the sphere has been met.
TEST_F(GroupTest, BlobsAtDepthZeroThenSphere) {
  const int b1 = blob_plus(), b2 = blob_minus();
  const int s = add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {5, 0, 0});
  model::set_text(shape(b1).texture_name, "Jade");
  set_list(1, {b1, b2, s});
  // One blob with every component at the first one's radius. The box of the
  // blob's bounding comment has already grown by the sphere, and the texture
  // stands at the last component's centre, as the program placed it.
  EXPECT_EQ(
      group_text(1, pov::POV_INLINE),
      HEAD + blob_at_0 + "\n\t\t\tcomponent -1.000000 2.000000 <1.000000 0.000000 0.000000>" +
          "\n\t}  /* End blob */\n\ttexture\n\t{\n\tJade\n\tscale < 2.00000 2.00000 2.00000>"
          "\n\ttranslate < 1.00000 0.00000 0.00000> \n\t}  /* End Texture */"
          "\ncolour red 1.000000 green 1.000000 blue 1.000000 alpha 0.000000" +
          "\n\t// bounded_by { box { <-1.10000 -1.10000 -1.10000> <6.10000 1.10000 1.10000>}}" +
          "\n}  /* End object */" + "\n/*Sphe0*/" + OBJECT +
          "\n\tquadric { Ellipsoid \n\tscale < 1.00000 1.00000 1.00000>\n\ttranslate < 5.00000 0.00000 0.00000> \n\t}" +
          PLAIN + "\n\t// bounded_by { box { <-1.10000 -1.10000 -1.10000> <6.10000 1.10000 1.10000>}}" + END_OBJECT +
          END);
}

// An open blob has to be closed by whatever follows it, and only the explicit marker produces the
// "End blob" comment here. A structure's opener closes it before the cube is measured, so the blob
// keeps 1.1 and the difference gets 2.1. A trailing 204 closes it too, but leaves no "inverse"
// because no shape follows.
TEST_F(GroupTest, BlobAtDepthZeroClosesByEachOfItsEnds) {
  struct Case {
    const char* name;
    std::initializer_list<int> list;  // 1 is the blob component, 2 a cube
    std::string after_component;
  } cases[] = {
      {"end_blob_marker",
       {1, 214},
       "\n\t}  /* End blob */" + PLAIN + bound(-1.1f, 1.1f) + "\n   } /* End object */" + END},
      {"end_of_list", {1}, "\n\t}" + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + END},
      {"csg_opener",
       {1, 201, 2, 210},
       "\n\t}" + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 + END_CSG + PLAIN +
           bound(-2.1f, 2.1f) + END_CSG_OBJECT + END},
      {"inverse_marker", {1, 204}, "\n\t}" + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + END},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting the counts makes the blob slot 1 and the cube slot 2 again, as the lists in the
    // table assume. The running box is emptied as well, so that no case depends on how the one
    // before left it.
    m->scene.shape_count = 0, m->scene.triangle_count = 0;
    m->pov.running_box.empty = true;
    blob_plus();
    cube();
    set_list(1, c.list);
    EXPECT_EQ(group_text(1, pov::POV_INLINE), HEAD + blob_at_0 + c.after_component);
  }
}

// Inside a structure neighbouring components still share one blob, but each writes its name first,
// unlike at depth 0. The blob gets no texture of its own; the single texture follows the end of
// the structure.
TEST_F(GroupTest, BlobsInsideADifferenceCloseAtTheEndOfTheStructure) {
  const int c = cube(), b1 = blob_plus(), b2 = blob_minus();
  set_list(1, {201, c, b1, b2, 210});
  EXPECT_EQ(group_text(1, pov::POV_INLINE),
            HEAD + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 + "\n\t/*BloP0*/\n\tblob {\n\t\tthreshold 0.6" +
                "\n\t\tcomponent 1.000000 2.000000 <0.000000 0.000000 0.000000>" + "\n\t/*BloM0*/" +
                "\n\t\tcomponent -1.000000 2.000000 <1.000000 0.000000 0.000000>" + "\n\t} /* End blob */" + END_CSG +
                PLAIN + bound(-2.1f, 2.1f) + END_CSG_OBJECT + END);
}

// When a shape ends the blob, its name comment comes out before the blob's closing brace, so
// "Sphe0" stands inside the blob although its body follows outside. The marker closes the blob
// with no such comment and with two spaces after the brace.
TEST_F(GroupTest, BlobInsideAStructureClosesAtTheNextShapeOrItsMarker) {
  const int c = cube(), b = blob_plus(), s = sphere();
  const std::string start = HEAD + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 +
                            "\n\t/*BloP0*/\n\tblob {\n\t\tthreshold 0.6" +
                            "\n\t\tcomponent 1.000000 2.000000 <0.000000 0.000000 0.000000>";
  const std::string finish = END_CSG + PLAIN + bound(-2.1f, 2.1f) + END_CSG_OBJECT + END;
  set_list(1, {201, c, b, s, 210});
  EXPECT_EQ(group_text(1, pov::POV_INLINE), start + "\n\t/*Sphe0*/\n\t} /* End blob */" + SPHERE_AT_0 + finish);
  set_list(1, {201, c, b, 214, 210});
  EXPECT_EQ(group_text(1, pov::POV_INLINE), start + "\n\t}  /* End blob */" + finish);
}

TEST_F(GroupTest, InverseGoesInsideTheShapeStructureOrBlobThatFollows) {
  const int c = cube(), s = sphere(), b = blob_plus();
  const std::string inverted_sphere =
      "\n\tquadric { Ellipsoid \n\tscale < 1.00000 1.00000 1.00000>"
      "\n\ttranslate < 0.00000 0.00000 0.00000> \n\tinverse\n\t}";
  // Before a single shape, 204 puts "inverse" as the last item within that shape's own braces,
  // both at depth 0 and inside a structure.
  set_list(1, {204, s});
  EXPECT_EQ(group_text(1, pov::POV_INLINE),
            HEAD + "\n/*Sphe0*/" + OBJECT + inverted_sphere + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + END);
  set_list(1, {201, c, 204, s, 210});
  EXPECT_EQ(group_text(1, pov::POV_INLINE), HEAD + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 + "\n\t/*Sphe0*/" +
                                                inverted_sphere + END_CSG + PLAIN + bound(-2.1f, 2.1f) +
                                                END_CSG_OBJECT + END);
  // Placed before an opener, 204 has to be remembered until the structure ends: the cube and the
  // sphere come out plain, and "inverse" stands just before the closing brace of the difference.
  set_list(1, {204, 201, c, s, 210});
  EXPECT_EQ(group_text(1, pov::POV_INLINE), HEAD + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 + "\n\t/*Sphe0*/" +
                                                SPHERE_AT_0 + "\n\tinverse" + END_CSG + PLAIN + bound(-2.1f, 2.1f) +
                                                END_CSG_OBJECT + END);
  // The expected box is back at 1.1 although both structures before it reached 2.1 and nothing is
  // emptied here, so a finished structure's box must not carry over to the next group text.
  set_list(1, {204, b});
  EXPECT_EQ(group_text(1, pov::POV_INLINE),
            HEAD + blob_at_0 + "\n\tinverse\n\t}" + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + END);
}

// At depth 0 even the name comment is left out, giving the same text as an empty composite. In a
// structure the name stays, but the mesh adds no body there; its data goes to the side records,
// whose first entry starts with the name.
TEST_F(GroupTest, SideFileMeshLeavesNoTraceAtDepthZeroAndItsCommentInAStructure) {
  const int c = cube();
  const int mesh = add(model::SHAPE_MESH, "Tria0", {1, 1, 1}, {0, 0, 0});
  set_list(1, {mesh});
  EXPECT_EQ(group_text(1, pov::POV_SIDE_FILE), HEAD + END);
  set_list(1, {201, c, mesh, 210});
  EXPECT_EQ(group_text(1, pov::POV_SIDE_FILE), HEAD + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 + "\n\t/*Tria0*/" +
                                                   END_CSG + PLAIN + bound(-2.1f, 2.1f) + END_CSG_OBJECT + END);
  EXPECT_EQ(m->pov.side_records.str().substr(0, 9), "Tria0 No ");
}

// The mesh's own box is a real bounded_by without the 0.1 margin, so it ends at exactly 1. Within
// the difference that line disappears and only the commented-out box of the whole structure
// remains.
TEST_F(GroupTest, InlineMeshIsBoundedByItsBoxOnlyAsAnObjectOfItsOwn) {
  const int mesh = add(model::SHAPE_MESH, "Tria0", {1, 1, 1}, {0, 0, 0});
  const int c = cube();
  const std::string union_text =
      "\n\tunion\n\t{"
      "\n\t\ttriangle  { <-1.00000 -1.00000 -1.00000> <1.00000 -1.00000 -1.00000> <1.00000 1.00000 -1.00000> }"
      "\n\t\ttriangle  { <-1.00000 -1.00000 1.00000> <1.00000 1.00000 1.00000> <-1.00000 1.00000 1.00000> }"
      "\n\ttranslate < 0.00000 0.00000 0.00000>\n\t}";
  set_list(1, {mesh});
  EXPECT_EQ(group_text(1, pov::POV_INLINE),
            HEAD + "\n/*Tria0*/" + OBJECT + union_text + PLAIN +
                "\n\tbounded_by { box { <-1.00000 -1.00000 -1.00000> <1.00000 1.00000 1.00000>}}" + END_OBJECT + END);
  m->pov.running_box.empty = true;
  set_list(1, {201, mesh, c, 210});
  EXPECT_EQ(group_text(1, pov::POV_INLINE), HEAD + DIFFERENCE + "\n\t/*Tria0*/" + union_text + "\n\t/*Cube0*/" +
                                                CUBE_2 + END_CSG + PLAIN + bound(-2.1f, 2.1f) + END_CSG_OBJECT + END);
}

// The plane's half size along y is 0, and a texture scaled by 0 would collapse, so the expected
// scale is 5, 1, 4 rather than 5, 0, 4.
TEST_F(GroupTest, PlaneWithNamedTextureHasUnitScaleAlongItsNormalAndNoBoundingLine) {
  const int p = add(model::SHAPE_PLANE_Y, "PlaY0", {5, 0, 4}, {0, -1, 0});
  model::set_text(shape(p).texture_name, "Jade");
  shape(p).texture_value = 0.0f;
  set_list(1, {p});
  EXPECT_EQ(group_text(1, pov::POV_INLINE),
            HEAD + "\n/*PlaY0*/" + OBJECT +
                "\n\tplane { <0.0 -1.00000 0.0> 0.0 \n\ttranslate < 0.00000 -1.00000 0.00000> \n\t}" +
                "\n\ttexture\n\t{\n\tJade\n\tscale < 5.00000 1.00000 4.00000>\n\ttranslate < 0.00000 -1.00000 0.00000> "
                "\n\t}  /* End Texture */\ncolour red 1.000000 green 1.000000 blue 1.000000 alpha 0.000000" +
                END_OBJECT + END);
  EXPECT_TRUE(m->pov.running_box.empty);  // planes do not grow it
}

TEST_F(GroupTest, HiddenShapesAreSkippedWithAWarningAtDepthOne) {
  const int c = cube(), s = sphere();
  shape(s).hidden = 1;
  struct Case {
    // The three lists put the hidden sphere at depth 0, 1 and 2; only depth 1 gives a warning.
    std::initializer_list<int> list;
    bool warned;
  } cases[] = {{{s}, false}, {{201, c, s, 210}, true}, {{201, c, 203, s, 210, 210}, false}};
  for (const Case& k : cases) {
    // The clock runs on between calls, so without this reset the time spent on the second case's
    // warning would make the third look warned too.
    t.backend.now = 0;
    set_list(1, k.list);
    EXPECT_EQ(group_text(1, pov::POV_INLINE).find("Sphe0"), std::string::npos);
    // The warning is recognised by its pause: the fake clock must have advanced by at least 500.
    EXPECT_EQ(t.backend.now >= 500, k.warned);
  }
}

TEST_F(GroupTest, ShapeWithAnEmptyBodyKeepsOnlyItsComment) {
  const int x = add(model::SHAPE_EXTRA, "missing", {1, 1, 1}, {0, 0, 0});
  const int c = cube();
  set_list(1, {x});
  // The writer waits for a key when this shape gives no body, so one is queued before each call.
  // At depth 0 the object wrapper and the texture vanish with the body, leaving just the name.
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(group_text(1, pov::POV_INLINE), HEAD + "\n/*missing*/" + END);
  set_list(1, {201, c, x, 210});
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(group_text(1, pov::POV_INLINE), HEAD + DIFFERENCE + "\n\t/*Cube0*/" + CUBE_2 + "\n\t/*missing*/" + END_CSG +
                                                PLAIN + bound(-2.1f, 2.1f) + END_CSG_OBJECT + END);
}

// A surplus end is ignored and a missing one is supplied, so the braces balance either way. The
// level in the message is openers minus ends: -1 for the first list, 1 for the second.
TEST_F(GroupTest, UnbalancedStructuresStillGiveAWholeCompositeAndTheLevelMessage) {
  const int s = sphere();
  struct Case {
    const char* name;
    std::initializer_list<int> list;
    std::string text;
    const char* message;
  } cases[] = {
      {"end_without_opener",
       {s, 210},
       HEAD + "\n/*Sphe0*/" + OBJECT + SPHERE_AT_0 + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + END,
       "CSG Structure Error level -1 in Groupe 1  (Press a Key)"},
      {"opener_without_end",
       {201, s},
       HEAD + DIFFERENCE + "\n\t/*Sphe0*/" + SPHERE_AT_0 + END_CSG + PLAIN + bound(-1.1f, 1.1f) + END_CSG_OBJECT + END,
       "CSG Structure Error level 1 in Groupe 1  (Press a Key)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_list(1, c.list);
    // With no key queued the wait ends the session by an exception, which leaves the message on
    // the status line to be read. The text of this call is lost, so a second call with a key
    // checks it.
    EXPECT_THROW(group_text(1, pov::POV_INLINE), platform::SessionEnded);  // stopped at the key wait
    EXPECT_EQ(status(), c.message);
    t.backend.key(platform::KEY_ENTER);
    EXPECT_EQ(group_text(1, pov::POV_INLINE), c.text);
  }
}

TEST_F(GroupTest, EntriesNamingNoShapeAreLeftOut) {
  const int s = sphere();
  // Only one shape exists, so slot 150 is empty, and 200 lies just below 201, the lowest marker
  // used in these tests.
  set_list(1, {s, 150, 200});
  EXPECT_EQ(group_text(1, pov::POV_INLINE),
            HEAD + "\n/*Sphe0*/" + OBJECT + SPHERE_AT_0 + PLAIN + bound(-1.1f, 1.1f) + END_OBJECT + END);
}

TEST_F(GroupTest, NamesCannotOpenOrCloseAComment) {
  const int s = sphere();
  model::set_text(shape(s).name, "a*/b/*");
  set_list(1, {s});
  EXPECT_NE(group_text(1, pov::POV_INLINE).find("\n/*a* /b/ **/"), std::string::npos);
}

}  // namespace
}  // namespace tests
