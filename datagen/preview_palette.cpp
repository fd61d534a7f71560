// The preview's colour table and pixels from libimagequant.
//
// The standard colours go in as fixed colours, so the quantiser may use them
// where they fit and spends the other 239 on the picture; the chosen colours
// are posterized to 6 bits, the DAC's depth, before the image is mapped, so
// the dithering works with the colours the screen will show. The chosen
// entries are sorted by brightness, which makes the picker's grid of the 256
// entries a ramp rather than noise.
#include "datagen/preview_palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace datagen {

namespace {

uint8_t to_8_bits(uint8_t dac) { return uint8_t(dac << 2 | dac >> 4); }

struct Deleters {
  void operator()(liq_attr* p) const { liq_attr_destroy(p); }
  void operator()(liq_image* p) const { liq_image_destroy(p); }
  void operator()(liq_result* p) const { liq_result_destroy(p); }
};

}  // namespace

IndexedPicture quantise_preview(const RgbImage& image) {
  IndexedPicture picture;
  const int w = image.width, h = image.height;
  std::vector<uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
  for (std::size_t i = 0; i < std::size_t(w) * std::size_t(h); ++i) {
    std::copy_n(&image.rgb[3 * i], 3, &rgba[4 * i]);
    rgba[4 * i + 3] = 255;
  }
  std::unique_ptr<liq_attr, Deleters> attr(liq_attr_create());
  liq_set_max_colors(attr.get(), LAST_LOADED_ENTRY + 1);
  liq_set_min_posterization(attr.get(), 2);
  liq_set_speed(attr.get(), 1);
  std::unique_ptr<liq_image, Deleters> input(liq_image_create_rgba(attr.get(), rgba.data(), w, h, 0));
  if (!input) {
    picture.error = "libimagequant refused the image";
    return picture;
  }
  for (const auto& c : STANDARD_PALETTE)
    liq_image_add_fixed_color(input.get(), {to_8_bits(c[0]), to_8_bits(c[1]), to_8_bits(c[2]), 255});
  liq_result* raw_result = nullptr;
  if (liq_image_quantize(input.get(), attr.get(), &raw_result) != LIQ_OK) {
    picture.error = "libimagequant found no palette";
    return picture;
  }
  std::unique_ptr<liq_result, Deleters> result(raw_result);
  liq_set_dithering_level(result.get(), 1.0f);
  std::vector<uint8_t> indices(std::size_t(w) * std::size_t(h));
  if (liq_write_remapped_image(result.get(), input.get(), indices.data(), indices.size()) != LIQ_OK) {
    picture.error = "libimagequant could not map the image";
    return picture;
  }
  // Asked for after the mapping, which refines it (libimagequant's advice).
  const liq_palette* palette = liq_get_palette(result.get());

  std::array<int, 256> entry_of{};
  std::vector<int> chosen;
  for (int i = 0; i < int(palette->count); ++i) {
    const liq_color& c = palette->entries[i];
    entry_of[std::size_t(i)] = -1;
    for (int s = 0; s < FIRST_CHOSEN_ENTRY; ++s)
      if (c.r == to_8_bits(STANDARD_PALETTE[s][0]) && c.g == to_8_bits(STANDARD_PALETTE[s][1]) &&
          c.b == to_8_bits(STANDARD_PALETTE[s][2]))
        entry_of[std::size_t(i)] = s;
    if (entry_of[std::size_t(i)] < 0) chosen.push_back(i);
  }
  if (FIRST_CHOSEN_ENTRY + int(chosen.size()) > LAST_LOADED_ENTRY + 1) {
    picture.error = "libimagequant gave more colours than the table holds";
    return picture;
  }
  // The rounding kept the low two bits a copy of the high ones: the top six
  // are the DAC value.
  auto dac = [palette](int i) {
    const liq_color& c = palette->entries[i];
    return std::array<int, 3>{c.r >> 2, c.g >> 2, c.b >> 2};
  };
  auto brightness = [&dac](int i) {
    std::array<int, 3> c = dac(i);
    return std::array<int, 4>{299 * c[0] + 587 * c[1] + 114 * c[2], c[0], c[1], c[2]};
  };
  std::sort(chosen.begin(), chosen.end(), [&](int a, int b) { return brightness(a) < brightness(b); });
  picture.table = standard_colour_table();
  for (std::size_t rank = 0; rank < chosen.size(); ++rank) {
    const int entry = FIRST_CHOSEN_ENTRY + int(rank);
    entry_of[std::size_t(chosen[rank])] = entry;
    for (int channel = 0; channel < 3; ++channel)
      picture.table[std::size_t(entry * 3 + channel)] = uint8_t(dac(chosen[rank])[std::size_t(channel)]);
  }
  picture.pixels = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      picture.pixels.pixel(x, y, entry_of[indices[std::size_t(y) * std::size_t(w) + std::size_t(x)]]);
  return picture;
}

}  // namespace datagen
