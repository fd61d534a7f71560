// Software VGA: lines and rectangles.
//
// Lines are Bresenham lines with both ends drawn and the 16-bit style pattern
// restarting at the first pixel of each line. Guarded: projected coordinates
// may lie a billion pixels away, so a line is clipped in closed form first
// (64- and 128-bit arithmetic, no overflow) and only its visible pixels are
// visited; the pixel pattern and style phase are those of the whole line.
// Most lines of a wireframe lie wholly inside the clip region; they take a
// shorter road to the same pixels (draw_inside_line).
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/vga.h"

namespace platform {

namespace {

using Wide = __int128;

// Smallest integer >= n / d for d > 0.
int64_t ceil_div(Wide n, Wide d) {
  Wide q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return static_cast<int64_t>(q);
}

}  // namespace

// The pixel k (0..D) of a line lies k steps along the major axis and m(k) =
// floor((2kM + D) / 2D) steps along the minor one (D, M the major and minor
// lengths): the incremental Bresenham line, written so that any k can be
// reached directly.
void Vga::draw_clipped_line(int x0, int y0, int x1, int y1) {
  const int cx1 = std::max(clip_x1_, 0), cx2 = std::min(clip_x2_, width_ - 1);
  const int cy1 = std::max(clip_y1_, 0), cy2 = std::min(clip_y2_, height_ - 1);
  if (cx1 > cx2 || cy1 > cy2) return;
  if (x0 >= cx1 && x0 <= cx2 && x1 >= cx1 && x1 <= cx2 && y0 >= cy1 && y0 <= cy2 && y1 >= cy1 && y1 <= cy2) {
    draw_inside_line(x0, y0, x1, y1);
    return;
  }

  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t major_length = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor_length = x_major ? std::llabs(dy) : std::llabs(dx);
  const int64_t a0 = x_major ? x0 : y0, b0 = x_major ? y0 : x0;
  const int64_t sa = (x_major ? dx : dy) >= 0 ? 1 : -1;
  const int64_t sb = (x_major ? dy : dx) >= 0 ? 1 : -1;
  const int64_t amin = x_major ? cx1 : cy1, amax = x_major ? cx2 : cy2;
  const int64_t bmin = x_major ? cy1 : cx1, bmax = x_major ? cy2 : cx2;

  // Steps k whose major coordinate is visible.
  int64_t k_lo = sa > 0 ? amin - a0 : a0 - amax;
  int64_t k_hi = sa > 0 ? amax - a0 : a0 - amin;
  k_lo = std::max<int64_t>(k_lo, 0);
  k_hi = std::min(k_hi, major_length);
  // Minor offsets that are visible.
  const int64_t m_lo = std::max<int64_t>(sb > 0 ? bmin - b0 : b0 - bmax, 0);
  const int64_t m_hi = std::min(sb > 0 ? bmax - b0 : b0 - bmin, minor_length);
  if (m_lo > m_hi) return;

  const Wide two_d = Wide{2} * major_length, two_m = Wide{2} * minor_length;
  if (minor_length > 0) {
    // m(k) >= m_lo  <=>  k >= ((2 m_lo - 1) D) / 2M, rounded up;
    // m(k) <= m_hi  <=>  k <  ((2 m_hi + 1) D) / 2M.
    k_lo = std::max(k_lo, ceil_div((Wide{2} * m_lo - 1) * major_length, two_m));
    k_hi = std::min(k_hi, ceil_div((Wide{2} * m_hi + 1) * major_length, two_m) - 1);
  }
  if (k_lo > k_hi) return;

  int64_t m = 0, remainder = 0;
  if (minor_length > 0) {
    const Wide numerator = two_m * k_lo + major_length;
    m = static_cast<int64_t>(numerator / two_d);
    remainder = static_cast<int64_t>(numerator % two_d);
  }
  for (int64_t k = k_lo; k <= k_hi; ++k) {
    if ((line_style_ >> (15 - k % 16)) & 1) {
      const auto a = static_cast<int>(a0 + sa * k), b = static_cast<int>(b0 + sb * m);
      x_major ? plot(a, b, colour_) : plot(b, a, colour_);
    }
    if (minor_length > 0) {
      remainder += static_cast<int64_t>(two_m);
      if (remainder >= two_d) remainder -= static_cast<int64_t>(two_d), ++m;
    }
  }
}

// Both ends in the clip region, so every pixel is (each lies in the box of
// the two ends): the pixels k = 0..D of the line above, with its remainder
// from k = 0, written straight into the framebuffer. The picture's generation
// grows by the pixels drawn, as plot would have grown it.
void Vga::draw_inside_line(int x0, int y0, int x1, int y1) {
  const int dx = x1 - x0, dy = y1 - y0;
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const int major_length = x_major ? std::abs(dx) : std::abs(dy);
  const int minor_length = x_major ? std::abs(dy) : std::abs(dx);
  const std::ptrdiff_t step_x = dx >= 0 ? 1 : -1, step_y = dy >= 0 ? width_ : -width_;
  const std::ptrdiff_t major_step = x_major ? step_x : step_y, minor_step = x_major ? step_y : step_x;
  const int two_d = 2 * major_length, two_m = 2 * minor_length;
  const auto colour = static_cast<uint8_t>(colour_);
  const bool solid = line_style_ == 0xFFFF;

  uint8_t* const pixels = pixels_.data();
  std::ptrdiff_t at = std::ptrdiff_t{y0} * width_ + x0;
  int remainder = major_length;
  uint64_t drawn = 0;
  for (int k = 0; k <= major_length; ++k) {
    if (solid || ((line_style_ >> (15 - (k & 15))) & 1)) {
      pixels[at] = colour;
      ++drawn;
    }
    at += major_step;
    if (minor_length > 0) {
      remainder += two_m;
      if (remainder >= two_d) remainder -= two_d, at += minor_step;
    }
  }
  generation_ += drawn;
}

void Vga::line_to(int x, int y) {
  if (mode_ != VideoMode::Text) draw_clipped_line(pos_x_, pos_y_, x, y);
  pos_x_ = x, pos_y_ = y;
}

bool Vga::rectangle(Fill fill, int x1, int y1, int x2, int y2) {
  if (mode_ == VideoMode::Text) return false;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (clip_x1_ > clip_x2_ || clip_y1_ > clip_y2_) return false;
  if (x2 < clip_x1_ || x1 > clip_x2_ || y2 < clip_y1_ || y1 > clip_y2_) return false;
  if (fill == Fill::Border) {
    draw_clipped_line(x1, y1, x2, y1);
    draw_clipped_line(x1, y2, x2, y2);
    draw_clipped_line(x1, y1, x1, y2);
    draw_clipped_line(x2, y1, x2, y2);
    return true;
  }
  // The pixels plot would draw, row by row: within the clip region and the
  // screen, each row is one run of the framebuffer.
  const int left = std::max({x1, clip_x1_, 0}), right = std::min({x2, clip_x2_, width_ - 1});
  const int top = std::max({y1, clip_y1_, 0}), bottom = std::min({y2, clip_y2_, height_ - 1});
  if (left > right || top > bottom) return true;
  const auto colour = static_cast<uint8_t>(colour_);
  for (int y = top; y <= bottom; ++y)
    std::fill_n(pixels_.begin() + std::ptrdiff_t{y} * width_ + left, right - left + 1, colour);
  generation_ += static_cast<uint64_t>(right - left + 1) * static_cast<uint64_t>(bottom - top + 1);
  return true;
}

}  // namespace platform
