// Help mode output: the common table first, then the page's own table; the
// tables never share a code, so at most one text appears.
#include "ui/help_texts.h"

#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {
namespace {

void show_help(Screen& m, int code, int colour, const char* common, const char* page) {
  if (code == 1) return;
  clear_status_line(m);
  m.vga.set_text_colour(colour);
  if (common) m.vga.out_text(common);
  if (page) m.vga.out_text(page);
}

}  // namespace

void show_help_main(Screen& m, int code) {
  show_help(m, code, HELP_MAIN_COLOUR, common_help_text(code), main_page_help_text(code));
}

void show_help_animation(Screen& m, int code) {
  show_help(m, code, HELP_ANIMATION_COLOUR, common_help_text(code), animation_page_help_text(code));
}

// The camera page has no common texts: its caller asks only for the strip.
void show_help_camera(Screen& m, int code) {
  show_help(m, code, HELP_CAMERA_COLOUR, nullptr, camera_page_help_text(code));
}

}  // namespace ui
