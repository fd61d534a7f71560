// The preview's colour table and pixels, chosen by the quantiser the
// modeller shows its render previews with (ui/picture_quantiser.h).
//
// The standard colours go in as fixed colours, so the quantiser may use them
// where they fit and spends the other 239 on the picture.
#include "datagen/preview_palette.h"

#include <array>
#include <vector>

#include "ui/picture_quantiser.h"

namespace datagen {

IndexedPicture quantise_preview(const RgbImage& image) {
  IndexedPicture picture;
  std::array<ui::DacColour, FIRST_CHOSEN_ENTRY> standard{};
  for (int s = 0; s < FIRST_CHOSEN_ENTRY; ++s)
    standard[std::size_t(s)] = {STANDARD_PALETTE[s][0], STANDARD_PALETTE[s][1], STANDARD_PALETTE[s][2]};
  const ui::QuantisedPicture quantised =
      ui::quantise_picture(image.rgb, image.width, image.height, {standard, LAST_LOADED_ENTRY + 1});
  if (!quantised.error.empty()) {
    picture.error = quantised.error;
    return picture;
  }
  picture.table = standard_colour_table();
  for (std::size_t entry = FIRST_CHOSEN_ENTRY; entry < quantised.colours.size(); ++entry)
    for (std::size_t channel = 0; channel < 3; ++channel)
      picture.table[entry * 3 + channel] = quantised.colours[entry][channel];
  picture.pixels = Canvas(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      picture.pixels.pixel(x, y, quantised.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)]);
  return picture;
}

}  // namespace datagen
