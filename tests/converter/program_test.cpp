// The whole program: files, names, messages, exit statuses and the record
// loop's handling of unusual input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converter/command_line.h"
#include "test_files.h"

namespace {

using converter_test::convert_text;
using converter_test::run_in;
using converter_test::TempFolder;

// Twelve triangles, two per side, over eight distinct corners, with DOS line ends. The texture
// name "No" means that the colour at the end of the header is used.
const std::string CUBE =
    "CUBE No 0.5 0.5 0.5 12  1.0 0.0 0.0\r\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000\r\n"
    " 0.000000 0.000000 0.000000 0.000000 1.000000 1.000000 0.000000 1.000000 0.000000\r\n"
    " 1.000000 0.000000 0.000000 1.000000 1.000000 0.000000 1.000000 1.000000 1.000000\r\n"
    " 1.000000 0.000000 0.000000 1.000000 1.000000 1.000000 1.000000 0.000000 1.000000\r\n"
    " 0.000000 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 0.000000 1.000000\r\n"
    " 0.000000 0.000000 0.000000 1.000000 0.000000 1.000000 0.000000 0.000000 1.000000\r\n"
    " 0.000000 1.000000 0.000000 0.000000 1.000000 1.000000 1.000000 1.000000 1.000000\r\n"
    " 0.000000 1.000000 0.000000 1.000000 1.000000 1.000000 1.000000 1.000000 0.000000\r\n"
    " 0.000000 0.000000 0.000000 0.000000 1.000000 0.000000 1.000000 1.000000 0.000000\r\n"
    " 0.000000 0.000000 0.000000 1.000000 1.000000 0.000000 1.000000 0.000000 0.000000\r\n"
    " 0.000000 0.000000 1.000000 1.000000 0.000000 1.000000 1.000000 1.000000 1.000000\r\n"
    " 0.000000 0.000000 1.000000 1.000000 1.000000 1.000000 0.000000 1.000000 1.000000\r\n";

TEST(Program, DefaultNamesAndStartMessages) {
  TempFolder folder;
  folder.write("SCENE.ptx", CUBE);
  auto run = run_in(folder, {"SCENE", "-s60"});
  EXPECT_EQ(run.status, 0);
  // rfind with position 0 can only match at the very start, which makes it a "starts with" test.
  EXPECT_EQ(run.console.rfind("VEXA2POV V1.00\nReading input file\n\nGenerate : CUBE\n\nBuilding indexes\n", 0), 0u)
      << run.console;
  EXPECT_NE(run.console.find("\nAppend file SCENE.pov\n"), std::string::npos);
  EXPECT_NE(run.console.find("Triangles = 12, Verticies = 8, Bounding shapes = "), std::string::npos);
  EXPECT_EQ(folder.read("SCENE.pov").rfind("\r\n/* shape : CUBE (start) */\r\ncomposite\r\n{\r\n", 0), 0u);

  // With no output name given, the input name is cut at its first dot: A.B.ptx gives A.pov, not
  // A.B.pov.
  folder.write("A.B.ptx", CUBE);
  EXPECT_EQ(run_in(folder, {"A.B.ptx"}).status, 0);
  EXPECT_TRUE(folder.exists("A.pov"));
}

TEST(Program, AppendsToWhatTheModellerWrote) {
  TempFolder folder;
  folder.write("S.ptx", CUBE);
  folder.write("S.pov", "camera { }\r\n");
  ASSERT_EQ(run_in(folder, {"S.ptx", "S.pov"}).status, 0);
  std::string text = folder.read("S.pov");
  // The old text must still lead, followed directly by the blank line that opens each shape.
  EXPECT_EQ(text.rfind("camera { }\r\n\r\n/* shape : CUBE (start) */", 0), 0u);
  // 28 is the length of the expected ending: 24 characters of comment and two line ends of two
  // characters. It changes with the shape name.
  EXPECT_EQ(text.substr(text.size() - 28), "\r\n/* shape : CUBE (end) */\r\n");
}

TEST(Program, EmptyInputLeavesTheOutputAlone) {
  TempFolder folder;
  folder.write("E.ptx", "");
  folder.write("E.pov", "kept\r\n");
  auto run = run_in(folder, {"E"});
  EXPECT_EQ(run.status, 0);
  // Without a record there is no "Append file" line either, and the existing output keeps its
  // content.
  EXPECT_EQ(run.console, "VEXA2POV V1.00\nReading input file\n");
  EXPECT_EQ(folder.read("E.pov"), "kept\r\n");
}

TEST(Program, CommandLineAndFileErrors) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string console;
  };
  // Each console text is compared whole, so it also fixes how far the program gets: the first two
  // cases fail before the version line, the next two before "Reading input file".
  const Case cases[] = {
      {"usage", {}, converter::USAGE_TEXT},
      {"too many names", {"a", "b", "c"}, "Too many file names.\n"},
      {"no input", {"MISSING"}, "VEXA2POV V1.00\nError opening input file MISSING.ptx\n"},
      {"no output folder",
       {"x.ptx", "no/such/dir/x.pov"},
       "VEXA2POV V1.00\nError opening output file no/such/dir/x.pov\n"},
      // Opens on Linux, but every read fails: not an empty side file.
      {"input is a folder",
       {"FOLDER.ptx", "o.pov"},
       "VEXA2POV V1.00\nReading input file\nError reading input file FOLDER.ptx\n"},
  };
  // The folder carries the name of an input file, so that the name resolves and the failure comes
  // from reading.
  std::filesystem::create_directory(folder.path() / "FOLDER.ptx");
  for (const Case& c : cases) {
    auto run = run_in(folder, c.arguments);
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.console, c.console) << c.name;
  }
}

