// The picture file around an image. Guards: the header is checked to state
// the image size exactly, since the program reads exactly that many bytes.
#include "datagen/picture_file.h"

#include "datagen/canvas.h"
#include "datagen/output.h"

namespace datagen {

ColourTable standard_colour_table() {
  ColourTable table{};
  for (int entry = 0; entry < 16; ++entry)
    for (int channel = 0; channel < 3; ++channel)
      table[std::size_t(entry * 3 + channel)] = STANDARD_PALETTE[entry][channel];
  return table;
}

std::vector<uint8_t> picture_file(const ColourTable& table, const std::vector<uint8_t>& image) {
  int size = int(image.size());
  // The program reads the size as b0 * 255 + b1 with both bytes signed.
  int b0 = (size + 127) / 255, b1 = size - 255 * b0;
  if (b0 > 127 || b1 < -128 || b1 > 127 || b0 * 255 + b1 != size) fail("picture of %d bytes has no size header", size);
  std::vector<uint8_t> file;
  file.reserve(2 + table.size() + 1 + image.size());
  file.push_back(uint8_t(int8_t(b0)));
  file.push_back(uint8_t(int8_t(b1)));
  file.insert(file.end(), table.begin(), table.end());
  // The one byte more that the format carries.
  file.push_back(0);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

}  // namespace datagen
