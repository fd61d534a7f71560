// The colour table and pixels from libimagequant.
//
// The fixed colours go in as fixed colours, so the quantiser may use them
// where they fit and spends the other entries on the picture; the chosen
// colours are posterized to 6 bits, the DAC's depth, before the picture is
// mapped. Guarded: a picture the library refuses, or a size that does not
// match the pixels, gives an error and no table.
#include "ui/picture_quantiser.h"

#include <libimagequant.h>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

uint8_t to_8_bits(uint8_t dac) { return uint8_t(dac << 2 | dac >> 4); }

struct Deleters {
  void operator()(liq_attr* p) const { liq_attr_destroy(p); }
  void operator()(liq_image* p) const { liq_image_destroy(p); }
  void operator()(liq_result* p) const { liq_result_destroy(p); }
};

QuantisedPicture failed(const char* why) {
  QuantisedPicture picture;
  picture.error = why;
  return picture;
}

}  // namespace

QuantisedPicture quantise_picture(std::span<const uint8_t> rgb, int width, int height, const QuantiseRequest& request) {
  const std::size_t count = width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) : 0;
  if (count == 0 || rgb.size() != 3 * count) return failed("the picture's size does not match its pixels");
  const int fixed = int(request.fixed.size());
  if (request.entries > 256 || request.entries <= fixed) return failed("no room in the table for the picture");
  std::vector<uint8_t> rgba(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    std::copy_n(&rgb[3 * i], 3, &rgba[4 * i]);
    rgba[4 * i + 3] = 255;
  }
  std::unique_ptr<liq_attr, Deleters> attr(liq_attr_create());
  liq_set_max_colors(attr.get(), request.entries);
  liq_set_min_posterization(attr.get(), 2);
  liq_set_speed(attr.get(), 1);
  std::unique_ptr<liq_image, Deleters> input(liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
  if (!input) return failed("libimagequant refused the image");
  for (const DacColour& c : request.fixed)
    liq_image_add_fixed_color(input.get(), {to_8_bits(c[0]), to_8_bits(c[1]), to_8_bits(c[2]), 255});
  liq_result* raw_result = nullptr;
  if (liq_image_quantize(input.get(), attr.get(), &raw_result) != LIQ_OK)
    return failed("libimagequant found no palette");
  std::unique_ptr<liq_result, Deleters> result(raw_result);
  liq_set_dithering_level(result.get(), 1.0f);
  std::vector<uint8_t> indices(count);
  if (liq_write_remapped_image(result.get(), input.get(), indices.data(), indices.size()) != LIQ_OK)
    return failed("libimagequant could not map the image");
  // Asked for after the mapping, which refines it (libimagequant's advice).
  const liq_palette* palette = liq_get_palette(result.get());

  std::array<int, 256> entry_of{};
  std::vector<int> chosen;
  for (int i = 0; i < int(palette->count); ++i) {
    const liq_color& c = palette->entries[i];
    entry_of[std::size_t(i)] = -1;
    for (int s = 0; s < fixed; ++s) {
      const DacColour& f = request.fixed[std::size_t(s)];
      if (c.r == to_8_bits(f[0]) && c.g == to_8_bits(f[1]) && c.b == to_8_bits(f[2])) entry_of[std::size_t(i)] = s;
    }
    if (entry_of[std::size_t(i)] < 0) chosen.push_back(i);
  }
  if (fixed + int(chosen.size()) > request.entries)
    return failed("libimagequant gave more colours than the table holds");
  // The rounding kept the low two bits a copy of the high ones: the top six
  // are the DAC value.
  auto dac = [palette](int i) {
    const liq_color& c = palette->entries[i];
    return DacColour{uint8_t(c.r >> 2), uint8_t(c.g >> 2), uint8_t(c.b >> 2)};
  };
  auto brightness = [&dac](int i) {
    const DacColour c = dac(i);
    return std::array<int, 4>{299 * c[0] + 587 * c[1] + 114 * c[2], c[0], c[1], c[2]};
  };
  std::sort(chosen.begin(), chosen.end(), [&](int a, int b) { return brightness(a) < brightness(b); });

  QuantisedPicture picture;
  picture.colours.assign(request.fixed.begin(), request.fixed.end());
  for (std::size_t rank = 0; rank < chosen.size(); ++rank) {
    entry_of[std::size_t(chosen[rank])] = fixed + int(rank);
    picture.colours.push_back(dac(chosen[rank]));
  }
  picture.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) picture.pixels[i] = uint8_t(entry_of[indices[i]]);
  return picture;
}

}  // namespace ui