TEST(Program, FullDiskIsReportedNotHidden) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TempFolder folder;
  folder.write("S.ptx", CUBE);
  // Opening /dev/full succeeds and writing to it fails with "no space left", so the message must
  // be the one for writing, not for opening.
  std::filesystem::create_symlink("/dev/full", folder.path() / "full.pov");
  auto run = run_in(folder, {"S.ptx", "full.pov"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.console.find("Error writing output file full.pov\n"), std::string::npos) << run.console;
}

TEST(Program, MalformedTriangleLinesStopWithTheLineNumber) {
  // Line numbers count triangle lines over the whole input, headers not.
  const std::string first = "T No 1 1 1 1  1 1 1\n 0 0 0 1 0 0 0 1 0\n";
  struct Case {
    const char* name;
    std::string line;
  };
  // Only nine numbers, or twelve and more, make a triangle line. 1e39 is beyond the range of a
  // float and reads as infinity, so it is refused just as nan is.
  const Case cases[] = {
      {"ten numbers", " 0 0 0 1 0 0 0 1 0 1"}, {"eleven numbers", " 0 0 0 1 0 0 0 1 0 1 1"},
      {"eight numbers", " 0 0 0 1 0 0 0 1"},   {"empty line", ""},
      {"text", " zero 0 0 1 0 0 0 1 0"},       {"not a number", " 0 0 0 1 0 0 0 1 nan"},
      {"infinite", " 0 0 0 1 0 0 0 1 1e39"},
  };
  for (const Case& c : cases) {
    auto run = convert_text(first + "U No 1 1 1 2  1 1 1\n 0 0 0 1 0 0 0 0 1\n" + c.line + "\n");
    EXPECT_EQ(run.status, 1) << c.name;
    // 30 is the length of the expected message with both line ends, and the message must be the
    // last thing written.
    EXPECT_EQ(run.console.substr(run.console.size() - 30), "\nError in input file, line #3\n") << c.name;
    // The record before the error stays written; the broken one is not.
    EXPECT_NE(run.pov.find("(end) */"), std::string::npos) << c.name;
    EXPECT_EQ(run.pov.find("/* shape : U"), std::string::npos) << c.name;
  }
}

