// The folder the window program works in, chosen once at start, before the
// modeller runs.
//
// The modeller reads its data files from its current folder, and writes its
// scenes there, as it always did. Started in a folder that holds them (the
// marker is the icon table VEXA.$$$), it works there. An installed program
// started anywhere else (from the desktop menu, say) works in a folder of the
// user's own instead: $XDG_DATA_HOME/vexa, by default ~/.local/share/vexa,
// made from the installed data files on first use. A file already there is
// never overwritten, so the user's scenes and settings stay; a file the
// installed data has and the folder lacks is copied in at every start.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `relative` resolved against the folder of the running program, or "" when
// that folder cannot be found.
std::string beside_program(std::string_view relative);

// The user's own working folder: $XDG_DATA_HOME/vexa when that variable is an
// absolute path (the only kind it may hold), else $HOME/.local/share/vexa,
// with the home from the password database when HOME is unset or empty; ""
// when there is no home at all.
std::string user_work_folder();

struct WorkFolder {
  std::string folder;  // the folder entered; "" when the current one was kept
  int copied = 0;      // data files copied into it by this start
  std::string error;   // why the program cannot start; "" when it can
};

// Chooses the folder to work in and makes it the current one: the current
// folder when it holds VEXA.$$$ (in any case) or when `installed_data` is not
// a folder (a program that was not installed, whose start-up then reports
// what is missing, as it always did); otherwise the user's working folder,
// after copying into it, whole, every file of `installed_data` it lacks.
WorkFolder enter_work_folder(const std::string& installed_data);

}  // namespace platform
