// Drawing primitives of datagen's pictures; integer arithmetic only, so the
// pictures come out the same on every machine.
#include "datagen/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>

#include "datagen/output.h"

namespace datagen {

// Draws small pictures of colour numbers and turns them into image bytes. The drawing methods all
// end in pixel(), which drops points outside the clip rectangle, so shapes may reach past the
// edges. Finished canvases are read back through at() or pixels() and packed as 16-colour,
// 256-colour or PNG data. Only the PNG path looks colours up in this palette; the other two store
// the numbers themselves.
const uint8_t STANDARD_PALETTE[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

namespace {

// 3 x 5 glyphs, five rows of three columns, '#' for ink.
struct TinyGlyph {
  char ch;
  const char* rows[5];
};

// tiny_text searches this table by character. It has no lower-case letters, and the blank is
// handled there without a glyph.
const TinyGlyph TINY_FONT[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "#.#", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", "#..", "#.."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}}, {'-', {"...", "...", "###", "...", "..."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}}, {'.', {"...", "...", "...", "...", ".#."}},
    {'#', {"#.#", "###", "#.#", "###", "#.#"}}, {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {':', {"...", ".#.", "...", ".#.", "..."}}, {'<', {"..#", ".#.", "#..", ".#.", "..#"}},
    {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
};

}  // namespace

Canvas::Canvas(int width, int height, int colour)
    : width_(width), height_(height), pixels_(std::size_t(width * height), uint8_t(colour)) {
  // The clip bounds have no value until this call, and pixel() reads them, so it must come before
  // any drawing.
  no_clip();
}

bool Canvas::inside(int x, int y) const { return x >= clip_x1_ && x <= clip_x2_ && y >= clip_y1_ && y <= clip_y2_; }

// Reads ignore the clip rectangle; only the canvas edges count, and a point beyond them gives -1,
// which is no stored colour.
int Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  return pixels_[std::size_t(y * width_ + x)];
}

// Both corners are inclusive, and a new rectangle replaces the old one instead of narrowing it.
// One that misses the canvas ends with its first bound above its second, so nothing is drawn.
void Canvas::clip(int x1, int y1, int x2, int y2) {
  clip_x1_ = std::max(0, x1), clip_y1_ = std::max(0, y1);
  clip_x2_ = std::min(width_ - 1, x2), clip_y2_ = std::min(height_ - 1, y2);
}

void Canvas::no_clip() { clip(0, 0, width_ - 1, height_ - 1); }

void Canvas::pixel(int x, int y, int colour) {
  if (inside(x, y)) pixels_[std::size_t(y * width_ + x)] = uint8_t(colour);
}

// Bresenham's line in all directions, both ends included. dy is kept negative so that one error
// term serves both axes. From (0, 0) to (3, 1) it starts with error 2 and draws (0, 0), (1, 0),
// (2, 1), (3, 1).
void Canvas::line(int x0, int y0, int x1, int y1, int colour) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, error = dx + dy;
  for (;;) {
    pixel(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Taken before either step, so both tests see the same error and one round can move
    // diagonally.
    int twice = 2 * error;
    if (twice >= dy) error += dy, x0 += sx;
    if (twice <= dx) error += dx, y0 += sy;
  }
}

void Canvas::outline(int x1, int y1, int x2, int y2, int colour) {
  line(x1, y1, x2, y1, colour);
  line(x2, y1, x2, y2, colour);
  line(x2, y2, x1, y2, colour);
  line(x1, y2, x1, y1, colour);
}

void Canvas::fill(int x1, int y1, int x2, int y2, int colour) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) pixel(x, y, colour);
}

// A pixel belongs to the ellipse when its centre lies within it; the outline
// is the set of inside pixels with an outside 4-neighbour.
namespace {
// The half axes count as rx + 0.5 and ry + 0.5, and the ellipse equation is multiplied out to
// avoid fractions. With rx = ry = 2, (2, 1) gives 500 <= 625 and is inside, while (2, 2) gives 800
// and is not. A half axis of 0 leaves a line one pixel wide.
bool in_ellipse(int dx, int dy, int rx, int ry) {
  long a = long(2 * rx + 1) * (2 * rx + 1), b = long(2 * ry + 1) * (2 * ry + 1);
  return long(4 * dx * dx) * b + long(4 * dy * dy) * a <= a * b;
}
}  // namespace

void Canvas::fill_ellipse(int cx, int cy, int rx, int ry, int colour) {
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if (in_ellipse(dx, dy, rx, ry)) pixel(cx + dx, cy + dy, colour);
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, int colour) {
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if (in_ellipse(dx, dy, rx, ry) && (!in_ellipse(dx + 1, dy, rx, ry) || !in_ellipse(dx - 1, dy, rx, ry) ||
                                         !in_ellipse(dx, dy + 1, rx, ry) || !in_ellipse(dx, dy - 1, rx, ry)))
        pixel(cx + dx, cy + dy, colour);
}

void Canvas::fill_polygon(const std::vector<std::pair<int, int>>& points, int colour) {
  const std::vector<std::pair<int, int>>& p = points;
  // These start values leave the row loop empty when there are no points.
  int top = height_, bottom = -1;
  for (auto [x, y] : p) top = std::min(top, y), bottom = std::max(bottom, y);
  for (int y = top; y <= bottom; ++y) {
    // Crossings of the scan line through pixel centres, doubled to stay in integers.
    std::vector<int> crossings;
    for (std::size_t i = 0; i < p.size(); ++i) {
      auto [xa, ya] = p[i];
      auto [xb, yb] = p[(i + 1) % p.size()];
      // An edge counts only when exactly one end lies at or above the row. That skips horizontal
      // edges, so the division below never meets zero, and it keeps the crossings even in number
      // where edges share a corner.
      if ((ya <= y) == (yb <= y)) continue;
      // x at the scan line, rounded down in halves.
      int numerator = 2 * xa * (yb - ya) + 2 * (y - ya) * (xb - xa);
      int denominator = yb - ya;
      int x2 = numerator / denominator;
      // C++ division rounds towards zero, so a negative inexact quotient is lowered by one: -3 / 2
      // gives -1 and becomes -2.
      if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --x2;
      crossings.push_back(x2);
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as entry and exit. The entry is rounded up to a whole pixel: 5 and
    // 9, meaning 2.5 and 4.5, fill x = 3 and 4.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = (crossings[i] + 1) / 2; 2 * x <= crossings[i + 1]; ++x) pixel(x, y, colour);
  }
  // The lowest row has no crossings under the rule above, so its pixels come from this outline.
  outline_polygon(points, colour);
}

void Canvas::outline_polygon(const std::vector<std::pair<int, int>>& points, int colour) {
  // back() and front() need at least one point. A single point is drawn as one pixel by the
  // closing line, since polyline draws nothing for it.
  if (points.empty()) return;
  polyline(points, colour);
  line(points.back().first, points.back().second, points.front().first, points.front().second, colour);
}

void Canvas::polyline(const std::vector<std::pair<int, int>>& points, int colour) {
  const std::pair<int, int>* previous = nullptr;
  for (const auto& point : points) {
    if (previous) line(previous->first, previous->second, point.first, point.second, colour);
    previous = &point;
  }
}

// Each character advances by 4 columns, and the blank column after the last one is not counted:
// three characters take 11.
int Canvas::tiny_width(std::string_view text) { return text.empty() ? 0 : int(text.size()) * 4 - 1; }

int Canvas::tiny_text(int x, int y, std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == ' ') continue;
    const TinyGlyph* glyph = nullptr;
    for (const TinyGlyph& g : TINY_FONT)
      if (g.ch == ch) glyph = &g;
    // glyph is dereferenced right after this, so fail() must not return.
    if (!glyph) fail("no tiny glyph for '%c'", ch);
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 3; ++column)
        if (glyph->rows[row][column] == '#') pixel(x + int(i) * 4 + column, y + row, colour);
  }
  return tiny_width(text);
}

