// A test helper for the window session: reads the pixels of an X window.
//
//   x_window_probe pixel WINDOW X Y     prints "R G B" of one pixel
//   x_window_probe area WINDOW X Y      prints a hash of the 19 x 19 pixels
//                                       centred on (X, Y), where a pointer
//                                       with its hot spot there is drawn
//   x_window_probe shot WINDOW FILE.png writes the whole window
//   x_window_probe count WINDOW X1 Y1 X2 Y2 R G B
//                                       prints how many pixels of the
//                                       rectangle (edges included) have
//                                       exactly that colour
//
// The display is $DISPLAY. Exit status 1 when the window cannot be read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int fail(const char* message) {
  std::fprintf(stderr, "x_window_probe: %s\n", message);
  return 1;
}

unsigned channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4)
    return fail("usage: pixel WINDOW X Y | area WINDOW X Y | shot WINDOW FILE.png | count WINDOW X1 Y1 X2 Y2 R G B");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return fail("cannot open the display");
  const Window window = std::strtoul(argv[2], nullptr, 0);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return fail("no such window");
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return fail("cannot read the window");
  const auto rgb_at = [&](int x, int y, unsigned char* out) {
    const unsigned long pixel = XGetPixel(image, x, y);
    out[0] = static_cast<unsigned char>(channel(pixel, image->red_mask));
    out[1] = static_cast<unsigned char>(channel(pixel, image->green_mask));
    out[2] = static_cast<unsigned char>(channel(pixel, image->blue_mask));
  };
  int status = 0;
  if (std::strcmp(argv[1], "pixel") == 0 && argc == 5) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (x < 0 || y < 0 || x >= attributes.width || y >= attributes.height) {
      status = fail("pixel outside the window");
    } else {
      unsigned char rgb[3];
      rgb_at(x, y, rgb);
      std::printf("%d %d %d\n", rgb[0], rgb[1], rgb[2]);
    }
  } else if (std::strcmp(argv[1], "area") == 0 && argc == 5) {
    const int cx = std::atoi(argv[3]), cy = std::atoi(argv[4]);
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (int y = cy - 9; y <= cy + 9; ++y) {
      for (int x = cx - 9; x <= cx + 9; ++x) {
        unsigned char rgb[3] = {0, 0, 0};
        if (x >= 0 && y >= 0 && x < attributes.width && y < attributes.height) rgb_at(x, y, rgb);
        for (const unsigned char c : rgb) hash = (hash ^ c) * 1099511628211ull;
      }
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
  } else if (std::strcmp(argv[1], "count") == 0 && argc == 10) {
    const int x1 = std::atoi(argv[3]), y1 = std::atoi(argv[4]), x2 = std::atoi(argv[5]), y2 = std::atoi(argv[6]);
    const int want[3] = {std::atoi(argv[7]), std::atoi(argv[8]), std::atoi(argv[9])};
    long count = 0;
    for (int y = y1 < 0 ? 0 : y1; y <= y2 && y < attributes.height; ++y) {
      for (int x = x1 < 0 ? 0 : x1; x <= x2 && x < attributes.width; ++x) {
        unsigned char rgb[3];
        rgb_at(x, y, rgb);
        if (rgb[0] == want[0] && rgb[1] == want[1] && rgb[2] == want[2]) ++count;
      }
    }
    std::printf("%ld\n", count);
  } else if (std::strcmp(argv[1], "shot") == 0) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(attributes.width) * attributes.height * 3);
    for (int y = 0; y < attributes.height; ++y)
      for (int x = 0; x < attributes.width; ++x)
        rgb_at(x, y, &rgb[(static_cast<std::size_t>(y) * attributes.width + x) * 3]);
    if (stbi_write_png(argv[3], attributes.width, attributes.height, 3, rgb.data(), attributes.width * 3) == 0)
      status = fail("cannot write the PNG file");
  } else {
    status = fail("unknown request");
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return status;
}
