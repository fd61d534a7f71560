// Help mode output: the common table first, then the page's own table; the
// tables never share a code, so at most one text appears.
#include "shell/help_texts.h"

#include "shell/modeller.h"
#include "shell/status_line.h"

namespace shell {
namespace {

void show_help(Modeller& m, int code, int colour, const char* common, const char* page) {
  if (code == 1) return;
  clear_status_line(m);
  m.vga.set_text_colour(colour);
  if (common) m.vga.out_text(common);
  if (page) m.vga.out_text(page);
}

}  // namespace

void show_help_main(Modeller& m, int code) {
  show_help(m, code, HELP_MAIN_COLOUR, common_help_text(code), main_page_help_text(code));
}

void show_help_animation(Modeller& m, int code) {
  show_help(m, code, HELP_ANIMATION_COLOUR, common_help_text(code), animation_page_help_text(code));
}

// The camera page has no common texts: its caller asks only for the strip.
void show_help_camera(Modeller& m, int code) {
  show_help(m, code, HELP_CAMERA_COLOUR, nullptr, camera_page_help_text(code));
}

}  // namespace shell
