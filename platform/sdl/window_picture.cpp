// The picture in the window; see window_picture.h.
//
// The path from the VGA to the screen: the front end copies the colour
// indices at each present, with the pointer composed in (screen.cpp). Here
// each changed row of indices becomes the viewport rows that show it: every
// index through the native-pixel table, every pixel repeated across its
// columns, every further row of the same VGA row a copy of the first. A
// viewport pixel shows the VGA pixel under its centre, which for the whole
// multiples of the 640 x 480 screen is a square of whole pixels, and for the
// 320 x 200 mode stretched to 4:3 (or a window smaller than the screen) is
// the nearest sampling a renderer does.
#include "platform/sdl/window_picture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

// Rows that differ less than this far apart are drawn as one band.
constexpr int BAND_GAP = 4;
// More bands than this and the whole range between the first and the last
// changed row is drawn as one.
constexpr size_t MOST_BANDS = 32;

// The source row or column under the centre of viewport pixel `at`.
int source_of(int at, int source_size, int view_size) {
  return static_cast<int>((2 * static_cast<int64_t>(at) + 1) * source_size / (2 * static_cast<int64_t>(view_size)));
}

// The first viewport pixel whose source is `source` or beyond.
int first_view_of(int source, int source_size, int view_size) {
  int at = static_cast<int>(static_cast<int64_t>(source) * view_size / source_size);
  while (at > 0 && source_of(at - 1, source_size, view_size) >= source) --at;
  while (at < view_size && source_of(at, source_size, view_size) < source) ++at;
  return at;
}

}  // namespace

WindowPicture::WindowPicture(SDL_Window* window) : window_(window) {
  // Under X11 SDL would otherwise draw the window surface through an OpenGL
  // texture, which without a graphics card is a software rasteriser
  // repainting the whole window; the X11 shared-memory image takes just the
  // rows sent.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool WindowPicture::prepare(const IndexedPicture& picture) {
  if (surface_ == nullptr) {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr) return false;
    whole_ = true;
  }
  const Viewport view = viewport_for(surface_->w, surface_->h);
  if (view.x != view_x_ || view.y != view_y_ || view.width != view_width_ || view.height != view_height_) {
    view_x_ = view.x, view_y_ = view.y, view_width_ = view.width, view_height_ = view.height;
    whole_ = true;
  }
  const bool empty = picture.width <= 0 || picture.height <= 0 ||
                     picture.indices.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  if (empty) {
    if (whole_ || shown_.width > 0) draw_black();
    shown_ = IndexedPicture{};
    return false;
  }
  if (surface_->format->format != native_format_ || picture.dac != shown_.dac) {
    for (int i = 0; i < 256; ++i) {
      const uint8_t* rgb = &picture.dac[static_cast<size_t>(i) * 3];
      native_[static_cast<size_t>(i)] =
          SDL_MapRGB(surface_->format, dac_to_8bit(rgb[0]), dac_to_8bit(rgb[1]), dac_to_8bit(rgb[2]));
    }
    native_format_ = surface_->format->format;
    whole_ = true;
  }
  if (picture.width != shown_.width || picture.height != shown_.height) whole_ = true;
  if (whole_) {
    source_column_.resize(static_cast<size_t>(view_width_));
    for (int x = 0; x < view_width_; ++x)
      source_column_[static_cast<size_t>(x)] = source_of(x, picture.width, view_width_);
  }
  return true;
}

void WindowPicture::collect_bands(const IndexedPicture& picture) {
  bands_.clear();
  if (whole_) {
    bands_.push_back({0, picture.height - 1});
    return;
  }
  const size_t width = static_cast<size_t>(picture.width);
  for (int y = 0; y < picture.height; ++y) {
    const size_t at = static_cast<size_t>(y) * width;
    if (std::memcmp(&picture.indices[at], &shown_.indices[at], width) == 0) continue;
    if (!bands_.empty() && y - bands_.back().last <= BAND_GAP) {
      bands_.back().last = y;
    } else {
      bands_.push_back({y, y});
    }
  }
  if (bands_.size() > MOST_BANDS) {
    const Band all{bands_.front().first, bands_.back().last};
    bands_.assign(1, all);
  }
}

void WindowPicture::draw_band(const IndexedPicture& picture, const Band& band) {
  const int bytes = surface_->format->BytesPerPixel;
  const int first = first_view_of(band.first, picture.height, view_height_);
  const int end = first_view_of(band.last + 1, picture.height, view_height_);
  const int scale = view_width_ / picture.width;
  const bool whole_multiple = scale * picture.width == view_width_ && bytes == 4;
  auto* base = static_cast<uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(view_x_) * bytes;
  int previous_source = -1;
  for (int y = first; y < end; ++y) {
    uint8_t* row = base + static_cast<ptrdiff_t>(view_y_ + y) * surface_->pitch;
    const int source = source_of(y, picture.height, view_height_);
    if (source == previous_source) {
      std::memcpy(row, row - surface_->pitch, static_cast<size_t>(view_width_) * static_cast<size_t>(bytes));
      continue;
    }
    previous_source = source;
    const uint8_t* in = &picture.indices[static_cast<size_t>(source) * static_cast<size_t>(picture.width)];
    if (whole_multiple && scale == 2) {
      // The common window: two pixels of one colour in one store.
      for (int x = 0; x < picture.width; ++x) {
        const uint64_t pixel = native_[in[x]];
        const uint64_t pair = pixel | pixel << 32;
        std::memcpy(row + 8 * x, &pair, 8);
      }
    } else if (whole_multiple) {
      auto* out = reinterpret_cast<uint32_t*>(row);
      for (int x = 0; x < picture.width; ++x) {
        const uint32_t pixel = native_[in[x]];
        for (int k = 0; k < scale; ++k) *out++ = pixel;
      }
    } else {
      for (int x = 0; x < view_width_; ++x) {
        const uint32_t pixel = native_[in[source_column_[static_cast<size_t>(x)]]];
        std::memcpy(row + static_cast<ptrdiff_t>(x) * bytes, &pixel, static_cast<size_t>(bytes));
      }
    }
  }
}

void WindowPicture::draw_black() {
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (SDL_UpdateWindowSurface(window_) != 0) surface_ = nullptr;
  whole_ = surface_ == nullptr;
}

void WindowPicture::show(const IndexedPicture& picture) {
  if (!prepare(picture)) return;
  collect_bands(picture);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  std::vector<SDL_Rect> rects;
  if (whole_) {
    // Black bars around the viewport, then the picture.
    const uint32_t black = SDL_MapRGB(surface_->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, surface_->w, view_y_},
                              {0, view_y_ + view_height_, surface_->w, surface_->h - view_y_ - view_height_},
                              {0, view_y_, view_x_, view_height_},
                              {view_x_ + view_width_, view_y_, surface_->w - view_x_ - view_width_, view_height_}};
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface_, &bar, black);
  }
  for (const Band& band : bands_) {
    draw_band(picture, band);
    const int first = first_view_of(band.first, picture.height, view_height_);
    const int end = first_view_of(band.last + 1, picture.height, view_height_);
    if (end > first) rects.push_back({view_x_, view_y_ + first, view_width_, end - first});
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  int status = 0;
  if (whole_) {
    status = SDL_UpdateWindowSurface(window_);
  } else if (!rects.empty()) {
    status = SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  shown_.width = picture.width, shown_.height = picture.height;
  shown_.indices = picture.indices;
  shown_.dac = picture.dac;
  whole_ = false;
  // A surface lost to a resize the events have not told of yet.
  if (status != 0) invalidate();
}

}  // namespace platform::sdl
