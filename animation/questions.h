// The two kinds of question the animation page asks: the yes/no box on its
// line at y = 350, and a typed answer at row 28, column 60.
#pragma once

#include <string>

namespace ui {
struct Screen;
}

namespace animation {

// The yes/no box at (x, 350) in the page's colours; true for Yes.
bool ask_yes(ui::Screen& m, const char* question, int x);
// The prompt on the status line and the answer typed after it at row 28,
// `column`, starting from `start`; "No" for Escape or an empty answer. A
// width of W takes W + 1 characters.
std::string ask_typed(ui::Screen& m, const std::string& prompt, int width, const std::string& start = "",
                      int column = 60);

// The four-character name of a batch of POV files or of a saved animation.
// It becomes part of file names and of the lines of RUN.BAT and render.sh,
// which a command interpreter runs, so it takes letters, digits, "_" and "-"
// only, and no "-" first (the name would read as an option).
bool animation_name_ok(const std::string& name);
// The check with its refusal on the status line for 1000 ms.
bool accept_animation_name(ui::Screen& m, const std::string& name);

}  // namespace animation
