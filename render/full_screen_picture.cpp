// The picture in the 256-colour mode. The image goes in through put_image in
// the layout of that mode (a 4-byte size header, one byte a pixel).
#include "render/full_screen_picture.h"

#include <vector>

#include "platform/vga.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace render {

void show_full_screen_picture(ui::Screen& m, const ui::QuantisedPicture& picture, int width, int height) {
  platform::Vga& vga = m.vga;
  vga.set_mode(platform::VideoMode::Colour256);
  for (std::size_t entry = 0; entry < picture.colours.size(); ++entry) {
    const ui::DacColour& c = picture.colours[entry];
    vga.set_dac_entry(int(entry), c[0], c[1], c[2]);
  }
  std::vector<uint8_t> image{uint8_t(width & 0xFF), uint8_t(width >> 8), uint8_t(height & 0xFF), uint8_t(height >> 8)};
  image.insert(image.end(), picture.pixels.begin(), picture.pixels.end());
  // The pointer would stand in the picture; a click still ends it.
  ui::PointerHidden hidden(m.mouse);
  vga.put_image(0, 0, image);
  ui::wait_click_or_key(m);
}

}  // namespace render
