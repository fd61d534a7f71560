// Feeds arbitrary bytes to the graphics font file reader: a malformed file
// must be refused as a whole, never read past, and a parsed one must draw.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto fonts = platform::parse_font_file(std::span<const uint8_t>(data, size));
  if (!fonts) return 0;
  int chosen = platform::select_font(*fonts, "t'helv'h10w12b");
  if (chosen >= 0) {
    const platform::GraphicsFont& font = (*fonts)[static_cast<std::size_t>(chosen)];
    char text[256];
    for (int i = 0; i < 256; ++i) text[i] = static_cast<char>(i);
    (void)font.text_width(std::string_view(text, sizeof text));
  }
  return 0;
}
