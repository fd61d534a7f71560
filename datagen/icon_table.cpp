// The screen layout of VEXA.$$$, written slot by slot.
//
// The plan (640 x 480; text row r is y 16(r-1)..16r-1, column c is x 8(c-1)..8c-1):
//
//   y   0..15   text row 1: group name, title, pointer read-out      (no buttons)
//   y  24..43   header: view buttons, zoom, grid, redraw, the shape and group labels
//   x   0..63   left column: shape editing, the 16 colour swatches, colour and texture
//   x  66..573  view window 41, y 48..429, and its three sub-windows 42..44
//   x 576..639  right column: files, POV output, paths, animation, camera, help, quit
//   y 432..447  text row 28: the status line from column 15       (no buttons)
//   y 451..479  the icon strip picture from x 64; records 46..75 under its 30 cells
//
// Fixed places the program relies on: the rotate-move-scale panel (67,336)-(207,416)
// with its buttons inside; the mirror command's row (0,208)-(63,223) is left free in
// the left column; the zoom at row 3, column 3 and the frame counter at row 29,
// column 1 lie outside every button. Every code equals its slot; slots the program
// places at run time keep a record of their usual place, inactive.
//
// Labels are drawn at (x1 + 3, y1 + 2) in the 12-row graphics font; a button of the
// program's own panels is 16 pixels tall, the main buttons here 20.
#include "datagen/icon_table.h"

#include <cstdio>

#include "datagen/icon_colours.h"

namespace datagen {

namespace {

constexpr int HEADER_Y1 = 24, HEADER_Y2 = 43;
constexpr int LEFT_X1 = 0, LEFT_X2 = 63;
constexpr int RIGHT_X1 = 576, RIGHT_X2 = 639;
constexpr int BUTTON_HEIGHT = 20;

// View window 41 and the three sub-windows of the three-view layout:
// XY top left, ZY top right (it shares the Y axis), XZ bottom left (it shares X).
constexpr int VIEW_X1 = 66, VIEW_Y1 = 48, VIEW_X2 = 573, VIEW_Y2 = 429;
constexpr int VIEW_XM = 319, VIEW_YM = 238;

// The icon strip: 30 cells of 19 pixels from x 67, between margins of 3.
constexpr int STRIP_CELL_X1 = 67, STRIP_CELL_WIDTH = 19, STRIP_CELL_Y1 = 452, STRIP_CELL_Y2 = 477;

// The rotate-move-scale panel: six columns of 23 pixels and five rows of 16.
constexpr int RMS_X1 = 68, RMS_COLUMN = 23, RMS_Y1 = 336, RMS_ROW = 16;

class Builder {
 public:
  Builder() {
    for (int slot = 0; slot < ICON_SLOTS; ++slot) {
      layout_[std::size_t(slot)].code = slot;
      layout_[std::size_t(slot)].role = "unused";
    }
  }
  IconRecord& set(int slot, int x1, int y1, int x2, int y2, int colour, unsigned state, const char* label,
                  const char* role) {
    IconRecord& record = layout_[std::size_t(slot)];
    record = {x1, y1, x2, y2, colour, slot, state, label, role};
    return record;
  }
  // A button of the left or right column whose top is y.
  void column(int slot, bool left, int y, int colour, const char* label, const char* role) {
    set(slot, left ? LEFT_X1 : RIGHT_X1, y, left ? LEFT_X2 : RIGHT_X2, y + BUTTON_HEIGHT - 1, colour, ACTIVE, label,
        role);
  }
  void header(int slot, int x1, int x2, int colour, const char* label, const char* role) {
    set(slot, x1, HEADER_Y1, x2, HEADER_Y2, colour, ACTIVE, label, role);
  }
  // A button of the rotate-move-scale panel, in its grid of columns and rows.
  void panel(int slot, int column, int row, int columns, int colour, const char* label, const char* role) {
    int x1 = RMS_X1 + column * RMS_COLUMN, y1 = RMS_Y1 + row * RMS_ROW;
    set(slot, x1, y1, x1 + columns * RMS_COLUMN - 1, y1 + RMS_ROW - 1, colour, INACTIVE, label, role);
  }
  const IconLayout& layout() const { return layout_; }

