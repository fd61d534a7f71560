// A true-colour picture in the DAC's 256 colours: a colour table chosen for
// the picture by libimagequant, and the picture mapped onto it with
// dithering. The render preview shows POV-Ray's pictures with it, and
// datagen makes the texture previews with it, so this header stands on the
// standard library alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ui {

// A DAC colour: red, green, blue of 6 bits each.
using DacColour = std::array<uint8_t, 3>;

struct QuantiseRequest {
  // Colours that keep the first entries, in order, whatever the picture (the
  // texture picker's texts and lines need the standard 16); the quantiser
  // also uses them where they fit the picture.
  std::span<const DacColour> fixed;
  // How many entries the table may fill, the fixed ones included (at most 256).
  int entries = 256;
};

struct QuantisedPicture {
  // One entry per pixel, row by row.
  std::vector<uint8_t> pixels;
  // Entry by entry: the fixed colours, then the chosen ones from dark to
  // light (so that a grid of the entries is a ramp rather than noise).
  std::vector<DacColour> colours;
  std::string error;  // empty when the quantiser succeeded
};

// `rgb` holds width x height pixels of 8-bit red, green, blue, row by row.
// The colours are chosen on the DAC's 6 bits before the picture is mapped,
// so the dithering works with the colours the screen will show; it is left
// out at edges and where it would only add noise.
QuantisedPicture quantise_picture(std::span<const uint8_t> rgb, int width, int height, const QuantiseRequest& request);

}  // namespace ui
