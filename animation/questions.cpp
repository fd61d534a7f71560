// The animation page's questions and the check of the names typed there.
//
// Guarded: a typed name goes into file names, into RUN.BAT and into
// render.sh; a name with a path separator, a dot or a character a command
// interpreter reads ("a&b", "../x") is refused before anything is written.
#include "animation/questions.h"

#include <cctype>

#include "ui/screen.h"
#include "ui/status_line.h"

namespace animation {

bool ask_yes(ui::Screen& m, const char* question, int x) { return ui::confirm_box(m, question, x, 350, 3, 4) == 1; }

std::string ask_typed(ui::Screen& m, const std::string& prompt, int width, const std::string& start, int column) {
  ui::show_status(m, "%s", prompt.c_str());
  std::string answer = start;
  ui::input_line(m, 28, column, width, 2, answer);
  return answer;
}

bool animation_name_ok(const std::string& name) {
  // A leading "-" would make the file name an option of the programs that
  // RUN.BAT and render.sh start.
  if (name.empty() || name[0] == '-') return false;
  for (const char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (!(u < 0x80 && (std::isalnum(u) || c == '_' || c == '-'))) return false;
  }
  return true;
}

bool accept_animation_name(ui::Screen& m, const std::string& name) {
  if (animation_name_ok(name)) return true;
  if (!name.empty() && name[0] == '-')
    ui::show_status_for(m, 1000, "Name %s refused : no - at its start", name.c_str());
  else
    ui::show_status_for(m, 1000, "Name %s refused : letters, digits, _ and - only", name.c_str());
  return false;
}

}  // namespace animation
