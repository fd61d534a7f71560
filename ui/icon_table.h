// The icon table: every clickable thing of the main screen is one of its 150
// button records, read at start-up from "VEXA.$$$".
#pragma once

#include <array>
#include <cstdint>

#include "ui/command_codes.h"

namespace platform {
class Vga;
class Mouse;
}  // namespace platform

namespace ui {

constexpr int ICON_TABLE_SIZE = 150;
constexpr int BUTTON_LABEL_SIZE = 10;
constexpr int16_t INVISIBLE_COLOUR = 255;

enum ButtonState : uint16_t { BUTTON_INACTIVE = 0, BUTTON_ACTIVE = 1, BUTTON_AREA = 3 };

// Slots the program addresses by number. A slot holds the button whose code
// it is, so the buttons of commands take their command's code.
enum IconSlot : int {
  SLOT_VIEW_AREA = 1,  // refers to the current view window
  SLOT_VIEW_XY = CODE_VIEW_XY,
  SLOT_VIEW_XZ = CODE_VIEW_XZ,
  SLOT_VIEW_ZY = CODE_VIEW_ZY,
  SLOT_THREE_VIEWS = CODE_THREE_VIEWS,
  SLOT_ISOMETRIC = CODE_ISOMETRIC,
  SLOT_SINGLE_WINDOW = CODE_SINGLE_WINDOW,
  SLOT_XY_WINDOW = CODE_XY_WINDOW,
  SLOT_XZ_WINDOW = CODE_XZ_WINDOW,
  SLOT_ZY_WINDOW = CODE_ZY_WINDOW,
  SLOT_AUTO_COLOUR = CODE_AUTO_COLOUR,
  SLOT_SHAPE_LABEL = CODE_SHAPE_LABEL,
  SLOT_MOVE_BOX = CODE_MOVE_BOX,
  SLOT_ARM_MOVE = CODE_ARM_MOVE,
  SLOT_DIALOG_PANEL = 101,
  SLOT_SCALE_HANDLE = CODE_SCALE_HANDLE,
  SLOT_GROUP_LABEL = CODE_GROUP_LABEL,
  SLOT_FIRST_SWATCH = CODE_FIRST_SWATCH,
  SLOT_LAST_SWATCH = CODE_LAST_SWATCH,
  SLOT_YES = 138,
  SLOT_NO = 139,
  SLOT_ACKNOWLEDGE = 146,
  SLOT_AUTO_REDRAW = CODE_AUTO_REDRAW,
  SLOT_REDRAW = CODE_REDRAW,
};

struct IconButton {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int16_t colour = 0;
  int16_t code = 0;
  uint16_t state = BUTTON_INACTIVE;
  char label[BUTTON_LABEL_SIZE] = {};
};

struct IconTable {
  std::array<IconButton, ICON_TABLE_SIZE> records;
  // Slot 1 never holds a record of its own after start-up: it refers to the
  // record of the current view window (select_view_area sets it).
  int view_area_slot = SLOT_SINGLE_WINDOW;

  IconButton& operator[](int slot) {
    return records[static_cast<std::size_t>(slot == SLOT_VIEW_AREA ? view_area_slot : slot)];
  }
  const IconButton& operator[](int slot) const {
    return records[static_cast<std::size_t>(slot == SLOT_VIEW_AREA ? view_area_slot : slot)];
  }
  IconButton& view_area() { return records[static_cast<std::size_t>(view_area_slot)]; }
  const IconButton& view_area() const { return records[static_cast<std::size_t>(view_area_slot)]; }
  // The background colour of the views is the colour of the single window.
  int background_colour() const { return records[SLOT_SINGLE_WINDOW].colour; }
};

}  // namespace ui
