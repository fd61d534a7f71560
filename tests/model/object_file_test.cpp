// Triangle files as new shapes: the two line forms, malformed lines, the
// limits, the centring and the name counter.
#include "model/object_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Writes small triangle files into the test's folder, loads them with load_object_file into the
// fixture's scene, and checks the result, the status line and the scene's counts. A successful
// load adds one shape and its triangles; a refused one leaves both counts as they were. Several
// tests set triangle_count or shape_count by hand to stand right at a limit without loading
// everything that leads up to it. Where a failure holds its message until a key, the key is
// scripted before the call, because the load itself consumes it.
class ObjectFile : public ModellerTest {
 protected:
  // n lines of nine numbers: triangle k spans k..k+1 on x.
  static std::string mesh(int n, const char* end = "\r\n") {
    // mesh(2) gives "0 0 0 1 1 0 0 0 1" and "1 0 0 2 1 0 1 0 1", each followed by the line end, so
    // the number of lines equals the number of triangles loaded.
    std::string text;
    for (int k = 0; k < n; ++k) {
      char line[128];
      std::snprintf(line, sizeof line, "%d 0 0 %d 1 0 %d 0 1%s", k, k + 1, k, end);
      text += line;
    }
    return text;
  }
  int triangles() const { return m->scene.triangle_count; }
};

// A slot freed by a deletion still holds the last shape's values: the new
// shape in it must not come out hidden, transparent or orbital.
TEST_F(ObjectFile, ANewShapeInAFreedSlotStartsVisibleAndNormal) {
  // The scene starts empty and shapes count from 1, so the first load lands in this slot. The
  // reference stays bound to it and shows after the load what was written there.
  model::Shape& freed = m->scene.shapes[1];
  freed.hidden = 1;
  freed.alpha = 0.7f;
  freed.orbital = model::ORBITAL;
  write_file("one.txt", mesh(1));
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "one.txt"));
  EXPECT_EQ(freed.hidden, 0);
  EXPECT_EQ(freed.alpha, 0.0f);
  EXPECT_EQ(freed.orbital, 0);
}

TEST_F(ObjectFile, NineAndTwelveNumbersLoadAlike) {
  // The second line mixes a sign, a fraction and an exponent. The files also differ in their line
  // ends, CR LF here and a bare LF in the other, and neither difference may change the mesh.
  write_file("nine.txt", "100 100 100 200 100 100 100 200 200\r\n-1 2.5 3e1 4 5 6 7 8 9\r\n");
  write_file("twelve.txt", "100 100 100 200 100 100 100 200 200 1.0 1.0 1.0\n-1 2.5 3e1 4 5 6 7 8 9 0.2 0.5 0.7\n");
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "nine.txt"));
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "twelve.txt"));
  // Both shapes keep their triangles in one store, so the comparison below offsets from each
  // shape's own first_triangle. end_triangle is one past the last.
  const model::Shape& a = m->scene.shapes[1];
  const model::Shape& b = m->scene.shapes[2];
  EXPECT_EQ(a.end_triangle - a.first_triangle, 2);
  EXPECT_EQ(b.end_triangle - b.first_triangle, 2);
  EXPECT_EQ(a.bbox, b.bbox);
  for (int t = 0; t < 2; ++t)
    EXPECT_EQ(model::triangle_at(m->scene.store, a.first_triangle + t).v,
              model::triangle_at(m->scene.store, b.first_triangle + t).v);
}

