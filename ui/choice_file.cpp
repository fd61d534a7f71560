// Reading the colour and texture lists. The entry layout is the program's
// own: the word in bytes 0..21, the three numbers as floats at bytes 22, 26
// and 30.
//
// Guarded: the lists were read with one "%s %f %f %f" conversion after the
// other, which never gets past a field that is not a number and would write
// a long word past the entry. Here each line is read on its own: its word
// (at most 19 characters kept) and the numbers it has, 0 for those it lacks;
// a blank line gives no entry, and the list stops at its 300 entries. A line
// longer than 64 KB or with a number that is not finite ("nan", "inf",
// "1e39") gives no entry either, and the first such line is named on the
// status line for a second, so nothing POV-Ray cannot read reaches a shape.
#include "ui/choice_file.h"

#include <string>
#include <string_view>

#include "platform/dosfs.h"
#include "platform/field_scanner.h"
#include "platform/line_reader.h"
#include "ui/choice_list.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {
namespace {

constexpr int WORD_ROOM = 20;  // 19 characters and the NUL
constexpr int VALUE_OFFSETS[3] = {22, 26, 30};
constexpr int BAD_LINE_MS = 1000;  // the full-screen picker clears the screen right after

}  // namespace

int read_choice_lines(ChoiceList& list, std::FILE* file, int* bad_line) {
  int count = 0;
  platform::LineReader lines(file);
  std::string line;
  for (platform::LineReader::Result got;
       count < CHOICE_LIST_CAPACITY && (got = lines.next(line)) != platform::LineReader::END;) {
    if (got == platform::LineReader::READ_ERROR) {
      if (bad_line != nullptr && *bad_line == 0) *bad_line = lines.line_number() + 1;
      break;
    }
    platform::FieldScanner fields(line);
    std::string_view word;
    float values[3] = {0, 0, 0};
    if (!fields.next_word(word)) continue;
    for (float& value : values)
      if (!fields.next_float(value)) break;
    if (got == platform::LineReader::TOO_LONG || fields.refused()) {
      if (bad_line != nullptr && *bad_line == 0) *bad_line = lines.line_number();
      continue;
    }
    list.set_text(count, std::string(word).c_str(), WORD_ROOM);
    for (int i = 0; i < 3; ++i) list.set_value(count, VALUE_OFFSETS[i], values[i]);
    ++count;
  }
  return count;
}

int read_choice_file(Screen& m, const char* name) {
  platform::File file = platform::open_file(name, "rt");
  if (!file) {
    m.vga.set_text_position(28, 15);
    m.vga.out_textf("%s open error", name);
    return 0;
  }
  int bad_line = 0;
  const int count = read_choice_lines(m.choices, file.get(), &bad_line);
  if (bad_line != 0) {
    m.vga.set_text_position(28, 15);
    m.vga.out_textf("%s error in line %i", name, bad_line);
    delay_ms(m, BAD_LINE_MS);
  }
  return count;
}

}  // namespace ui
