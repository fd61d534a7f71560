// Rendering with POV-Ray and reading its pictures (see render_support.h).
#include "tests/pov/render_support.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tests {

namespace {

// POV-Ray is run on a scene file, its PPM picture is read back, and the pixels of one exact colour
// are compared with where the geometry should appear. render produces the picture; find and
// outline_overlap pick out pixels by colour, so an object under test needs a colour that nothing
// near it shares. Projection computes the expected place for a picture of RENDER_WIDTH by
// RENDER_HEIGHT, so pictures checked against it must be rendered at that size.
Vec sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// The vector must not have zero length, since its components are divided by it.
Vec unit(Vec a) {
  const float n = std::sqrt(dot(a, a));
  return {a.x / n, a.y / n, a.z / n};
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A binary PPM (P6, 8 bits) with POV-Ray's comment lines in the header.
Picture read_ppm(const std::string& bytes) {
  // Every early return hands back this picture unfilled, which Render::ok() recognises by its
  // width.
  Picture p;
  std::size_t i = 0;
  auto token = [&]() {
    for (;;) {
      while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
      if (i < bytes.size() && bytes[i] == '#') {
        while (i < bytes.size() && bytes[i] != '\n') ++i;
        continue;
      }
      break;
    }
    const std::size_t start = i;
    while (i < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    return bytes.substr(start, i - start);
  };
  if (token() != "P6") return p;
  const int width = std::atoi(token().c_str());
  const int height = std::atoi(token().c_str());
  if (token() != "255") return p;
  // Exactly one whitespace byte separates the header from the pixels. Skipping more would swallow
  // pixel bytes that happen to equal a space or a line feed.
  ++i;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  // A file cut short is rejected here, before the copy below could run past its end.
  if (width <= 0 || height <= 0 || bytes.size() - i < size) return p;
  p.width = width, p.height = height;
  p.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.begin() + static_cast<std::ptrdiff_t>(i + size));
  return p;
}

// Twice the signed area of the triangle: o (0,0), a (1,0), b (0,1) gives 1, a left turn, and
// swapping a and b gives -1. Zero means the points are in line.
float turn(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain: the corners of the hull in order, each one a turn
// to the left (turn() > 0) as the inside test of fill() expects.
std::vector<Point2> convex_hull(std::vector<Point2> points) {
  std::sort(points.begin(), points.end(), [](Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  // The lower and the upper chain are built in the same array, hence room for twice the points.
  std::vector<Point2> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The last sorted point already ends the lower chain, so this pass starts one before it, and
  // `lower` keeps it from removing that chain's points.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain ends on the starting point again, so that repeat is dropped. Points all in one
  // line leave two corners, for which fill() marks nothing.
  hull.resize(k - 1);
  return hull;
}

// The pixels whose centres lie inside the hull or on its edge.
std::vector<bool> fill(const std::vector<Point2>& hull, int width, int height) {
  std::vector<bool> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
  if (hull.size() < 3) return mask;
  float x_lo = hull[0].x, x_hi = x_lo, y_lo = hull[0].y, y_hi = y_lo;
  for (const Point2 p : hull)
    x_lo = std::min(x_lo, p.x), x_hi = std::max(x_hi, p.x), y_lo = std::min(y_lo, p.y), y_hi = std::max(y_hi, p.y);
  for (int y = std::max(0, static_cast<int>(y_lo) - 1); y < std::min(height, static_cast<int>(y_hi) + 2); ++y)
    for (int x = std::max(0, static_cast<int>(x_lo) - 1); x < std::min(width, static_cast<int>(x_hi) + 2); ++x) {
      const Point2 c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      bool in = true;
      // The small negative tolerance keeps centres lying on an edge inside despite rounding.
      for (std::size_t i = 0; in && i < hull.size(); ++i) in = turn(hull[i], hull[(i + 1) % hull.size()], c) >= -1e-3f;
      mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = in;
    }
  return mask;
}

}  // namespace

// The result is the shared area of the two filled hulls divided by their joint area. With 100
// rendered and 120 drawn pixels, 90 of them common, it is 90 / 130, about 0.69. Because hulls are
// compared, gaps inside the rendered shape do not lower it, but hollows in its outline go
// unnoticed.
float outline_overlap(const Picture& picture, Rgb colour, const std::vector<Point2>& points) {
  std::vector<Point2> pixels;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) == colour) pixels.push_back({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
  const std::vector<bool> rendered = fill(convex_hull(pixels), picture.width, picture.height);
  const std::vector<bool> drawn = fill(convex_hull(points), picture.width, picture.height);
  int both = 0, either = 0;
  for (std::size_t i = 0; i < rendered.size(); ++i) both += rendered[i] && drawn[i], either += rendered[i] || drawn[i];
  return either == 0 ? 0.0f : static_cast<float>(both) / static_cast<float>(either);
}

bool povray_installed() { return std::system("command -v povray >/dev/null 2>&1") == 0; }

// Colours are matched exactly, so rounding matters: 0.5 becomes 127.5 and then 128.
Rgb flat(Vec c) {
  return {static_cast<int>(std::lround(255 * c.x)), static_cast<int>(std::lround(255 * c.y)),
          static_cast<int>(std::lround(255 * c.z))};
}

Rgb Picture::at(int x, int y) const {
  // No pixel can have negative components, so a position outside the picture matches no real
  // colour.
  if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

bool Render::ok() const { return status == 0 && log.find("Parse Error") == std::string::npos && picture.width > 0; }

Render render(const std::string& folder, const std::string& name, int width, int height) {
  // Quality 0 shows plain colours without lighting, which the exact colour match relies on, and
  // +MV1.0 selects the old scene language. Changing into the folder first lets the scene find
  // other files by bare names.
  const std::string command = "cd '" + folder + "' && povray +I" + name + ".pov +O" + name + ".ppm +FP +W" +
                              std::to_string(width) + " +H" + std::to_string(height) + " -D +MV1.0 +Q0 -GD -GR -GS >" +
                              name + ".log 2>&1";
  Render r;
  const int raw = std::system(command.c_str());
  // system() returns a wait status, not the exit code; a run that did not exit normally becomes -1
  // and so fails ok().
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.log = read_all(folder + "/" + name + ".log");
  r.picture = read_ppm(read_all(folder + "/" + name + ".ppm"));
  return r;
}

Projection::Projection(Vec location, Vec look_at) : location_(location) {
  forward_ = unit(sub(look_at, location));
  // This order suits POV-Ray's left-handed axes: looking along +z, right is +x and up is +y. A
  // camera looking straight up or down would give a zero vector here and cannot be used.
  right_ = unit(cross({0, 1, 0}, forward_));
  up_ = unit(cross(forward_, right_));
}

void Projection::project(Vec p, float& px, float& py) const {
  const Vec d = sub(p, location_);
  const float depth = dot(d, forward_);
  // The view is 1 high and 1.3333 wide at distance 1. From (0,0,-20) towards the origin, the point
  // (1,1,0) has depth 20, u = 0.0375 and v = 0.05, so it falls at 0.5375 of the width and 0.45 of
  // the height. Points must lie in front of the camera.
  const float u = dot(d, right_) / depth / 1.3333f;
  const float v = dot(d, up_) / depth;
  px = (0.5f + u) * RENDER_WIDTH;
  py = (0.5f - v) * RENDER_HEIGHT;
}

Silhouette find(const Picture& picture, Rgb colour) {
  return find(picture, colour, 0, 0, picture.width - 1, picture.height - 1);
}

Silhouette find(const Picture& picture, Rgb colour, int x1, int y1, int x2, int y2) {
  Silhouette s;
  // The minima start past the last pixel so that the first match replaces them. Without a match
  // they stay there, so callers must look at count first.
  s.x_min = picture.width, s.y_min = picture.height;
  double sx = 0, sy = 0;
  for (int y = std::max(y1, 0); y <= std::min(y2, picture.height - 1); ++y)
    for (int x = std::max(x1, 0); x <= std::min(x2, picture.width - 1); ++x) {
      if (!(picture.at(x, y) == colour)) continue;
      ++s.count;
      s.x_min = std::min(s.x_min, x), s.x_max = std::max(s.x_max, x);
      s.y_min = std::min(s.y_min, y), s.y_max = std::max(s.y_max, y);
      sx += x + 0.5, sy += y + 0.5;
    }
  if (s.count > 0) s.cx = static_cast<float>(sx / s.count), s.cy = static_cast<float>(sy / s.count);
  return s;
}

void expect_object(const Picture& picture, const Projection& camera, Rgb colour, Vec centre, Vec half,
                   const char* what) {
  SCOPED_TRACE(what);
  float x_lo = 1e9f, x_hi = -1e9f, y_lo = 1e9f, y_hi = -1e9f;
  // Each bit of the number picks a side of one axis: 5 is binary 101, giving +x, -y, +z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec p{centre.x + ((corner & 1) ? half.x : -half.x), centre.y + ((corner & 2) ? half.y : -half.y),
                centre.z + ((corner & 4) ? half.z : -half.z)};
    float px, py;
    camera.project(p, px, py);
    x_lo = std::min(x_lo, px), x_hi = std::max(x_hi, px), y_lo = std::min(y_lo, py), y_hi = std::max(y_hi, py);
  }
  float cx, cy;
  camera.project(centre, cx, cy);
  const float wide = x_hi - x_lo, high = y_hi - y_lo;
  // The window exceeds the expected box by half its size plus 3 pixels on each side: 100 to 120 is
  // searched from 87 to 133. A misplaced object is still caught, while others of the same colour
  // farther away are left out.
  const Silhouette s =
      find(picture, colour, static_cast<int>(x_lo - wide / 2 - 3), static_cast<int>(y_lo - high / 2 - 3),
           static_cast<int>(x_hi + wide / 2 + 3), static_cast<int>(y_hi + high / 2 + 3));
  ASSERT_GT(s.count, 0) << "no pixel of colour " << colour.r << " " << colour.g << " " << colour.b;
  constexpr float SLACK = 1.5f;
  EXPECT_GE(s.x_min, x_lo - SLACK);
  // The +1 turns the last pixel's index into its right edge, comparable with the projected limit.
  EXPECT_LE(s.x_max + 1, x_hi + SLACK);
  EXPECT_GE(s.y_min, y_lo - SLACK);
  EXPECT_LE(s.y_max + 1, y_hi + SLACK);
  // Rounded or pointed shapes need not fill their projected box, so 70 percent is enough: 14 of 20
  // pixels. This lower limit catches objects rendered too small, which the four checks above would
  // accept.
  EXPECT_GE(s.x_max + 1 - s.x_min, 0.7f * wide);
  EXPECT_GE(s.y_max + 1 - s.y_min, 0.7f * high);
  // Loose: a cone's or a pyramid's pixels lie mostly towards its base.
  EXPECT_NEAR(s.cx, cx, 0.25f * wide + 1);
  EXPECT_NEAR(s.cy, cy, 0.25f * high + 1);
}

}  // namespace tests