TEST_F(ObjectFile, AMalformedLineFailsTheWholeFile) {
  // The message ends with the line, counted from 1, and how many numbers were read before the
  // reading stopped: "1 2 3 inf ..." gives 3, and a nan as the second colour gives 9 + 1 = 10. A
  // line of nothing but blanks gives -1. Ten good numbers fail too, as a line must hold nine or
  // twelve.
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"trailing empty line", mesh(2) + "\r\n", "Error in input file, line #3 -1"},
      {"blank line of spaces", mesh(1) + "   \r\n" + mesh(1), "Error in input file, line #2 -1"},
      {"ten numbers", mesh(1) + "1 2 3 4 5 6 7 8 9 10\r\n", "Error in input file, line #2 10"},
      {"eight numbers", "1 2 3 4 5 6 7 8\r\n", "Error in input file, line #1 8"},
      {"a word", "vertex 1 2 3\r\n", "Error in input file, line #1 0"},
      // Numbers POV-Ray cannot read end the count where they stand.
      {"nan", mesh(1) + "nan nan nan nan nan nan nan nan nan\r\n", "Error in input file, line #2 0"},
      {"inf", "1 2 3 inf 5 6 7 8 9\r\n", "Error in input file, line #1 3"},
      {"beyond a float", "1 2 3 4 5 6 7 8 1e39\r\n", "Error in input file, line #1 8"},
      {"beyond the coordinate limit", "1 2 3 4 5 6 7 -2e30 9\r\n", "Error in input file, line #1 7"},
      {"colour nan", "1 2 3 4 5 6 7 8 9 1 nan 1\r\n", "Error in input file, line #1 10"},
      {"line over 64 KB", mesh(1) + std::string(70000, '1') + "\r\n", "Error in input file, line #2 0"},
      {"NUL bytes without an end", std::string(100000, '\0'), "Error in input file, line #1 0"},
  };
  for (const Case& c : cases) {
    write_file("bad.txt", c.text);
    m->scene.triangle_count = 5;
    const int shapes = m->scene.shape_count;
    t.backend.type("k");  // the message stays until a key or a click
    EXPECT_FALSE(model::load_object_file(*m, m->scene, "bad.txt")) << c.name;
    EXPECT_EQ(status(), c.message) << c.name;
    EXPECT_TRUE(t.backend.script_done()) << c.name;
    EXPECT_EQ(triangles(), 5) << c.name;
    EXPECT_EQ(m->scene.shape_count, shapes) << c.name;
  }
}

TEST_F(ObjectFile, HexadecimalAndTheLargestCoordinatesStillLoad) {
  // 0x1p3 is 8, and 1e30 itself is still within the coordinate limit on both sides; the -2e30 of
  // the malformed cases is beyond it.
  write_file("edge.txt", "0x1p3 0 0 -1e30 1 0 1e30 0 1\r\n");
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "edge.txt"));
  EXPECT_EQ(triangles(), 1);
}

TEST_F(ObjectFile, ADirectoryIsAFileThatCannotBeOpened) {
  // On POSIX systems fopen may open a directory for reading and fail at the first read, so this
  // must be reported as an open error and not taken for an empty file.
  make_directory("d.txt");
  t.backend.key(platform::KEY_ENTER);
  EXPECT_FALSE(model::load_object_file(*m, m->scene, "d.txt"));
  EXPECT_EQ(status(), "d.txt open error");
  EXPECT_EQ(m->scene.shape_count, 0);
}

TEST_F(ObjectFile, LongLinesAreReadWhole) {
  // Twelve numbers as the export writes them for a far-off scene: longer
  // than the 127 characters the old reader held.
  std::string line;
  // Each number takes 14 characters with its blank, 168 in all. The blank left before the line end
  // must not count as a thirteenth field.
  for (int i = 0; i < 12; ++i) line += "-123456.12345 ";
  ASSERT_GT(line.size(), 127u);
  write_file("far.txt", line + "\r\n" + line + "\r\n");
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "far.txt"));
  EXPECT_EQ(triangles(), 2);
}

TEST_F(ObjectFile, AMissingFileIsReportedAfterAKey) {
  t.backend.key(platform::KEY_ENTER);
  EXPECT_FALSE(model::load_object_file(*m, m->scene, "TXT\\none.txt"));
  EXPECT_EQ(status(), "TXT\\none.txt open error");
  EXPECT_TRUE(t.backend.script_done()) << "the key was read";
  EXPECT_EQ(m->scene.shape_count, 0);
}

