// Reading the colour and texture lists. The entry layout is the program's
// own: the word in bytes 0..21, the three numbers as floats at bytes 22, 26
// and 30.
//
// Guarded: the lists were read with one "%s %f %f %f" conversion after the
// other, which never gets past a field that is not a number and would write
// a long word past the entry. Here each line is read on its own: its word
// (at most 19 characters kept) and the numbers it has, 0 for those it lacks;
// a blank line gives no entry, and the list stops at its 300 entries.
#include "ui/choice_file.h"

#include <cstring>

#include "platform/dosfs.h"
#include "ui/choice_list.h"
#include "ui/screen.h"

namespace ui {
namespace {

constexpr int WORD_ROOM = 20;  // 19 characters and the NUL
constexpr int VALUE_OFFSETS[3] = {22, 26, 30};

// One line into `line`; the rest of a line longer than the buffer is dropped.
bool read_line(std::FILE* file, char (&line)[256]) {
  if (!std::fgets(line, sizeof line, file)) return false;
  if (!std::strchr(line, '\n')) {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  return true;
}

}  // namespace

int read_choice_lines(ChoiceList& list, std::FILE* file) {
  int count = 0;
  char line[256];
  while (count < CHOICE_LIST_CAPACITY && read_line(file, line)) {
    char word[256] = {};
    float values[3] = {0, 0, 0};
    if (std::sscanf(line, "%255s %f %f %f", word, &values[0], &values[1], &values[2]) < 1) continue;
    list.set_text(count, word, WORD_ROOM);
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
  return read_choice_lines(m.choices, file.get());
}

}  // namespace ui
