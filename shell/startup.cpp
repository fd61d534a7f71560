// Start-up in the program's order: the buffers, the font, the directories,
// the scene's start values, the start frame with the capacity lines, the
// icon table, the title panel, the degree tables, the mouse, the main screen.
//
// Faithful: every message, text position and pause; a missing icon table or
// mouse ends the program (text mode, the message on the console, status 1);
// fewer triangle blocks are accepted silently. Guarded: a failed allocation
// of the picture buffer or of the profile's dot buffers stops the program
// with its message, since nothing can run on without them.
#include <new>

#include "model/groups.h"
#include "model/scene.h"
#include "model/transform.h"
#include "profiles/profile_state.h"
#include "shell/modeller.h"
#include "shell/paths_io.h"
#include "shell/program.h"
#include "ui/buttons.h"
#include "ui/status_line.h"
#include "views/main_screen.h"

namespace shell {

namespace {

void fatal(Modeller& m, const char* message) {
  m.vga.set_mode(platform::VideoMode::Text);
  m.vga.out_text(message);
}

// The outline of the screen inset by `inset` pixels.
void frame(platform::Vga& vga, int inset, int colour) {
  vga.set_colour(colour);
  vga.rectangle(platform::Fill::Border, inset, inset, 639 - inset, 479 - inset);
}

void draw_start_frame(Modeller& m) {
  platform::Vga& vga = m.vga;
  vga.set_colour(8);
  vga.rectangle(platform::Fill::Interior, 0, 0, 639, 479);
  frame(vga, 0, 7);
  frame(vga, 1, 14);
  frame(vga, 2, 14);
  frame(vga, 3, 14);
  frame(vga, 4, 7);
  const unsigned triangles = m.scene.triangle_capacity();
  vga.set_text_position(26, 26);
  vga.out_textf("Triangles  : %u", triangles);
  vga.set_text_position(27, 26);
  vga.out_textf("Shapes     : %u", unsigned{model::SHAPE_TABLE_SIZE});
  vga.set_text_position(28, 26);
  vga.out_textf("Groupes    : %u", unsigned{model::MAX_GROUPS});
}

void draw_title_panel(Modeller& m) {
  ui::IconButton& panel = m.icons[ui::SLOT_DIALOG_PANEL];
  panel.colour = 9;
  ui::draw_button(m, panel, ui::BUTTON_RAISED);
  m.mouse.hide();
  m.vga.set_colour(14);
  m.vga.move_to(panel.x1 + 22, panel.y1 + 10);
  m.vga.out_gtext("                  VEXA V1.00");
  m.mouse.show();
}

}  // namespace

bool start_up(Modeller& m) {
  platform::Vga& vga = m.vga;
  vga.set_mode(platform::VideoMode::Colour256);
  try {
    m.pictures.picture_buffer.assign(vga.image_size(0, 0, 320, 100), 0);
  } catch (const std::bad_alloc&) {
    fatal(m, "\nMemory allocation error for SUB (affiche img)");
    return false;
  }
  vga.set_mode(platform::VideoMode::Colour16);

  // Deliberate: a missing or unreadable font is not reported; labels then
  // draw nothing, as they did.
  vga.register_fonts("vexa.fon");
  vga.set_font("t'helv'h10w12b");

  read_config(m, m.paths);
  model::give_start_values(m.scene);
  model::reset_groups(m.scene);
  for (ui::IconButton& button : m.icons.records) button.state = ui::BUTTON_INACTIVE;
  if (!profiles::claim_dot_buffers(m.profiles)) {
    fatal(m, "\nMemory allocation error");
    return false;
  }
  model::claim_triangle_blocks(m.scene, model::MAX_TRIANGLE_BLOCKS);

  draw_start_frame(m);
  ui::delay_ms(m, 1200);

  if (!ui::load_icon_table(m)) return false;
  draw_title_panel(m);
  model::trig_tables();

  if (m.mouse.reset() == -1) {
    fatal(m, "\nMouse driver no found");
    return false;
  }
  m.mouse.show();
  m.mouse.move_to(320, 160);
  views::build_main_screen(m);
  return true;
}

}  // namespace shell
