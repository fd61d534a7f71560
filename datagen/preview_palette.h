// A rendered preview in the 256 colours of one picture, for the 320 x 200
// mode where the texture picker shows it.
#pragma once

#include <string>

#include "datagen/canvas.h"
#include "datagen/picture_file.h"
#include "datagen/preview_render.h"

namespace datagen {

// Entries 0..15 keep the standard colours (the picker's texts and lines are
// drawn in 7 and 15 over the loaded table); 16..254 are chosen for the
// picture; 255 stays black and unused, since the loader leaves that DAC
// entry as it was.
constexpr int FIRST_CHOSEN_ENTRY = 16, LAST_LOADED_ENTRY = 254;

struct IndexedPicture {
  Canvas pixels{0, 0};
  ColourTable table{};
  std::string error;  // empty when the quantiser succeeded
};

// Chooses the colours with the modeller's quantiser (ui/picture_quantiser.h:
// the standard colours fixed, the others on the DAC's 6 bits) and maps the
// image onto them with its dithering.
IndexedPicture quantise_preview(const RgbImage& image);

}  // namespace datagen
