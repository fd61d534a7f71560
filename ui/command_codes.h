// The codes of the main screen's commands, named once. A button's code is its
// slot in the icon table, so a record the program addresses and the command
// it dispatches share one number (ui/icon_table.h names the slots).
//
// Codes 46..75 are the cells of the icon strip: on the main page they create
// shapes (the catalogue gives most of them, model/catalogue.h), on the
// animation page they are the animation commands.
#pragma once

namespace ui {

enum CommandCode : int {
  CODE_VIEW_XY = 2,
  CODE_VIEW_XZ = 3,
  CODE_VIEW_ZY = 4,
  CODE_NEXT_SHAPE = 6,
  CODE_PREVIOUS_SHAPE = 7,
  CODE_SAVE_TRIANGLES = 22,
  CODE_COLOUR = 23,
  CODE_PROFILE = 24,
  CODE_TEXTURE = 28,
  CODE_POV = 29,
  CODE_SAVE_SCENE = 30,
  CODE_LOAD_SCENE = 31,
  CODE_DUPLICATE = 32,
  CODE_THREE_VIEWS = 40,
  CODE_SINGLE_WINDOW = 41,
  CODE_XY_WINDOW = 42,
  CODE_XZ_WINDOW = 43,
  CODE_ZY_WINDOW = 44,
  CODE_FIRST_STRIP = 46,
  CODE_GROUP_INSTANCE = 62,
  CODE_CSG = 63,
  CODE_GROUP_EDITOR = 64,
  CODE_PROFILE_FILE = 65,   // ".pro" from the PRO path
  CODE_TRIANGLE_FILE = 66,  // ".txt" from the TXT path
  CODE_ROTATION_OF_REFERENCE = 67,
  CODE_ALIGN_WITH_REFERENCE = 68,
  CODE_CENTRE_ON_REFERENCE = 69,
  CODE_SELECT_REFERENCE = 70,
  CODE_CAMERA = 73,
  CODE_LOOKAT = 74,
  CODE_EXTRA_SHAPE = 75,  // ".sha" from the current directory
  CODE_LAST_STRIP = 75,
  CODE_GRID = 76,
  CODE_NONE = 80,  // what an animation-page code becomes once its command ran: it matches no row
  CODE_AUTO_COLOUR = 91,
  CODE_ANIMATION = 92,
  CODE_NEW_SCENE = 93,
  CODE_SHAPE_LABEL = 94,
  CODE_MOVE_BOX = 95,
  CODE_RMS = 96,
  CODE_ARM_MOVE = 99,
  CODE_ZOOM = 100,
  CODE_HELP = 102,
  CODE_SCALE_HANDLE = 103,
  CODE_GROUP_LABEL = 111,
  CODE_CAMERA_VIEW = 112,
  CODE_PATHS = 113,
  CODE_POV_SIDE_FILE = 114,
  CODE_QUIT = 115,
  CODE_RENDER_PREVIEW = 118,  // not the old program's: the scene rendered by POV-Ray, seen full-screen
  CODE_ISOMETRIC = 119,
  CODE_FIRST_SWATCH = 120,
  CODE_LAST_SWATCH = 135,
  CODE_DELETE = 136,
  CODE_MIRROR = 137,
  CODE_SCALE = 145,
  CODE_AUTO_REDRAW = 148,
  CODE_REDRAW = 149,
};

}  // namespace ui
