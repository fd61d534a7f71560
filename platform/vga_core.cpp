// Software VGA: modes, the DAC, colours, the clip region, single pixels, and
// the snapshot of the whole screen that brings it back after another mode.
//
// Faithful: the DAC keeps 6 bits per channel and each mode starts from the
// palette the BIOS loads (the 16 EGA colours; in 256 colours also a grey ramp
// and a colour cube). Guarded: every pixel write goes through plot(), which
// never leaves the framebuffer.
#include <algorithm>

#include "platform/backend.h"
#include "platform/vga.h"

namespace platform {

namespace {

// The 16 colours of the EGA/VGA default palette, 6 bits per channel.
constexpr uint8_t EGA_COLOURS[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

// 0..15 the EGA colours, 16..31 a grey ramp, 32..247 a 6 x 6 x 6 colour cube,
// 248..255 black.
std::array<uint8_t, 768> default_palette() {
  std::array<uint8_t, 768> dac{};
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) dac[i * 3 + c] = EGA_COLOURS[i][c];
  for (int i = 0; i < 16; ++i) {
    const auto grey = static_cast<uint8_t>((i * 63 + 7) / 15);
    for (int c = 0; c < 3; ++c) dac[(16 + i) * 3 + c] = grey;
  }
  for (int i = 0; i < 216; ++i) {
    const int levels[3] = {i / 36, (i / 6) % 6, i % 6};
    for (int c = 0; c < 3; ++c) dac[(32 + i) * 3 + c] = static_cast<uint8_t>((levels[c] * 63 + 2) / 5);
  }
  return dac;
}

}  // namespace

Vga::Vga(Backend& backend) : backend_(backend) { dac_ = default_palette(); }

void Vga::set_mode(VideoMode mode) {
  mode_ = mode;
  switch (mode) {
    case VideoMode::Text:
      width_ = 0, height_ = 0;
      break;
    case VideoMode::Colour16:
      width_ = 640, height_ = 480;
      break;
    case VideoMode::Colour256:
      width_ = 320, height_ = 200;
      break;
  }
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  dac_ = default_palette();
  clip_x1_ = 0, clip_y1_ = 0, clip_x2_ = width_ - 1, clip_y2_ = height_ - 1;
  text_row_ = 1, text_column_ = 1;
  colour_ = 15, text_colour_ = 15;
  line_style_ = 0xFFFF;
  pos_x_ = 0, pos_y_ = 0;
  ++generation_;
}

void Vga::restore(const Snapshot& snapshot) {
  static_cast<VgaScreen&>(*this) = snapshot;
  ++generation_;
}

static int mode_colour(VideoMode mode, int colour) {
  return mode == VideoMode::Colour256 ? colour & 0xFF : colour & 0x0F;
}

void Vga::set_colour(int colour) { colour_ = mode_colour(mode_, colour); }

void Vga::set_text_colour(int colour) { text_colour_ = mode_colour(mode_, colour); }

void Vga::move_to(int x, int y) { pos_x_ = x, pos_y_ = y; }

void Vga::set_clip(int x1, int y1, int x2, int y2) {
  // An inverted region stays inverted: it then clips everything away.
  clip_x1_ = std::max(x1, 0);
  clip_y1_ = std::max(y1, 0);
  clip_x2_ = std::min(x2, width_ - 1);
  clip_y2_ = std::min(y2, height_ - 1);
}

void Vga::plot(int x, int y, int colour) {
  if (x < clip_x1_ || x > clip_x2_ || y < clip_y1_ || y > clip_y2_) return;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      static_cast<uint8_t>(colour);
  ++generation_;
}

void Vga::set_pixel(int x, int y) { plot(x, y, colour_); }

int Vga::get_pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Vga::xor_pixel(int x, int y, int colour) {
  // Off the screen the pixel reads as 0, so the colour is left as given.
  const int old = std::max(get_pixel(x, y), 0);
  set_colour(old ^ colour);
  plot(x, y, colour_);
}

void Vga::set_dac_entry(int entry, int red, int green, int blue) {
  if (entry < 0 || entry > 255) return;
  const auto base = static_cast<std::size_t>(entry) * 3;
  dac_[base] = static_cast<uint8_t>(red & 63);
  dac_[base + 1] = static_cast<uint8_t>(green & 63);
  dac_[base + 2] = static_cast<uint8_t>(blue & 63);
  ++generation_;
}

void Vga::set_dac_block(int first, int count, const uint8_t* rgb_triples) {
  if (rgb_triples == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const int entry = first + i;
    if (entry < 0) continue;
    if (entry > 255) break;
    set_dac_entry(entry, rgb_triples[i * 3], rgb_triples[i * 3 + 1], rgb_triples[i * 3 + 2]);
  }
}

std::array<uint8_t, 3> Vga::dac_entry(int entry) const {
  if (entry < 0 || entry > 255) return {0, 0, 0};
  const auto base = static_cast<std::size_t>(entry) * 3;
  return {dac_[base], dac_[base + 1], dac_[base + 2]};
}

}  // namespace platform
