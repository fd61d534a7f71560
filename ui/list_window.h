// The list window every choice goes through: the choice list shown a window
// of rows at a time, the selected entry always on the top row, moved with the
// keys, answered with Enter or Escape.
//
// Modes add behaviour (0 plain, 1 texture with picture preview, 2 colour with
// colour preview, 3 CSG editor, 4 group editor, 5 group-file choice, 6
// texture with user texture). The window only knows the plain list; a caller
// gives it the hooks of the other modes (editors/list_modes.h), and a mode
// without hooks behaves as the plain list.
#pragma once

#include <functional>
#include <span>

namespace ui {

struct Screen;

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

// Key values the hooks see (an extended key's scan code, as the window
// reads it): Enter, Escape, and Delete and Insert (also "S" and "R").
enum ListKeyValue : int {
  LIST_KEY_ENTER = 13,
  LIST_KEY_ESCAPE = 27,
  LIST_KEY_INSERT = 82,
  LIST_KEY_DELETE = 83,
};

enum class ListKey {
  Unhandled,  // the common keys of the plain list apply
  Handled,    // the hook acted; the window goes on
  Return,     // the window ends with `result`
};

// What a mode adds to the plain list. The hooks reach whatever they work on
// (the scene, the groups) through what their maker gave them.
struct ListModeHooks {
  // Shown on the status line on every turn of the loop, or null.
  const char* prompt = nullptr;
  // After the rows are drawn (the previews of modes 1 and 2).
  std::function<void(ListWindowState& state)> show;
  // Before the common keys, with the key's value (an extended key's scan
  // code). On Return the window ends with `result`.
  std::function<ListKey(ListWindowState& state, int key, int& result)> key;
};

// The hooks of every mode, indexed by mode. A mode beyond the table behaves
// as the plain list, so an empty table is the plain list alone.
using ListModes = std::span<const ListModeHooks>;

// Runs the window over the first `count` entries of the choice list at text
// rows first_row .. end_row - 1, in `column`, in text colour `colour`,
// starting in `mode`. Returns the chosen entry index, or -1 for Escape.
int list_window(Screen& m, int count, int first_row, int end_row, int column, int colour, int mode,
                ListModes modes = {});

}  // namespace ui
