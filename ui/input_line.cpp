// The one-line input field every typed answer goes through, and the
// readings of the numbers typed into it.
//
// Faithful: the field is width + 1 cells; Escape, and Enter on an empty
// field, answer "No"; a blank is never taken; an extended key counts as the
// character 0, which appends nothing; Backspace in an empty field erases the
// cell left of the field.
#include <climits>
#include <cstdlib>

#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {

namespace {

constexpr int KEY_ESCAPE = 27;
constexpr int KEY_ENTER = 13;
constexpr int KEY_BACKSPACE = 8;

}  // namespace

void input_line(Screen& m, int row, int column, int width, int colour, std::string& buffer) {
  // Deliberate: the colour becomes the drawing colour; the text keeps the
  // current text colour, as the program drew it.
  m.vga.set_colour(colour);
  for (int c = column; c <= column + width; ++c) print_at(m, row, c, " ");
  print_at(m, row, column, "%s", buffer.c_str());

  // Deliberate: a field of width w takes w + 1 characters, as it always did;
  // the callers' buffers were sized for it.
  const std::size_t capacity = width < 0 ? 0 : static_cast<std::size_t>(width) + 1;
  for (;;) {
    int key = m.keyboard.read_key();
    if (key == 0) {
      m.keyboard.read_key();  // the scan code of an extended key
      key = 0;
    }
    if (key == KEY_ESCAPE) {
      buffer = "No";
      return;
    }
    if (key == KEY_ENTER) {
      if (buffer.empty()) buffer = "No";
      return;
    }
    if (key == KEY_BACKSPACE) {
      const int n = static_cast<int>(buffer.size());
      if (n >= 1) buffer.pop_back();
      print_at(m, row, column + n - 1, " ");
      m.vga.set_text_position(row, column + n - 1);
      continue;
    }
    if (buffer.size() >= capacity || key == ' ') continue;
    if (key != 0) buffer.push_back(static_cast<char>(key));
    print_at(m, row, column, "%s", buffer.c_str());
  }
}

std::string ask_file_name(Screen& m) {
  show_status(m, "Input the file name to save : ");
  std::string name;
  input_line(m, 28, 50, 20, 2, name);
  return name;
}

int leading_integer(const char* text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float leading_float(const char* text) { return std::strtof(text, nullptr); }

}  // namespace ui
