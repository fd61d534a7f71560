// The rows of the main loop's two command tables, and what a subsystem
// supplies for one of its rows.
//
// The tables themselves (shell/command_tables.cpp) say, for every row, the
// codes, mouse buttons, condition and keys that fire it, in the program's
// fixed order; several rows can fire in one dispatch, and they do in that
// order. A subsystem supplies only the command of each row it owns, from its
// own folder (views/view_rows.cpp, tools/tool_rows.cpp, ...): wiring a new
// command is one line there. A row nobody supplies answers "Object %i no
// available at this time" with its code.
#pragma once

#include <cstdint>

namespace views {

struct Workspace;

// In dispatch order: the left-or-both table, then the left-or-right table.
enum class Row : int {
  // Left or both buttons.
  DELETE_SHAPE,  // 136, key Delete
  HELP_MODE,     // 102, key F1
  GRID,          // 76, key G
  VIEW_XY,       // 2
  ISOMETRIC,     // 119
  VIEW_XZ,       // 3
  VIEW_ZY,       // 4
  // Left or right button.
  ISO_ANGLE,             // 119 right
  MARKER,                // 94 left
  SHAPE_INFO,            // 94 right
  NEW_SCENE,             // 93
  QUIT,                  // 115, key Alt+X
  AUTO_REDRAW,           // 148 left
  GROUP_STEP,            // 148 right
  AUTO_COLOUR,           // 91
  ZOOM,                  // 100
  SCALE,                 // 145
  THREE_VIEWS,           // 40
  SHAPE_LIST,            // 6 or 7 right
  PREVIOUS_SHAPE,        // 7 left
  NEXT_SHAPE,            // 6 left
  ORBITAL_STATUS,        // 96 right
  RMS_PANEL,             // 96 left
  RECTANGLE_SCALING,     // 103
  PRIMITIVE,             // 46..74 but 62..64 and 67..70
  ALIGN_WITH_REFERENCE,  // 67 or 68
  CENTRE_ON_REFERENCE,   // 69
  SELECT_REFERENCE,      // 70
  FILE_SHAPE,            // 65, 66 or 75
  LOAD_SCENE,            // 31
  GROUP_INSTANCE,        // 62
  CURRENT_GROUP,         // 111
  GROUP_EDITOR,          // 64
  CSG_STRUCTURE,         // 63
  PROFILE,               // 24
  MIRROR,                // 137
  DUPLICATE,             // 32
  COLOUR_SWATCH,         // 120..135
  COLOUR_CHOOSER,        // 23 left
  COLOUR_EDITOR,         // 23 right
  TEXTURE,               // 28
  ANIMATION_PAGE,        // 92
  SAVE_FILE,             // 22 or 30
  PATHS,                 // 113
  CAMERA_VIEW,           // 112
  POV_FILE,              // 114 or 29
  ARM_MOVE,              // 99
  MOVE,                  // 95, 99 or any code while the move is armed, key T
  PICK,                  // 41..44 right
  GROUP_FILTER,          // 149 right
  RENDER_PREVIEW,        // 118, key F5: not the old program's, so after all of its rows
  COUNT
};

// The dispatch that fired a row: the code under the pointer, the mouse
// buttons (1 left, 2 right, 3 both), the pointer, the loop's stored key (a
// command may set it) and its quit flag.
struct Press {
  int code;
  int buttons;
  int x, y;
  uint8_t& stored_key;
  bool& quit;
};

// A subsystem's command for one row. `State` is the subsystem's own per-run
// state when it has one (tools::ToolState, pov::PovState); the shell hands it
// over with the workspace.
template <class... State>
struct CommandRow {
  Row row;
  void (*run)(Workspace& m, State&... state, const Press& press);
};

}  // namespace views
