// The icon table: every clickable thing of the main screen is one of its 150
// button records, read at start-up from "VEXA.$$$".
#pragma once

#include <array>
#include <cstdint>

namespace platform {
class Vga;
class Mouse;
}  // namespace platform

namespace shell {

constexpr int ICON_TABLE_SIZE = 150;
constexpr int BUTTON_LABEL_SIZE = 10;
constexpr int16_t INVISIBLE_COLOUR = 255;

enum ButtonState : uint16_t { BUTTON_INACTIVE = 0, BUTTON_ACTIVE = 1, BUTTON_AREA = 3 };

// Slots the program addresses by number (their codes equal their slots).
enum IconSlot : int {
  SLOT_VIEW_AREA = 1,  // refers to the current view window
  SLOT_VIEW_XY = 2, SLOT_VIEW_XZ = 3, SLOT_VIEW_ZY = 4, SLOT_THREE_VIEWS = 40, SLOT_ISOMETRIC = 119,
  SLOT_SINGLE_WINDOW = 41, SLOT_XY_WINDOW = 42, SLOT_XZ_WINDOW = 43, SLOT_ZY_WINDOW = 44,
  SLOT_AUTO_COLOUR = 91, SLOT_SHAPE_LABEL = 94, SLOT_MOVE_BOX = 95, SLOT_ARM_MOVE = 99,
  SLOT_DIALOG_PANEL = 101, SLOT_SCALE_HANDLE = 103, SLOT_GROUP_LABEL = 111,
  SLOT_FIRST_SWATCH = 120, SLOT_LAST_SWATCH = 135, SLOT_YES = 138, SLOT_NO = 139,
  SLOT_ACKNOWLEDGE = 146, SLOT_AUTO_REDRAW = 148, SLOT_REDRAW = 149,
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

  IconButton& operator[](int slot) { return records[static_cast<std::size_t>(slot == SLOT_VIEW_AREA ? view_area_slot : slot)]; }
  const IconButton& operator[](int slot) const {
    return records[static_cast<std::size_t>(slot == SLOT_VIEW_AREA ? view_area_slot : slot)];
  }
  IconButton& view_area() { return records[static_cast<std::size_t>(view_area_slot)]; }
  const IconButton& view_area() const { return records[static_cast<std::size_t>(view_area_slot)]; }
  // The background colour of the views is the colour of the single window.
  int background_colour() const { return records[SLOT_SINGLE_WINDOW].colour; }
};

}  // namespace shell
