// POV-Ray's output as the preview reads it: the progress it shows, the first
// error line, the last line, whatever the pieces it comes in.
#include "render/povray_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  const char* what;
  std::vector<std::string> pieces;
  std::string progress, first_error, last_line;
};

// A line counts once its newline or carriage return has come, and a piece may end in the middle of
// one: "of 64" and "000 pixels" join to 64000. The first error stays when the fatal one follows,
// loses its "File 'preview.pov' " prefix, and does not take in the indented line after it. Lines
// of spaces alone leave the last line as it was.
const Case CASES[] = {
    {"nothing yet", {}, "", "", ""},
    {"a line not ended is not read yet", {"==== [Parsing...] ====="}, "", "", ""},
    {"the step between the brackets",
     {"Persistence of Vision\n", "==== [Parsing...] ====\n"},
     "Parsing...",
     "",
     "==== [Parsing...] ===="},
    {"counts end in a carriage return, split anywhere",
     {"==== [Rendering...] ====\nRendered 1024 of 64", "000 pixels (1%)\rRendered 2048 of 64000 pixels (3%)\r"},
     "Rendered 2048 of 64000 pixels (3%)",
     "",
     "Rendered 2048 of 64000 pixels (3%)"},
    {"the first error, without the preview file's name",
     {"File 'preview.pov' line 2: Parse Error: No matching } in 'pigment', undeclared\n identifier 'Red'\n",
      "Fatal error in parser: Cannot parse input.\nRender failed\n"},
     "",
     "line 2: Parse Error: No matching } in 'pigment', undeclared",
     "Render failed"},
    {"warnings are no errors",
     {"File 'preview.pov' line 5: Parse Warning: Found 'color'\n"},
     "",
     "",
     "File 'preview.pov' line 5: Parse Warning: Found 'color'"},
    {"blank lines are no last line",
     {"Fatal error in renderer: Frontend halted render.\r\n   \n\n"},
     "",
     "Fatal error in renderer: Frontend halted render.",
     "Fatal error in renderer: Frontend halted render."},
};

TEST(PovrayOutput, ProgressErrorsAndLastLine) {
  for (const Case& c : CASES) {
    // A new reader for each case, since the first error and the progress persist from line to
    // line.
    render::PovrayOutput output;
    for (const std::string& piece : c.pieces) output.take(piece);
    EXPECT_EQ(output.progress(), c.progress) << c.what;
    EXPECT_EQ(output.first_error(), c.first_error) << c.what;
    EXPECT_EQ(output.last_line(), c.last_line) << c.what;
  }
}

TEST(PovrayOutput, ALineWithoutEndIsKeptShort) {
  render::PovrayOutput output;
  // One million characters come without a line end, and 256 of them are kept. The later " error"
  // falls beyond that limit, so it is not found, but its newline still ends the line and makes it
  // the last one.
  for (int i = 0; i < 10000; ++i) output.take(std::string(100, 'x'));
  output.take(" error\n");
  EXPECT_EQ(output.last_line(), std::string(256, 'x'));
  EXPECT_EQ(output.first_error(), "");
}

}  // namespace
