// Reading the icon table "VEXA.$$$", hit-testing and drawing its records.
//
// Faithful: each line is converted with "%i %i %i %i %i %i %u %s"; the fields
// a malformed line does not yield keep the previous line's values; "0" is a
// one-blank label; numbers wrap to 16 bits as the program's ints did; the
// button look (highlight, inverted fill, label colour, three-pixel shadow) is
// drawn pixel for pixel. Guarded: a line longer than 127 characters and a
// label longer than 9 are reported as line errors instead of shifting the
// following records or overrunning the label field.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/dosfs.h"
#include "ui/buttons.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"

namespace ui {

namespace {

// The values the conversion left behind, carried from line to line.
struct LineFields {
  long x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0, code = 0;
  unsigned long state = 0;
  char label[ICON_LINE_SIZE] = {};
};

// Reads one line as fgets(127) did. False at the end of the file (the
// buffer then keeps the last line). `too_long` tells that the line went on
// past 127 characters; its rest has been skipped.
bool read_line(std::FILE* file, char (&line)[ICON_LINE_SIZE], bool& too_long) {
  too_long = false;
  char next[ICON_LINE_SIZE];
  if (std::fgets(next, sizeof next, file) == nullptr) return false;
  std::memcpy(line, next, sizeof line);
  if (std::strchr(line, '\n') != nullptr) return true;
  int c = std::fgetc(file);
  // A line of exactly 127 characters was read whole; only its end is left.
  if (c == EOF || c == '\n') return true;
  too_long = true;
  while (c != '\n' && c != EOF) c = std::fgetc(file);
  return true;
}

void report_line_error(Screen& m, int line_number) {
  m.vga.set_text_position(1, 1);
  m.vga.out_textf("VEXA.$$$ error in line %i", line_number);
}

}  // namespace

void read_icon_table(Screen& m, std::FILE* file) {
  LineFields fields;
  char line[ICON_LINE_SIZE] = {};
  for (int slot = 0; slot < ICON_TABLE_SIZE; ++slot) {
    bool too_long = false;
    // Deliberate: past the end of a short file the last line is converted
    // again, so the remaining records repeat it, as the program left them.
    // Mended: the missing line is reported instead of passing in silence.
    const bool got_line = read_line(file, line, too_long);
    const int converted = std::sscanf(line, "%li %li %li %li %li %li %lu %127s\n", &fields.x1, &fields.y1, &fields.x2,
                                      &fields.y2, &fields.colour, &fields.code, &fields.state, fields.label);
    const bool label_too_long = std::strlen(fields.label) > BUTTON_LABEL_SIZE - 1;
    if (converted != 8 || !got_line || too_long || label_too_long) report_line_error(m, slot);

    IconButton& button = m.icons.records[static_cast<std::size_t>(slot)];
    button.x1 = static_cast<int16_t>(fields.x1);
    button.y1 = static_cast<int16_t>(fields.y1);
    button.x2 = static_cast<int16_t>(fields.x2);
    button.y2 = static_cast<int16_t>(fields.y2);
    button.colour = static_cast<int16_t>(fields.colour);
    button.code = static_cast<int16_t>(fields.code);
    button.state = static_cast<uint16_t>(fields.state);
    const char* label = std::strcmp(fields.label, "0") == 0 ? " " : fields.label;
    std::size_t n = std::strlen(label);
    if (n > BUTTON_LABEL_SIZE - 1) n = BUTTON_LABEL_SIZE - 1;
    std::memcpy(button.label, label, n);
    button.label[n] = '\0';
  }
}

bool load_icon_table(Screen& m) {
  platform::File file = platform::open_file(ICON_TABLE_FILE, "rt");
  if (!file) {
    m.vga.set_mode(platform::VideoMode::Text);
    m.vga.out_text("\nFile VEXA.$$$ no found : VEXA is down");
    return false;
  }
  read_icon_table(m, file.get());
  return true;
}

int16_t hit_button(const IconButton& button, int x, int y) {
  if (x >= button.x1 && x <= button.x2 && y >= button.y1 && y <= button.y2) return button.code;
  return -1;
}

int16_t draw_button(Screen& m, const IconButton& b, int mode) {
  if (b.colour == INVISIBLE_COLOUR) return 1;
  PointerHidden hidden(m.mouse);
  platform::Vga& vga = m.vga;
  const int x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;

  vga.set_colour((mode & 1) != 0 ? 15 : 8);
  if (!vga.rectangle(platform::Fill::Border, x1, y1, x2, y2)) {
    vga.set_text_position(28, 15);
    vga.out_text("Prob to draw button");
  }
  vga.rectangle(platform::Fill::Border, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  vga.rectangle(platform::Fill::Border, x1 + 2, y1 + 2, x2 - 2, y2 - 2);

  vga.set_colour(mode == BUTTON_PRESSED ? (b.colour ^ 15) : b.colour);
  vga.rectangle(platform::Fill::Interior, x1 + 2, y1 + 2, x2 - 2, y2 - 2);

  if (b.state != BUTTON_AREA) {
    vga.move_to(x1 + 3, y1 + 2);
    // Deliberate: the record's own colour picks the label colour, even in the
    // pressed look where the fill is inverted.
    vga.set_colour(b.colour > 8 ? 0 : 15);
    vga.out_gtext(
        std::string_view(b.label, static_cast<std::size_t>(std::find(b.label, std::end(b.label), '\0') - b.label)));
  }

  vga.set_colour(b.colour == 8 ? 0 : 8);
  const auto line = [&vga](int ax, int ay, int bx, int by) {
    vga.move_to(ax, ay);
    vga.line_to(bx, by);
  };
  line(x1 + 1, y2 - 1, x2, y2 - 1);
  line(x1, y2, x2, y2);
  line(x2 - 1, y1 + 1, x2 - 1, y2);
  line(x2, y1, x2, y2);
  line(x1 + 2, y2 - 2, x2, y2 - 2);
  line(x1, y2, x2, y2);
  line(x2 - 2, y1 + 2, x2 - 2, y2);
  line(x2, y1, x2, y2);

  vga.set_colour(0);
  vga.rectangle(platform::Fill::Border, x1, y1, x2, y2);
  vga.set_colour(8);
  return 0;
}

}  // namespace ui
