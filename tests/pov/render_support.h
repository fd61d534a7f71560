// Rendering the writer's files in POV-Ray and looking at the pictures.
//
// render() runs, from the scene's own folder, exactly (160 x 120 unless asked)
//   povray +I<f>.pov +O<f>.ppm +FP +W160 +H120 -D +MV1.0 +Q0 -GD -GR -GS
// At +Q0 every object is a flat silhouette in round(255 x its colour), so an
// object is found by its colour and compared with where the camera's
// projection puts its box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/modeller_test.h"

namespace tests {

constexpr int RENDER_WIDTH = 160;
constexpr int RENDER_HEIGHT = 120;

bool povray_installed();

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// The flat colour POV-Ray draws for a scene colour at +Q0.
Rgb flat(Vec colour);

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  Rgb at(int x, int y) const;
};

struct Render {
  int status = -1;
  std::string log;
  Picture picture;
  bool ok() const;  // exit status 0, no "Parse Error", a picture
};

// Renders "<name>.pov" in `folder`.
Render render(const std::string& folder, const std::string& name, int width = RENDER_WIDTH, int height = RENDER_HEIGHT);

// POV-Ray's camera as the writer declares it: direction length 1, up <0 1 0>,
// right <1.3333 0 0>, turned to look at the look-at point.
class Projection {
 public:
  Projection(Vec location, Vec look_at);
  // Pixel coordinates (x right, y down) of a scene point.
  void project(Vec p, float& px, float& py) const;

 private:
  Vec location_, forward_, right_, up_;
};

// Where the pixels of one colour lie.
struct Silhouette {
  int count = 0;
  int x_min = 0, x_max = -1, y_min = 0, y_max = -1;
  float cx = 0, cy = 0;
};
Silhouette find(const Picture& picture, Rgb colour);
// The same inside a window of pixels (inclusive), so that objects of one
// colour elsewhere in the picture do not count.
Silhouette find(const Picture& picture, Rgb colour, int x1, int y1, int x2, int y2);

// How far the outline of the pixels of `colour` agrees with the convex
// outline of `points` (pixel coordinates): both outlines are filled at the
// pixel centres and compared by intersection over union, 1 for the same.
struct Point2 {
  float x, y;
};
float outline_overlap(const Picture& picture, Rgb colour, const std::vector<Point2>& points);

// Checks that the pixels of `colour` round the projection of the box (centre
// +- half) stand inside it, fill most of its width and height, and centre on
// it. Pixels of that colour further away than the box's own size belong to
// other objects and are not looked at.
void expect_object(const Picture& picture, const Projection& camera, Rgb colour, Vec centre, Vec half,
                   const char* what);

}  // namespace tests