 private:
  IconLayout layout_;
};

void view_windows(Builder& b) {
  // Slot 1 is replaced at run time by a reference to the current view window;
  // its record is never used.
  b.set(1, VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, BLACK, INACTIVE, "0", "the current view window (filled in at run time)");
  // The window colour is the scene's background colour (black at start).
  b.set(41, VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, BLACK, AREA, "0", "single view window");
  b.set(42, VIEW_X1, VIEW_Y1, VIEW_XM, VIEW_YM, BLACK, INACTIVE, "0", "XY sub-window of the three-view layout");
  b.set(43, VIEW_X1, VIEW_YM + 1, VIEW_XM, VIEW_Y2, BLACK, INACTIVE, "0", "XZ sub-window of the three-view layout");
  b.set(44, VIEW_XM + 1, VIEW_Y1, VIEW_X2, VIEW_YM, BLACK, INACTIVE, "0", "ZY sub-window of the three-view layout");
  // The invisible handles on the active shape, placed after every command.
  b.set(95, 0, 0, 0, 0, INVISIBLE, INACTIVE, "+",
        "invisible box over the active shape: drag to move it (placed at run time)");
  b.set(103, 0, 0, 6, 6, INVISIBLE, INACTIVE, "+",
        "invisible handle at the active shape's top-left corner: rectangle scaling (placed at run time)");
}

void header(Builder& b) {
  // The view buttons form one radio group; the program paints the chosen one
  // dark grey and the others brown. XY is the view at start.
  b.header(2, 88, 119, DARK_GREY, "XY", "single XY view");
  b.header(3, 120, 151, BROWN, "XZ", "single XZ view");
  b.header(4, 152, 183, BROWN, "ZY", "single ZY view");
  b.header(40, 184, 223, BROWN, "3View", "the three views XY, XZ and ZY at once");
  b.header(119, 224, 255, BROWN, "Iso", "left: isometric view; right: type the iso angle");
  b.header(100, 264, 303, CYAN, "Zoom", "left: zoom into a rectangle; right: zoom out by half");
  b.header(145, 304, 343, CYAN, "Scale", "type a new scale (zoom) and centre the view");
  b.header(76, 344, 383, CYAN, "Grid", "show or hide the grid (key G)");
  // 149 shows the group filter by its colour: light blue on (as at start), cyan off.
  b.header(149, 392, 441, LIGHT_BLUE, "Redraw", "left: redraw; right: group filter on (light blue) or off (cyan)");
  b.header(148, 442, 501, CYAN, "AutoDraw",
           "left: automatic redraw on (pressed) or off; right: type the group display step");
  // The two labels: the program writes the active shape's name in its colour,
  // and the current group's name.
  b.header(94, 510, 573, GREEN, "0", "active shape label: left shows the selection marker, right the shape's values");
  b.header(111, 576, 639, LIGHT_CYAN, "0", "current group label: choose the current group");
}

void left_column(Builder& b) {
  b.column(6, true, 52, GREEN, "Shape+", "left: next shape of the group; right: choose a shape from the list");
  b.column(7, true, 72, GREEN, "Shape-", "left: previous shape of the group; right: choose a shape from the list");
  b.column(96, true, 100, GREEN, "R-M-S", "left: rotate, move and scale panel; right: orbital status");
  b.column(99, true, 120, GREEN, "Move", "arm the move: the next left click in the view moves the shape (key T)");
  b.column(24, true, 140, GREEN, "Spline",
           "generate a shape: left from a free profile, right from the active PRO profile");
  b.column(32, true, 160, GREEN, "Duplicate", "duplicate the shape with increments of rotation, move and scale");
  // Directly below Mirror the program shows its X, Y, Z, C choice in the row
  // (0,208)-(63,223), which is kept free.
  b.column(137, true, 180, GREEN, "Mirror", "mirror copy of the shape through the X, Y or Z plane");
  b.column(136, true, 228, RED, "Delete", "delete the active shape (key Delete)");
  // The swatches, four by four; each carries the colour it gives.
  for (int colour = 0; colour < 16; ++colour) {
    int x1 = LEFT_X1 + 16 * (colour % 4), y1 = 256 + 18 * (colour / 4);
    static const char* const ROLES[16] = {"colour swatch 0, black",        "colour swatch 1, blue",
                                          "colour swatch 2, green",        "colour swatch 3, cyan",
                                          "colour swatch 4, red",          "colour swatch 5, magenta",
                                          "colour swatch 6, brown",        "colour swatch 7, light grey",
                                          "colour swatch 8, dark grey",    "colour swatch 9, light blue",
                                          "colour swatch 10, light green", "colour swatch 11, light cyan",
                                          "colour swatch 12, light red",   "colour swatch 13, light magenta",
                                          "colour swatch 14, yellow",      "colour swatch 15, white"};
    b.set(120 + colour, x1, y1, x1 + 15, y1 + 17, colour, ACTIVE, "0", ROLES[colour]);
  }
  b.column(91, true, 334, MAGENTA, "AutoCol",
           "automatic colour: each new shape takes the next colour (pressed when on)");
  b.column(23, true, 354, MAGENTA, "Colour", "left: choose the render colour; right: colour editor");
  b.column(28, true, 374, MAGENTA, "Texture", "left: choose a texture; right: texture picker with previews");
}

void right_column(Builder& b) {
  b.column(93, false, 52, RED, "New", "start a new scene");
  b.column(31, false, 72, BLUE, "Load", "load a scene file (.vxd)");
  b.column(30, false, 92, BLUE, "Save", "save the scene file set");
  b.column(22, false, 112, BLUE, "SaveTXT", "save the scene as a triangle text file");
  b.column(29, false, 140, BLUE, "POV", "write a POV-Ray 1.0 scene file");
  b.column(114, false, 160, BLUE, "POV+PTX", "write a POV-Ray file and the side file of smooth triangles");
  b.column(113, false, 188, BLUE, "Paths", "type the six directory paths (vexa.cfg)");
  b.column(92, false, 216, CYAN, "Animation", "show the animation page of the icon strip");
  b.column(112, false, 236, CYAN, "Camera", "3D view through the camera towards the look-at point");
  // Not the old program's: a free slot in the free stretch of the column.
  b.column(118, false, 264, CYAN, "Render",
           "render preview: POV-Ray renders the scene, seen full-screen until a key or a click (key F5)");
  b.column(102, false, 390, CYAN, "Help",
           "help mode on or off: the status line explains the button under the pointer (key F1)");
  b.column(115, false, 410, RED, "Quit", "quit the program (key Alt+X or -)");
}

// Under the strip picture: one record per cell, invisible so that pressing
// one never paints over the picture. Their meaning depends on the page shown.
void strip(Builder& b) {
  for (int cell = 0; cell < 30; ++cell) {
    int x1 = STRIP_CELL_X1 + cell * STRIP_CELL_WIDTH;
    b.set(46 + cell, x1, STRIP_CELL_Y1, x1 + STRIP_CELL_WIDTH - 1, STRIP_CELL_Y2, INVISIBLE, ACTIVE, "0",
          "icon strip cell (its command depends on the page: see the strip pages)");
  }
}

void rms_panel(Builder& b) {
  static const char* const SIGNS[6] = {"X+", "X-", "Y+", "Y-", "Z+", "Z-"};
  static const char* const AXES[6] = {"X plus", "X minus", "Y plus", "Y minus", "Z plus", "Z minus"};
  char role[3][6][96];
  for (int i = 0; i < 6; ++i) {
    std::snprintf(role[0][i], sizeof role[0][i], "R-M-S panel: rotation %s one step (right: type the rotation)",
                  AXES[i]);
    std::snprintf(role[1][i], sizeof role[1][i], "R-M-S panel: translation %s one step (right: type the translation)",
                  AXES[i]);
    std::snprintf(role[2][i], sizeof role[2][i], "R-M-S panel: scale %s one step (right: type the size)", AXES[i]);
    b.panel(16 + i, i, 0, 1, LIGHT_BLUE, SIGNS[i], role[0][i]);
    b.panel(10 + i, i, 1, 1, LIGHT_GREEN, SIGNS[i], role[1][i]);
    b.panel(34 + i, i, 2, 1, LIGHT_CYAN, SIGNS[i], role[2][i]);
  }
  b.panel(8, 0, 3, 2, LIGHT_BLUE, "StepR", "R-M-S panel: type the rotation increment");
  b.panel(9, 2, 3, 2, LIGHT_GREEN, "StepT", "R-M-S panel: type the translation increment");
  b.panel(33, 4, 3, 2, LIGHT_CYAN, "StepS", "R-M-S panel: type the scale increment");
  b.panel(143, 0, 4, 1, LIGHT_CYAN, "S+", "R-M-S panel: all three scales plus one step");
  b.panel(142, 1, 4, 1, LIGHT_CYAN, "S-", "R-M-S panel: all three scales minus one step");
  // 146 is also the acknowledge button of the program's notices and the OK of
  // the alignment panel, which reuse this place.
  b.panel(146, 2, 4, 2, YELLOW, "OK", "R-M-S panel OK; also the acknowledge button and the alignment panel's OK");
  b.panel(147, 4, 4, 2, LIGHT_RED, "Cancel", "R-M-S panel Cancel; also the alignment panel's Cancel");
}

// Records the program defines itself when a panel or dialog opens. They keep
// the place where that happens, inactive, so the file documents them.
void run_time_records(Builder& b) {
  // The start-up title panel (and later every dialog panel): the title is
  // drawn 22 pixels in, after 18 blanks, which centres it on the screen here.
  b.set(101, 194, 200, 446, 231, LIGHT_BLUE, INACTIVE, "0", "dialog panel; the start-up title panel");
  b.set(138, 280, 230, 310, 255, RED, INACTIVE, "Yes", "Yes of the yes/no box; X of the mirror and alignment panels");
  b.set(139, 330, 230, 360, 255, RED, INACTIVE, "No", "No of the yes/no box; Y of the mirror and alignment panels");
  b.set(140, 33, 208, 48, 223, MAGENTA, INACTIVE, "Z", "Z of the mirror and alignment panels");
  b.set(141, 49, 208, 63, 223, MAGENTA, INACTIVE, "C", "Cancel of the mirror panel");
  // The duplication panel; the profile panel gives 77..89 other places.
  struct Panel {
    int slot, x1, y1, x2, y2, colour;
    const char* label;
  };
  static const Panel DUPLICATION[] = {
      {77, 157, 336, 172, 351, GREEN, "X"},    {78, 232, 336, 247, 351, GREEN, "Y"},
      {79, 307, 336, 322, 351, GREEN, "Z"},    {80, 157, 352, 172, 367, GREEN, "X"},
      {81, 232, 352, 247, 367, GREEN, "Y"},    {82, 307, 352, 322, 367, GREEN, "Z"},
      {83, 157, 368, 172, 383, GREEN, "X"},    {84, 232, 368, 247, 383, GREEN, "Y"},
      {85, 307, 368, 322, 383, GREEN, "Z"},    {86, 172, 384, 217, 399, GREEN, "Y/N"},
      {87, 97, 400, 157, 415, RED, "preview"}, {88, 172, 400, 232, 415, RED, "Ok"},
      {89, 247, 400, 307, 415, RED, "Quit"},   {90, 292, 384, 322, 399, GREEN, "Nb"},
  };
  for (const Panel& p : DUPLICATION)
    b.set(p.slot, p.x1, p.y1, p.x2, p.y2, p.colour, INACTIVE, p.label,
          "duplication and profile panels (placed at run time)");
}

}  // namespace

IconLayout make_icon_layout() {
  Builder b;
  view_windows(b);
  header(b);
  left_column(b);
  right_column(b);
  strip(b);
  rms_panel(b);
  run_time_records(b);
  return b.layout();
}

std::string icon_table_text(const IconLayout& layout) {
  DosText text;
  for (const IconRecord& r : layout)
    text.linef("%i %i %i %i %i %i %u %s", r.x1, r.y1, r.x2, r.y2, r.colour, r.code, r.state, r.label.c_str());
  return text.bytes();
}

void make_icon_table(const Output& out) { out.write("VEXA.$$$", icon_table_text(make_icon_layout())); }

}  // namespace datagen
