// The choice list that every chooser writes its entries into before the list
// window shows them: file lists, shape and group lists, the colour and
// texture lists.
#pragma once

#include <array>
#include <cstring>

namespace ui {

constexpr int CHOICE_LIST_CAPACITY = 300;
constexpr int CHOICE_ENTRY_SIZE = 34;

// 300 entries of 34 bytes: a NUL-terminated text, and for the colour and
// texture lists three 32-bit floats at byte offsets 22, 26 and 30.
struct ChoiceList {
  std::array<std::array<char, CHOICE_ENTRY_SIZE>, CHOICE_LIST_CAPACITY> entries{};

  const char* text(int i) const { return entries[static_cast<std::size_t>(i)].data(); }
  // Copies at most `room` - 1 characters (22 for colour and texture entries).
  void set_text(int i, const char* text, int room = CHOICE_ENTRY_SIZE) {
    auto& entry = entries[static_cast<std::size_t>(i)];
    std::size_t n = std::strlen(text);
    if (n > static_cast<std::size_t>(room - 1)) n = static_cast<std::size_t>(room - 1);
    std::memcpy(entry.data(), text, n);
    entry[n] = '\0';
  }
  float value(int i, int offset) const {
    float f;
    std::memcpy(&f, entries[static_cast<std::size_t>(i)].data() + offset, sizeof f);
    return f;
  }
  void set_value(int i, int offset, float f) {
    std::memcpy(entries[static_cast<std::size_t>(i)].data() + offset, &f, sizeof f);
  }
};

}  // namespace ui
