// What the render preview reads from POV-Ray over arbitrary bytes: its
// picture, refused or read within its bounds, and its output, kept to short
// lines however it is cut into pieces.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/povray_output.h"
#include "render/ppm_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const render::RgbPicture picture = render::parse_ppm(bytes, 320, 200);
  if (picture.error.empty() && picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
    __builtin_trap();
  render::PovrayOutput output;
  const std::size_t cut = size > 0 ? data[0] % (size + 1) : 0;
  output.take(bytes.substr(0, cut));
  output.take(bytes.substr(cut));
  if (output.progress().size() > 256 || output.first_error().size() > 256 || output.last_line().size() > 256)
    __builtin_trap();
  return 0;
}
