// The picture POV-Ray wrote: a binary PPM file ("P6", 8 bits a channel).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace render {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width x height x 3, row by row
  std::string error;         // empty when the picture was read
};

// The picture of the PPM bytes: the header "P6", width, height and 255,
// separated by white space, with the comment lines POV-Ray puts among them,
// one white-space byte, then the pixels. Anything else, a size beyond
// `most_width` x `most_height` or fewer pixel bytes than the header says
// gives an error and no pixels.
RgbPicture parse_ppm(std::string_view bytes, int most_width, int most_height);

// The same from a file (a DOS name).
RgbPicture read_ppm(std::string_view dos_name, int most_width, int most_height);

}  // namespace render