TEST(Program, TwelveNumbersGiveAColourGroupEach) {
  // Numbers ten to twelve are red, green and blue. The last line carries a thirteenth number,
  // which is ignored and is no error.
  auto run = convert_text(
      "C No 1 1 1 3  1 1 1\n"
      " 0 0 0 1 0 0 0 1 0 1 0 0\n"
      " 5 0 0 6 0 0 5 1 0 0 1 0\n"
      " 9 0 0 9 1 0 9 0 1 0 0 1 13\n");
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.console.find("Bounding shapes = 3\n"), std::string::npos) << run.console;
  // Newest group first: the blue triangle leads.
  EXPECT_LT(run.pov.find("<9.000 0.000 0.000>"), run.pov.find("<5.000 0.000 0.000>"));
  EXPECT_LT(run.pov.find("<5.000 0.000 0.000>"), run.pov.find("<0.000 0.000 0.000>"));
}

TEST(Program, DollarNameIsFlatAndTheNextRecordSmoothedAgain) {
  // Two triangles in one plane that share a diagonal. Both records use the same ones, so only the
  // leading $ of the name can make the output differ.
  const std::string quad = " 0 0 0 1 0 0 1 1 0\n 0 0 0 1 1 0 0 1 0\n";
  auto run = convert_text("$TABLE No 1 1 1 2  1 1 1\n" + quad + "CHAIR No 1 1 1 2  1 1 1\n" + quad, 60.0f);
  ASSERT_EQ(run.status, 0);
  size_t chair = run.pov.find("/* shape : CHAIR");
  ASSERT_NE(chair, std::string::npos);
  // The tab in front matters: "triangle { " alone would also be found inside "smooth_triangle { ".
  EXPECT_NE(run.pov.find("\ttriangle { "), std::string::npos);
  EXPECT_LT(run.pov.find("\ttriangle { "), chair);
  // The first smooth triangle of the whole output must be the first one after CHAIR starts. The +
  // 1 steps over the tab in the second pattern.
  EXPECT_EQ(run.pov.find("smooth_triangle"), run.pov.find("\tsmooth_triangle { ", chair) + 1);
}

TEST(Program, ShortRecordEndsAtTheEndOfInput) {
  // Announces a million lines, holds two: processed with the two, status 0.
  auto run = convert_text("BIG No 1 1 1 1000000  1 1 1\n 0 0 0 1 0 0 0 1 0\n 0 0 0 0 1 0 0 0 1\n");
  EXPECT_EQ(run.status, 0);
  // The two triangles share the corners (0, 0, 0) and (0, 1, 0), so six corners give four
  // vertices.
  EXPECT_NE(run.console.find("Triangles = 2, Verticies = 4"), std::string::npos) << run.console;
}

TEST(Program, HeaderThatDoesNotParseKeepsThePreviousFields) {
  // "NEXT" gives only a name: texture, scale and count stay those of KEEP.
  // The blank line at the end is a header too: it reads nothing, so a third
  // record named NEXT with the same count begins, and ends at once.
  auto run = convert_text("KEEP Wood 2 2 2 1  1 1 1\n 0 0 0 1 0 0 0 1 0\nNEXT\n 0 0 0 1 0 0 0 0 1\n\n");
  ASSERT_EQ(run.status, 0);
  size_t second = run.console.find("\nGenerate : NEXT\n");
  // If the second record is not found, npos + 1 wraps to 0 and this search fails too, so the one
  // assertion below covers both.
  size_t third = run.console.find("\nGenerate : NEXT\n", second + 1);
  ASSERT_NE(third, std::string::npos) << run.console;
  // The search starts at NEXT because KEEP reports the same two numbers earlier on.
  EXPECT_NE(run.console.find("Triangles = 1, Verticies = 3", second), std::string::npos);
  EXPECT_NE(run.console.find("Triangles = 0, Verticies = 0", third), std::string::npos);
  EXPECT_NE(run.pov.find("/* shape : NEXT (start) */"), std::string::npos);
  // KEEP writes the same texture line, so the search has to begin at the start comment of NEXT.
  EXPECT_NE(run.pov.find("texture { Wood scale < 2.000000 2.000000 2.000000 >}", run.pov.find("NEXT (start)")),
            std::string::npos);
}

