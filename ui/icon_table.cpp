// Reading the icon table "VEXA.$$$", hit-testing and drawing its records.
//
// Faithful: each line is converted with "%i %i %i %i %i %i %u %s"; the fields
// a malformed line does not yield keep the previous line's values; "0" is a
// one-blank label; numbers wrap to 16 bits as the program's ints did; the
// button look (highlight, inverted fill, label colour, three-pixel shadow) is
// drawn pixel for pixel. Guarded: a line longer than 127 characters, a
// label longer than 9 and a number beyond 32 bits are reported as line errors
// (also on the console) instead of shifting the following records,
// overrunning the label field or passing as the largest number; a table
// without Quit, the view windows or the strip's records ends start-up like a
// missing one, since no way out of such a screen is left.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/dosfs.h"
#include "platform/field_scanner.h"
#include "platform/format.h"
#include "platform/line_reader.h"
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

// Also on the console, where the lines missing at the end of a short file
// are named once: the screen draws the title and labels over row 1, and the
// console keeps the message after a start-up that cannot go on.
void report_line_error(Screen& m, int line_number, bool on_console) {
  m.vga.set_text_position(1, 1);
  m.vga.out_textf("VEXA.$$$ error in line %i", line_number);
  if (on_console) m.machine.backend().console(platform::format("VEXA.$$$ error in line %i\n", line_number));
}

bool on_screen(const IconButton& b) {
  return b.x1 >= 0 && b.y1 >= 0 && b.x1 <= b.x2 && b.y1 <= b.y2 && b.x2 <= 639 && b.y2 <= 479;
}

bool active_record_with(const IconTable& icons, int code) {
  for (const IconButton& b : icons.records)
    if (b.state != BUTTON_INACTIVE && b.code == code && on_screen(b)) return true;
  return false;
}

// Without a Quit button, the view windows and the strip's records the screen
// has no way out: the "-" key, too, answers only over an active button.
bool usable(const IconTable& icons) {
  if (!active_record_with(icons, CODE_QUIT)) return false;
  for (int slot = SLOT_SINGLE_WINDOW; slot <= SLOT_ZY_WINDOW; ++slot) {
    const IconButton& window = icons.records[static_cast<std::size_t>(slot)];
    if (window.code != slot || !on_screen(window)) return false;
  }
  if (icons.records[SLOT_SINGLE_WINDOW].state == BUTTON_INACTIVE) return false;
  for (int code = CODE_FIRST_STRIP; code <= CODE_LAST_STRIP; ++code)
    if (!active_record_with(icons, code)) return false;
  return true;
}

}  // namespace

void read_icon_table(Screen& m, std::FILE* file) {
  LineFields fields;
  platform::LineReader lines(file, ICON_LINE_SIZE - 1);
  std::string line, next;
  bool end_reported = false;
  for (int slot = 0; slot < ICON_TABLE_SIZE; ++slot) {
    const platform::LineReader::Result got = lines.next(next);
    // Deliberate: past the end of a short file the last line is converted
    // again, so the remaining records repeat it, as the program left them.
    // Mended: the missing line is reported instead of passing in silence.
    const bool got_line = got == platform::LineReader::LINE || got == platform::LineReader::TOO_LONG;
    if (got_line) line = next;
    platform::FieldScanner scan(line);
    int converted = 0;
    for (long* number : {&fields.x1, &fields.y1, &fields.x2, &fields.y2, &fields.colour, &fields.code}) {
      if (!scan.next_int(*number)) break;
      ++converted;
    }
    if (converted == 6 && scan.next_unsigned(fields.state)) ++converted;
    std::string_view word;
    if (converted == 7 && scan.next_word(word)) {
      const std::size_t n = std::min(word.size(), sizeof fields.label - 1);
      std::memcpy(fields.label, word.data(), n);
      fields.label[n] = '\0';
      ++converted;
    }
    const bool label_too_long = std::strlen(fields.label) > BUTTON_LABEL_SIZE - 1;
    if (converted != 8 || !got_line || got == platform::LineReader::TOO_LONG || label_too_long) {
      report_line_error(m, slot, got_line || !end_reported);
      end_reported = end_reported || !got_line;
    }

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
  if (!usable(m.icons)) {
    m.vga.set_mode(platform::VideoMode::Text);
    m.vga.out_text("\nFile VEXA.$$$ damaged : VEXA is down");
    return false;
  }
  return true;
}

void place_button(IconButton& button, int x1, int y1, int x2, int y2, int colour, int code, uint16_t state,
                  const char* label) {
  button.x1 = static_cast<int16_t>(x1);
  button.y1 = static_cast<int16_t>(y1);
  button.x2 = static_cast<int16_t>(x2);
  button.y2 = static_cast<int16_t>(y2);
  button.colour = static_cast<int16_t>(colour);
  if (code >= 0) button.code = static_cast<int16_t>(code);
  button.state = state;
  if (label != nullptr) std::snprintf(button.label, sizeof button.label, "%s", label);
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
