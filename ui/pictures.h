// ".img" pictures and the palette: the icon strip pages and the previews.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ui {

struct Screen;

constexpr int PALETTE_BLOCK_SIZE = 769;

struct PictureStore {
  std::vector<uint8_t> picture_buffer;                      // sized at start-up
  std::array<uint8_t, PALETTE_BLOCK_SIZE> palette_block{};  // the last picture's colour table
  bool saved_valid = false;                                 // picture_buffer holds the last saved screen rectangle
};

void load_picture(Screen& m, const char* path, int x, int y, int set_palette);
// A page of the icon strip: the picture at (64, 451) without its colour
// table, and the line in colour 8 along the bottom of the screen.
void show_strip_page(Screen& m, const char* picture);
void set_dac_block(Screen& m);
void set_dac_entry(Screen& m, int red, int green, int blue, int entry);

// Save-unders of dialogs and lists: the rectangle's image into picture_buffer
// (refused, never written past it, when it would not fit) and back.
bool save_screen_rectangle(Screen& m, int x1, int y1, int x2, int y2);
void restore_screen_rectangle(Screen& m, int x1, int y1);

}  // namespace ui