TEST_F(ObjectFile, TheMeshIsCentredAndItsBoxScaledByTheZoom) {
  // Every coordinate in 100..200.
  write_file("box.txt", "100 100 100 200 150 120 150 200 200\r\n120 110 200 200 200 100 100 100 150\r\n");
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "box.txt"));
  const model::Shape& s = m->scene.shapes[1];
  for (int t = 0; t < 2; ++t)
    for (float v : model::triangle_at(m->scene.store, static_cast<unsigned>(t)).v) {
      EXPECT_GE(v, -50.0f);
      EXPECT_LE(v, 50.0f);
    }
  // The centre of 100..200 is 150, so the first x of 100 is stored as 100 - 150 = -50.
  EXPECT_EQ(model::triangle_at(m->scene.store, 0).v[0], -50.0f);
  // The box holds a low and a high value for each axis. The stored triangles keep their half size
  // of 50, while in the box that half size comes out as 1.
  const std::array<float, 6> unit{-1, 1, -1, 1, -1, 1};
  EXPECT_EQ(s.bbox, unit);
  EXPECT_EQ(m->scene.active_shape, 1);
  EXPECT_EQ(s.kind, model::SHAPE_NONE);
  EXPECT_EQ(s.first_triangle, 0);
  EXPECT_EQ(s.end_triangle, 2);
}

TEST_F(ObjectFile, TheTriangleCapacityIsTestedBeforeStoring) {
  model::claim_triangle_blocks(m->scene, 1);
  // One block holds 1200 triangles. From 1199 the first of the two would still fit, yet the file
  // is refused as a whole and the count stays at 1199.
  m->scene.triangle_count = 1199;
  write_file("two.txt", mesh(2));
  t.backend.type("k");  // the message stays until a key
  EXPECT_FALSE(model::load_object_file(*m, m->scene, "two.txt"));
  EXPECT_EQ(status(), "Nombre maximun de triangle : 1200");
  EXPECT_TRUE(t.backend.script_done());
  EXPECT_EQ(triangles(), 1199);
  EXPECT_EQ(m->scene.shape_count, 0);

  // 1198 + 2 = 1200 fills the block exactly, which is allowed.
  m->scene.triangle_count = 1198;
  EXPECT_TRUE(model::load_object_file(*m, m->scene, "two.txt"));
  EXPECT_EQ(triangles(), 1200);
}

TEST_F(ObjectFile, FastDrawingStopsWhenATriangleWouldLandInTheCache) {
  // One block: the cache half starts at triangle 600.
  model::claim_triangle_blocks(m->scene, 1);
  m->scene.triangle_count = 599;
  write_file("one.txt", mesh(1));
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "one.txt"));
  EXPECT_EQ(m->scene.fastdraw_enabled, 1) << "triangle 599 is the last below the cache";
  // This triangle gets index 600, the first of the cache half. The load still succeeds and gives
  // up fast drawing instead.
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "one.txt"));
  EXPECT_EQ(m->scene.fastdraw_enabled, 0) << "the 601st triangle";
  EXPECT_EQ(status(), "Fastdraw mode disable");
}

TEST_F(ObjectFile, The194thShapeIsTheLast) {
  write_file("one.txt", mesh(1));
  m->scene.shape_count = 193;
  ASSERT_TRUE(model::load_object_file(*m, m->scene, "one.txt"));
  EXPECT_EQ(m->scene.shape_count, 194);
  EXPECT_EQ(m->scene.active_shape, 194);
  const int before = triangles();
  EXPECT_FALSE(model::load_object_file(*m, m->scene, "one.txt"));
  EXPECT_EQ(status(), "Nombre maximun d'objet : 195");
  EXPECT_EQ(triangles(), before);
  EXPECT_EQ(m->scene.shape_count, 194);
}

TEST_F(ObjectFile, NameCounterAppendsAndAdvances) {
  char name[model::SHAPE_NAME_SIZE] = "Sphe";
  model::append_name_counter(m->scene, name);
  EXPECT_STREQ(name, "Sphe0");
  m->scene.name_counter = 12345;
  // 17 letters leave room for two of the counter's five digits. The counter still advances by one,
  // whatever was cut off.
  char long_name[model::SHAPE_NAME_SIZE] = "abcdefghijklmnopq";
  model::append_name_counter(m->scene, long_name);
  EXPECT_STREQ(long_name, "abcdefghijklmnopq12") << "the name field holds 19 characters";
  EXPECT_EQ(m->scene.name_counter, 12346);
}

}  // namespace
}  // namespace tests
