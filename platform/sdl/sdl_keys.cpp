// The key table of the window front end.
#include "platform/sdl/sdl_keys.h"

#include <array>

#include "platform/keyboard.h"

namespace platform::sdl {
namespace {

struct KeyPair {
  SDL_Keycode key;
  uint16_t code;
};

constexpr std::array<KeyPair, 16> PLAIN_KEYS = {{
    {SDLK_RETURN, KEY_ENTER},
    {SDLK_KP_ENTER, KEY_ENTER},
    {SDLK_ESCAPE, KEY_ESCAPE},
    {SDLK_BACKSPACE, KEY_BACKSPACE},
    {SDLK_TAB, KEY_TAB},
    {SDLK_UP, KEY_UP},
    {SDLK_DOWN, KEY_DOWN},
    {SDLK_LEFT, KEY_LEFT},
    {SDLK_RIGHT, KEY_RIGHT},
    {SDLK_HOME, KEY_HOME},
    {SDLK_END, KEY_END},
    {SDLK_PAGEUP, KEY_PGUP},
    {SDLK_PAGEDOWN, KEY_PGDN},
    {SDLK_INSERT, KEY_INSERT},
    {SDLK_DELETE, KEY_DELETE},
    {SDLK_F1, KEY_F1},
}};

}  // namespace

std::optional<uint16_t> bios_code_for_sdl_key(SDL_Keycode key, uint16_t modifiers) {
  if (modifiers & KMOD_ALT) {
    if (key == SDLK_x) return KEY_ALT_X;
    return std::nullopt;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<uint16_t>(KEY_F1 + ((key - SDLK_F1) << 8));
  for (const KeyPair& pair : PLAIN_KEYS)
    if (pair.key == key) return pair.code;
  return std::nullopt;
}

// Right Alt is AltGr on most layouts outside the US (and may come with Ctrl):
// the characters it types are text.
bool modifiers_suppress_text(uint16_t modifiers) {
  if (modifiers & KMOD_LALT) return true;
  return (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_RALT) == 0;
}

}  // namespace platform::sdl
