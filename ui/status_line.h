// The status line and the small modal services every subsystem uses: the
// one-line input field, the yes/no box, the acknowledge button and the waits.
#pragma once

#include <string>

namespace ui {

struct Screen;

constexpr int STATUS_ROW = 28;
constexpr int STATUS_COLUMN = 15;
constexpr int STATUS_WIDTH = 66;
// The pixel rows of the status line's text row (16 pixels a row).
constexpr int STATUS_LINE_TOP = (STATUS_ROW - 1) * 16, STATUS_LINE_BOTTOM = STATUS_LINE_TOP + 15;

// Row 28, column 15: 66 blanks, then the text position back at its start.
void clear_status_line(Screen& m);
// clear_status_line, then the formatted message at the status position.
void show_status(Screen& m, const char* format, ...) __attribute__((format(printf, 2, 3)));
// show_status, then a pause of `ms` milliseconds.
void show_status_for(Screen& m, int ms, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The formatted text at text row `row`, column `column`, the pointer hidden
// while it is drawn: the fields of the panels.
void print_at(Screen& m, int row, int column, const char* format, ...) __attribute__((format(printf, 4, 5)));
// The answer of a button whose command is not part of the modeller yet:
// "Object %i no available at this time" with its code, for 500 ms.
void show_not_available(Screen& m, int code);

// The line editor. `buffer` holds the starting text; the answer "No" means
// Escape or an empty entry. At most width + 1 characters, never a blank.
void input_line(Screen& m, int row, int column, int width, int colour, std::string& buffer);
// The file-name prompt of the save commands: "Input the file name to save : "
// and a name of up to 21 characters at row 28, column 50; "No" cancels.
std::string ask_file_name(Screen& m);
// atoi- and atof-style readings of typed answers: the decimal number at the
// start of the text, 0 when it starts with none. An integer beyond int is
// held at its limit instead of overflowing.
int leading_integer(const char* text);
float leading_float(const char* text);

// 1 yes, 2 no, -1 when the box would not fit on the screen.
int confirm_box(Screen& m, const char* message, int x, int y, int panel_colour, int button_colour);
void wait_acknowledge(Screen& m);
void wait_click_or_key(Screen& m);
// Waits for a key and drops it ("(Press a key)").
void wait_key(Screen& m);
// A question on the status line ("... <Y> [<N>]") answered by one key: true
// only for "Y" or "y".
bool ask_yes(Screen& m, const char* format, ...) __attribute__((format(printf, 2, 3)));
void delay_ms(Screen& m, int ms);

}  // namespace ui
