// The icon table's operations: reading "VEXA.$$$", hit-testing a record and
// drawing it raised or pressed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ui/icon_table.h"

namespace ui {

struct Screen;

constexpr const char* ICON_TABLE_FILE = "VEXA.$$$";
// fgets reads at most 127 characters of a line at a time.
constexpr int ICON_LINE_SIZE = 128;

// Reads the 150 records from "VEXA.$$$". False when the file is missing or so
// damaged that the screen could not be used (no active Quit, view windows 41
// to 44 without their codes or off the screen, a strip code without an active
// record): the screen is then back in text mode with the fatal message
// printed.
bool load_icon_table(Screen& m);
// The reading itself, from an open text stream; a malformed line prints its
// message at text row 1, column 1 and on the console, and the reading goes on.
void read_icon_table(Screen& m, std::FILE* file);

// Gives a record the place, colour, state and label a panel or dialog wants
// while it is open; a negative code keeps the record's code, a null label its
// label.
void place_button(IconButton& button, int x1, int y1, int x2, int y2, int colour, int code, uint16_t state,
                  const char* label);

// The record's code when (x, y) lies inside it, edges included, otherwise -1.
// The caller checks the state.
int16_t hit_button(const IconButton& button, int x, int y);

constexpr int BUTTON_PRESSED = 0;
constexpr int BUTTON_RAISED = 1;
// Mode 1 raised, mode 0 pressed. Returns 1 without drawing for an invisible
// record (colour 255), 0 otherwise.
int16_t draw_button(Screen& m, const IconButton& button, int mode);

}  // namespace ui