// Every source pixel is copied, colour 0 included, so nothing shows through. The clip rectangle of
// the target applies, that of the source does not.
void Canvas::blit(const Canvas& from, int x, int y) {
  for (int row = 0; row < from.height(); ++row)
    for (int column = 0; column < from.width(); ++column) pixel(x + column, y + row, from.at(column, row));
}

namespace {

// Width and height as little-endian 16-bit numbers.
std::vector<uint8_t> image_header(const Canvas& canvas) {
  int w = canvas.width(), h = canvas.height();
  return {uint8_t(w & 0xFF), uint8_t(w >> 8), uint8_t(h & 0xFF), uint8_t(h >> 8)};
}

}  // namespace

std::vector<uint8_t> image_16_colour(const Canvas& canvas) {
  std::vector<uint8_t> image = image_header(canvas);
  int w = canvas.width(), h = canvas.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; x += 2) {
      // Colours are cut to their low four bits. An odd width leaves the last low nibble of each
      // row 0, so a row of 5 pixels takes 3 bytes.
      int left = canvas.at(x, y) & 0x0F, right = x + 1 < w ? canvas.at(x + 1, y) & 0x0F : 0;
      image.push_back(uint8_t(left << 4 | right));
    }
  return image;
}

std::vector<uint8_t> image_256_colour(const Canvas& canvas) {
  std::vector<uint8_t> image = image_header(canvas);
  image.reserve(image.size() + canvas.pixels().size());
  // pixels() is already stored row by row with one byte per pixel, so it can follow the header
  // unchanged.
  image.insert(image.end(), canvas.pixels().begin(), canvas.pixels().end());
  return image;
}

std::vector<uint8_t> png_file(const Canvas& canvas, int scale, int clear) {
  const int w = canvas.width() * scale, h = canvas.height() * scale, channels = clear < 0 ? 3 : 4;
  std::vector<uint8_t> pixels(std::size_t(w * h * channels));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Integer division maps each block of scale x scale output pixels back to one canvas pixel.
      const int colour = canvas.at(x / scale, y / scale);
      uint8_t* pixel = &pixels[std::size_t((y * w + x) * channels)];
      // Stretches the 6-bit levels to 8 bits: 21 becomes 85, 42 becomes 170 and 63 becomes 255.
      // The mask keeps a clear colour above 15 within the palette; its alpha is then set to 0.
      for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(STANDARD_PALETTE[colour & 0x0F][c] * 255 / 63);
      if (channels == 4) pixel[3] = colour == clear ? 0 : 255;
    }
  std::vector<uint8_t> file;
  // The encoder takes a plain C callback, so the lambda captures nothing and reaches the vector
  // through the context pointer. Appending copes with output that arrives in several pieces.
  auto append = [](void* to, void* bytes, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(to);
    out->insert(out->end(), static_cast<uint8_t*>(bytes), static_cast<uint8_t*>(bytes) + size);
  };
  if (!stbi_write_png_to_func(append, &file, w, h, channels, pixels.data(), w * channels)) fail("cannot encode a PNG");
  return file;
}

void write_png(const std::string& path, const Canvas& canvas, int scale) {
  const std::vector<uint8_t> file = png_file(canvas, scale);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  const bool written = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // The null test comes first, so fclose never gets a null file. It also runs after a short write,
  // and its result counts because buffered bytes may fail only on closing.
  if (!out || std::fclose(out) != 0 || !written) fail("cannot write %s", path.c_str());
}

}  // namespace datagen
