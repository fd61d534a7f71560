// The render preview in the main loop: its button, and F5 as the program's
// keys work, answered by the next click on any active button. Without
// POV-Ray in PATH the preview ends with its message, which shows that it ran.
#include <stdlib.h>

#include <string>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "ui/command_codes.h"
#include "ui/help_texts.h"

namespace tests {
namespace {

class RenderRowTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    const char* path = std::getenv("PATH");
    path_ = path != nullptr ? path : "";
    // The working folder holds no povray.
    ::setenv("PATH", folder.c_str(), 1);
    set_button(ui::CODE_RENDER_PREVIEW, 4, 400, 60, 414, 7, ui::BUTTON_ACTIVE);
    add(model::SHAPE_SPHERE, "Sphe1", {1, 1, 1}, {0, 0, 0});
    add_viewpoint();
    set_list(0, {1, 2, 3, 4});
  }
  void TearDown() override { ::setenv("PATH", path_.c_str(), 1); }

 private:
  std::string path_;
};

TEST_F(RenderRowTest, TheButtonStartsThePreview) {
  click(ui::CODE_RENDER_PREVIEW);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(status(), "Cannot start povray : No such file or directory");
}

TEST_F(RenderRowTest, F5StartsItAtTheNextClickOnAnyButton) {
  script().key(platform::KEY_F1 + (4 << 8));  // F5
  click(ui::CODE_REDRAW);
  ASSERT_TRUE(run_loop());
  EXPECT_EQ(status(), "Cannot start povray : No such file or directory");
}

// Help mode explains it as the other buttons outside the strip, on both
// pages of the strip.
TEST_F(RenderRowTest, HelpModeExplainsTheButton) {
  m->help_mode = true;
  for (const bool animation_page : {false, true}) {
    m->animation_page = animation_page;
    shell::dispatch(*m, loop, ui::CODE_RENDER_PREVIEW, ui::CODE_RENDER_PREVIEW);
    EXPECT_EQ(status(), "See the scene rendered by POV-Ray in 320x200 {Key F5}");
    EXPECT_EQ(m->vga.text_colour(), ui::HELP_MAIN_COLOUR);
  }
}

}  // namespace
}  // namespace tests