TEST(Program, LongLinesAreReadWhole) {
  // Large coordinates make a valid triangle line longer than 128 characters.
  std::string line =
      " -1234567.000000 -1234567.000000 -1234567.000000 1234567.000000 -1234567.000000 "
      "-1234567.000000 -1234567.000000 1234567.000000 -1234567.000000";
  ASSERT_GT(line.size(), 128u);
  auto run = convert_text("LONG No 1 1 1 1  1 1 1\r\n" + line + "\r\n");
  ASSERT_EQ(run.status, 0) << run.console;
  // 1234567 is a whole number below 2^24, so a float holds it exactly and the digits can be
  // compared as text.
  EXPECT_NE(run.pov.find("<1234567.000 -1234567.000 -1234567.000>"), std::string::npos);
}

TEST(Program, HeaderWithNumbersPovCannotReadIsAnError) {
  auto run = convert_text("BAD No 1 1 1 1  nan 1 1\n 0 0 0 1 0 0 0 1 0\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.console.find("Error in input file, header of shape BAD\n"), std::string::npos);
  // The header is checked before anything of its record is written, so the output stays empty.
  EXPECT_TRUE(run.pov.empty());
  // The colour is not written with a texture name, so it may be anything.
  EXPECT_EQ(convert_text("OK Wood 1 1 1 1  nan 1 1\n 0 0 0 1 0 0 0 1 0\n").status, 0);
}

TEST(Program, DotEveryHundredTriangleLines) {
  std::string text = "D No 1 1 1 150  1 1 1\n";
  for (int i = 0; i < 150; ++i) text += " 0 0 " + std::to_string(i) + " 1 0 0 0 1 0\n";
  text += "E No 1 1 1 50  1 1 1\n";
  for (int i = 0; i < 50; ++i) text += " 0 0 " + std::to_string(i) + " 1 0 0 0 1 0\n";
  auto run = convert_text(text);
  ASSERT_EQ(run.status, 0);
  // The count runs over the whole input: one dot in D, one in E.
  EXPECT_NE(run.console.find("\nGenerate : D\n.\nBuilding"), std::string::npos) << run.console;
  EXPECT_NE(run.console.find("\nGenerate : E\n.\nBuilding"), std::string::npos);
}

TEST(Program, CountsGoBeyondSixteenBits) {
  // A strip of 70 000 triangles over 70 002 vertices: with 16-bit counters
  // the vertex numbers would wrap and later triangles take early corners.
  const int quads = 35000;
  std::string text = "STRIP No 1 1 1 " + std::to_string(2 * quads) + "  1 1 1\n";
  // Each step adds one square, cut along the diagonal from (i + 1, 0) to (i, 1). Neighbouring
  // squares share an edge, so 35000 squares need 35001 * 2 = 70002 vertices.
  for (int i = 0; i < quads; ++i) {
    std::string x = std::to_string(i), next = std::to_string(i + 1);
    text += " " + x + " 0 0 " + next + " 0 0 " + x + " 1 0\n";
    text += " " + next + " 0 0 " + next + " 1 0 " + x + " 1 0\n";
  }
  auto run = convert_text(text);
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.console.find("Triangles = 70000, Verticies = 70002, "), std::string::npos) << run.console;
  // This is the last triangle of the strip, with i = 34999; its corners have the highest vertex
  // numbers, where a wrapped counter would show.
  EXPECT_NE(run.pov.find("\ttriangle { <35000.000 0.000 0.000> <35000.000 1.000 0.000> <34999.000 1.000 0.000>  }"),
            std::string::npos);
  size_t lines = 0;
  // Starting one past the last match moves the search on; starting at the match itself would find
  // it for ever.
  for (size_t at = run.pov.find("\ttriangle { "); at != std::string::npos; at = run.pov.find("\ttriangle { ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 70000u);
}

}  // namespace
