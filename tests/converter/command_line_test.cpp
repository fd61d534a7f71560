// Command-line reading: names, default extensions and options.
#include "converter/command_line.h"

#include <gtest/gtest.h>

namespace {

using converter::CommandLine;

// One argument list and what parsing it must yield. The angle and box are compared for every row,
// the two names only when the result is Run.
struct ArgumentCase {
  const char* name;
  std::vector<std::string> arguments;
  CommandLine result;
  std::string input, output;
  float angle;
  bool box;
};

// The cut falls at the first dot after the last slash: "/tmp/x/A.B.ptx" is read as it stands but
// writes "/tmp/x/A.pov", and the dots of "../dir/SCENE" don't count. The row with "-s60" alone
// expects 60 although the result is Usage, so options must be stored even when no name follows.
const ArgumentCase CASES[] = {
    {"plain name gets both extensions", {"SCENE"}, CommandLine::Run, "SCENE.ptx", "SCENE.pov", 0.0f, false},
    {"everything from the first dot is replaced", {"A.B.ptx"}, CommandLine::Run, "A.B.ptx", "A.pov", 0.0f, false},
    {"output without dot gets .pov", {"in.ptx", "out"}, CommandLine::Run, "in.ptx", "out.pov", 0.0f, false},
    {"output with dot is kept", {"in", "out.inc"}, CommandLine::Run, "in.ptx", "out.inc", 0.0f, false},
    {"smoothing with dash", {"m", "-s60.0"}, CommandLine::Run, "m.ptx", "m.pov", 60.0f, false},
    {"smoothing with slash and box", {"/s45", "m", "/b"}, CommandLine::Run, "m.ptx", "m.pov", 45.0f, true},
    {"-a and -d change nothing", {"m", "-a", "-d", "-b"}, CommandLine::Run, "m.ptx", "m.pov", 0.0f, true},
    {"other letters are ignored", {"m", "-x", "-S30", "-B"}, CommandLine::Run, "m.ptx", "m.pov", 0.0f, false},
    {"-s without number keeps the angle", {"m", "-s30", "-s"}, CommandLine::Run, "m.ptx", "m.pov", 30.0f, false},
    {"a dot in a folder is no extension",
     {"../dir/SCENE"},
     CommandLine::Run,
     "../dir/SCENE.ptx",
     "../dir/SCENE.pov",
     0.0f,
     false},
    {"absolute paths are names", {"/tmp/x/A.B.ptx"}, CommandLine::Run, "/tmp/x/A.B.ptx", "/tmp/x/A.pov", 0.0f, false},
    {"no argument", {}, CommandLine::Usage, "", "", 0.0f, false},
    {"options but no name", {"-s60"}, CommandLine::Usage, "", "", 60.0f, false},
    {"third name", {"a", "b", "c"}, CommandLine::TooManyNames, "a", "b", 0.0f, false},
};

TEST(CommandLine, NamesAndOptions) {
  for (const ArgumentCase& c : CASES) {
    // Fresh for each row, as the expected 0 and false are the defaults; a shared object would
    // carry 45 and true from the slash row into the next.
    converter::Options options;
    EXPECT_EQ(converter::parse_command_line(c.arguments, options), c.result) << c.name;
    if (c.result == CommandLine::Run) {
      EXPECT_EQ(options.input_name, c.input) << c.name;
      EXPECT_EQ(options.output_name, c.output) << c.name;
    }
    // Exact comparison works because 0, 30, 45 and 60 have exact float values.
    EXPECT_EQ(options.smoothing_angle, c.angle) << c.name;
    EXPECT_EQ(options.box_bounding, c.box) << c.name;
  }
}

}  // namespace
