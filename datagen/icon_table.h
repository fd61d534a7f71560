// The icon table "VEXA.$$$": the 150 button records of the main screen, its
// panels and dialogs, one text line per slot in the program's own format
// "%i %i %i %i %i %i %u %s" (x1 y1 x2 y2 colour code state label).
#pragma once

#include <array>
#include <string>

#include "datagen/output.h"

namespace datagen {

constexpr int ICON_SLOTS = 150;

// The states the program gives a record: 0 inactive (not drawn, never hit),
// 1 an active button, 3 an active area drawn without its label.
enum IconState : unsigned { INACTIVE = 0, ACTIVE = 1, AREA = 3 };

// Colour 255 marks a record that is hit-tested but never drawn.
constexpr int INVISIBLE = 255;

struct IconRecord {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;
  int code = 0;
  unsigned state = INACTIVE;
  std::string label = "0";  // "0" is the file's word for a one-blank label
  std::string role;         // what the slot is for, for docs/screen.md
};

using IconLayout = std::array<IconRecord, ICON_SLOTS>;

// The screen layout, slot by slot (see icon_table.cpp for the plan).
IconLayout make_icon_layout();

// The file text, CR LF line ends.
std::string icon_table_text(const IconLayout& layout);

// docs/screen.md: every button, its code and what it does.
std::string screen_page(const IconLayout& layout);

// Writes VEXA.$$$.
void make_icon_table(const Output& out);
// Writes screen.md (into docs/, not data/).
void make_screen_doc(const Output& out);

}  // namespace datagen
