// Host keys to BIOS strokes for the keys that are not text: the program reads
// Enter, Escape, Backspace, Tab, the arrows, Home, End, PgUp, PgDn, Insert,
// Delete, F1..F10 and Alt+X. Printable characters come as text input instead,
// so that the host's keyboard layout decides what a key types.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

namespace platform::sdl {

std::optional<uint16_t> bios_code_for_sdl_key(SDL_Keycode key, uint16_t modifiers);

// True when text typed with these modifiers is not text for the program
// (Alt+letter and Ctrl+letter were no characters on the PC keyboard).
bool modifiers_suppress_text(uint16_t modifiers);

}  // namespace platform::sdl
