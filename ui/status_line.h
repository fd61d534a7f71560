// The status line and the small modal services every subsystem uses: the
// one-line input field, the yes/no box, the acknowledge button and the waits.
#pragma once

#include <string>

namespace shell {

struct Modeller;

constexpr int STATUS_ROW = 28;
constexpr int STATUS_COLUMN = 15;
constexpr int STATUS_WIDTH = 66;

// Row 28, column 15: 66 blanks, then the text position back at its start.
void clear_status_line(Modeller& m);
// clear_status_line, then the formatted message at the status position.
void show_status(Modeller& m, const char* format, ...) __attribute__((format(printf, 2, 3)));
// show_status, then a pause of `ms` milliseconds.
void show_status_for(Modeller& m, int ms, const char* format, ...) __attribute__((format(printf, 3, 4)));
void show_shape_status(Modeller& m);

// The line editor. `buffer` holds the starting text; the answer "No" means
// Escape or an empty entry. At most width + 1 characters, never a blank.
void input_line(Modeller& m, int row, int column, int width, int colour, std::string& buffer);

// 1 yes, 2 no, -1 when the box would not fit on the screen.
int confirm_box(Modeller& m, const char* message, int x, int y, int panel_colour, int button_colour);
void wait_acknowledge(Modeller& m);
void wait_click_or_key(Modeller& m);
// Waits for a key and drops it ("(Press a key)").
void wait_key(Modeller& m);
void delay_ms(Modeller& m, int ms);

}  // namespace shell
