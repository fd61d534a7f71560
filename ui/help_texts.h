// Help mode: the status line explains the button under the pointer. The page
// of the icon strip decides the table, since codes 46..75 mean different
// commands on each page.
#pragma once

namespace ui {

struct Screen;

constexpr int HELP_MAIN_COLOUR = 9;
constexpr int HELP_ANIMATION_COLOUR = 14;
constexpr int HELP_CAMERA_COLOUR = 12;

// Each clears the status line and prints the text for `code` in its page
// colour (a code with no text leaves the line blank); code 1, the view area
// slot, does nothing at all.
void show_help_main(Screen& m, int code);
void show_help_animation(Screen& m, int code);
void show_help_camera(Screen& m, int code);

// The texts themselves; nullptr when the table has none for the code.
const char* common_help_text(int code);
const char* main_page_help_text(int code);
const char* animation_page_help_text(int code);
const char* camera_page_help_text(int code);

}  // namespace ui
