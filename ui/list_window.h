// The list window every choice goes through: the choice list shown a window
// of rows at a time, the selected entry always on the top row, moved with the
// keys, answered with Enter or Escape.
//
// Modes add behaviour (0 plain, 1 texture with picture preview, 2 colour with
// colour preview, 3 CSG editor, 4 group editor, 5 group-file choice, 6
// texture with user texture). Each mode is one row of hooks in
// list_window_modes.cpp; a mode without hooks behaves as the plain list.
#pragma once

namespace shell {
struct Modeller;
}

namespace model {

enum ListMode : int {
  LIST_PLAIN = 0,
  LIST_TEXTURE_PICTURE = 1,
  LIST_COLOUR = 2,
  LIST_CSG_EDITOR = 3,
  LIST_GROUP_EDITOR = 4,
  LIST_GROUP_FILE = 5,
  LIST_TEXTURE_USER = 6,
  LIST_MODE_COUNT = 7,
};

// The window's state while it runs; hooks may change any of it (the group
// editor switches mode and count, and refills the choice list).
struct ListWindowState {
  int count = 0;
  int first_row = 0;
  int end_row = 0;  // exclusive
  int column = 0;
  int colour = 0;  // the highlight is colour XOR 15
  int mode = LIST_PLAIN;
  int selection = 0;
  int remembered_group = 0;  // modes 4 and 5
  int move_from = -1;        // mode 3: no move started
};

enum class ListKey {
  Unhandled,  // the common keys of the plain list apply
  Handled,    // the hook acted; the window goes on
  Return,     // the window ends with `result`
};

struct ListModeHooks {
  // Shown on the status line on every turn of the loop, or null.
  const char* prompt = nullptr;
  // After the rows are drawn (the previews of modes 1 and 2).
  void (*show)(shell::Modeller& m, ListWindowState& state) = nullptr;
  // Before the common keys, with the key's value (an extended key's scan
  // code). On Return the window ends with `result`.
  ListKey (*key)(shell::Modeller& m, ListWindowState& state, int key, int& result) = nullptr;
};

// The hooks of a mode (an empty row for the plain mode and unknown modes).
const ListModeHooks& list_mode_hooks(int mode);

// Runs the window over the first `count` entries of the choice list at text
// rows first_row .. end_row - 1, in `column`, in text colour `colour`.
// Returns the chosen entry index, or -1 for Escape.
int list_window(shell::Modeller& m, int count, int first_row, int end_row, int column, int colour, int mode);

}  // namespace model
