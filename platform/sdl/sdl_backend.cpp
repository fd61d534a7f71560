// The window: presenting the picture, delivering events, sleeping while the
// program waits.
//
// A present keeps the VGA's colour indices with the pointer composed in
// (screen.cpp); the window picture turns the rows that changed into the
// window's own pixels (window_picture.cpp). A frame is shown at most every
// FRAME_MS while the program keeps changing the picture, and always before it
// sleeps, so a busy redraw is not slowed down by presents and an idle screen
// is always up to date. The system cursor is hidden over the window: the
// driver's pointer is in the picture.
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/replay/bios_keys.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/vga.h"

namespace platform::sdl {
namespace {

constexpr uint32_t FRAME_MS = 16;
// Sleep while idle: short while the program watches the clock (its pauses
// keep their length), longer while it waits for input (any event wakes it).
constexpr int IDLE_CLOCK_MS = 1, IDLE_INPUT_MS = 10;
// Keyboard polls after which a button change stops waiting for a program
// that does not read the mouse (it is typing into a prompt).
constexpr int BUTTON_PATIENCE_POLLS = 100;

bool is_button_event(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}

std::string sdl_error(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

struct SdlBackend::Sdl {
  SDL_Window* window = nullptr;
  std::unique_ptr<WindowPicture> picture;
  uint32_t start_ticks = 0;
  // Events taken from SDL and not yet delivered (see pump).
  std::deque<SDL_Event> events;

  ~Sdl() {
    picture.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

SdlBackend::SdlBackend() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowError(sdl_error("cannot start the video"));
  sdl_ = std::make_unique<Sdl>();
  // Without a display SDL falls back to a driver that shows nothing, and the
  // modeller would wait unseen for a user who cannot reach it. Those drivers
  // serve only when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr)
    throw WindowError("no display to open the window on (is DISPLAY set?)");

  // Twice the VGA size when the display has room for it.
  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= 2 * 640 && usable.h >= 2 * 480 + 64) scale = 2;
  sdl_->window = SDL_CreateWindow("VEXA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale, 480 * scale,
                                  SDL_WINDOW_RESIZABLE);
  if (sdl_->window == nullptr) throw WindowError(sdl_error("cannot open the window"));
  sdl_->picture = std::make_unique<WindowPicture>(sdl_->window);
  if (SDL_GetWindowSurface(sdl_->window) == nullptr) throw WindowError(sdl_error("cannot draw in the window"));
  SDL_ShowCursor(SDL_DISABLE);
  // Dropped files carry memory of their own and mean nothing to the program.
  SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
  SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
  SDL_StartTextInput();
  sdl_->start_ticks = SDL_GetTicks();
  frame_waiting_ = true;
  render();
}

SdlBackend::~SdlBackend() = default;

uint32_t SdlBackend::now_ms() { return SDL_GetTicks() - sdl_->start_ticks; }

void SdlBackend::present(const Screen& screen) {
  picture_width_ = screen.width(), picture_height_ = screen.height();
  pending_.width = picture_width_, pending_.height = picture_height_;
  screen.compose_indices(pending_.indices);
  pending_.dac = screen.vga().dac();
  frame_waiting_ = true;
  if (now_ms() - last_render_ms_ >= FRAME_MS) render();
}

void SdlBackend::render() {
  sdl_->picture->show(pending_);
  frame_waiting_ = false;
  last_render_ms_ = now_ms();
}

// A press and its release that reach the queue together (a quick click, or
// a click while the program was busy) would be delivered in one pump, and the
// program, which only ever sees the buttons held now, would miss the click.
// So once a button change is delivered, the events after it wait until the
// program has read the mouse (the read after this very pump counts), or, if
// it only polls the keyboard, for BUTTON_PATIENCE_POLLS polls.
void SdlBackend::pump(Poll what, InputSink& sink) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) sdl_->events.push_back(event);
  while (!sdl_->events.empty()) {
    if (button_unseen_ && is_button_event(sdl_->events.front())) break;
    event = sdl_->events.front();
    sdl_->events.pop_front();
    deliver(event, sink);
  }
  if (what == Poll::Mouse) button_unseen_ = false;
  if (what == Poll::Keyboard && button_unseen_ && ++keyboard_polls_unseen_ >= BUTTON_PATIENCE_POLLS)
    button_unseen_ = false;
}

void SdlBackend::deliver(const SDL_Event& event, InputSink& sink) {
  const auto to_pixel = [this](int window_x, int window_y, int& x, int& y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(sdl_->window, &width, &height);
    // Text mode keeps the mapping of the last graphics mode, as the driver
    // keeps its limits.
    window_to_pixel(viewport_for(width, height), picture_width_ > 0 ? picture_width_ : 640,
                    picture_height_ > 0 ? picture_height_ : 480, window_x, window_y, x, y);
  };
  int x = 0, y = 0;
  switch (event.type) {
    case SDL_QUIT:
      throw SessionEnded(1);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw SessionEnded(1);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        sdl_->picture->invalidate();
        frame_waiting_ = true;
      }
      break;
    case SDL_MOUSEMOTION:
      to_pixel(event.motion.x, event.motion.y, x, y);
      sink.pointer_moved(x, y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const unsigned bit = event.button.button == SDL_BUTTON_LEFT    ? 1u
                           : event.button.button == SDL_BUTTON_RIGHT ? 2u
                                                                     : 0u;
      if (bit == 0) break;
      to_pixel(event.button.x, event.button.y, x, y);
      sink.pointer_moved(x, y);
      buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
      sink.buttons_changed(buttons_);
      button_unseen_ = true;
      keyboard_polls_unseen_ = 0;
      break;
    }
    case SDL_TEXTINPUT:
      if (modifiers_suppress_text(static_cast<uint16_t>(SDL_GetModState()))) break;
      for (const char* c = event.text.text; *c != '\0'; ++c)
        if (const std::optional<uint16_t> code = bios_code_for_character(static_cast<unsigned char>(*c)))
          sink.key_pressed(*code);
      break;
    case SDL_KEYDOWN:
      if (const std::optional<uint16_t> code = bios_code_for_sdl_key(event.key.keysym.sym, event.key.keysym.mod))
        sink.key_pressed(*code);
      break;
    default:
      break;
  }
}

void SdlBackend::idle(Poll what) {
  if (frame_waiting_) render();
  SDL_WaitEventTimeout(nullptr, what == Poll::Clock ? IDLE_CLOCK_MS : IDLE_INPUT_MS);
}

void SdlBackend::console(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void SdlBackend::pointer_warped(int x, int y) {
  if (SDL_GetMouseFocus() != sdl_->window || picture_width_ <= 0 || picture_height_ <= 0) return;
  int width = 0, height = 0, window_x = 0, window_y = 0;
  SDL_GetWindowSize(sdl_->window, &width, &height);
  pixel_to_window(viewport_for(width, height), picture_width_, picture_height_, x, y, window_x, window_y);
  SDL_WarpMouseInWindow(sdl_->window, window_x, window_y);
}

}  // namespace platform::sdl
