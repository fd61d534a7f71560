// The scan codes of the US keyboard the BIOS reported; a shifted character
// shares the scan code of its key.
#include "platform/replay/bios_keys.h"

#include <array>
#include <cctype>
#include <charconv>

#include "platform/ascii.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

struct KeyRow {
  const char* characters;  // unshifted then shifted, one key per pair
  uint8_t first_scan;
};

// Each row of keys has consecutive scan codes.
constexpr std::array<KeyRow, 6> KEY_ROWS = {{
    {"1!2@3#4$5%6^7&8*9(0)-_=+", 0x02},
    {"qQwWeErRtTyYuUiIoOpP[{]}", 0x10},
    {"aAsSdDfFgGhHjJkKlL;:'\"`~", 0x1E},
    {"\\|", 0x2B},
    {"zZxXcCvVbBnNmM,<.>/?", 0x2C},
    {"  ", 0x39},
}};

struct NamedKey {
  const char* name;
  uint16_t code;
};

constexpr std::array<NamedKey, 15> NAMED_KEYS = {{
    {"Enter", KEY_ENTER},
    {"Escape", KEY_ESCAPE},
    {"Backspace", KEY_BACKSPACE},
    {"Tab", KEY_TAB},
    {"Delete", KEY_DELETE},
    {"Insert", KEY_INSERT},
    {"Home", KEY_HOME},
    {"End", KEY_END},
    {"PgUp", KEY_PGUP},
    {"PgDn", KEY_PGDN},
    {"Up", KEY_UP},
    {"Down", KEY_DOWN},
    {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT},
    {"Alt+X", KEY_ALT_X},
}};

}  // namespace

std::optional<uint16_t> bios_code_for_character(unsigned char ch) {
  if (ch < 0x20 || ch > 0x7E) return std::nullopt;
  for (const KeyRow& row : KEY_ROWS) {
    const std::string_view keys(row.characters);
    const std::size_t at = keys.find(static_cast<char>(ch));
    if (at != std::string_view::npos) return static_cast<uint16_t>((row.first_scan + at / 2) << 8 | ch);
  }
  return std::nullopt;
}

std::optional<uint16_t> bios_code_for_key_name(std::string_view name) {
  for (const NamedKey& key : NAMED_KEYS)
    if (same_ignoring_case(name, key.name)) return key.code;
  // F1..F10 have consecutive scan codes.
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + 1, end, number);
    if (error == std::errc() && stop == end && name[1] != '0' && number >= 1 && number <= 10)
      return static_cast<uint16_t>(KEY_F1 + ((number - 1) << 8));
  }
  return std::nullopt;
}

}  // namespace platform
