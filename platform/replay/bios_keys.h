// BIOS key codes for what a person types: characters and the named keys the
// program reads. Both front ends deliver keys through these, so a script and a
// window give the program the same strokes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The stroke of a printable ASCII character (0x20..0x7E) on a US keyboard:
// its scan code in the high byte, the character in the low byte. None for any
// other byte, which the keyboard cannot type.
std::optional<uint16_t> bios_code_for_character(unsigned char ch);

// The stroke of a named key: Enter, Escape, Backspace, Tab, Delete, Insert,
// Home, End, PgUp, PgDn, Up, Down, Left, Right, F1..F10, Alt+X (names match
// without regard to case). None for an unknown name.
std::optional<uint16_t> bios_code_for_key_name(std::string_view name);

}  // namespace platform
