// Writes side files for the converter's benchmark, with corners written as
// the modeller writes them ("%f"), every point with the same text wherever it
// is used, so that corners are shared exactly as in the modeller's meshes.
//
//   bench_mesh_gen torus TRIANGLES FILE
//     one closed torus of u x v quads, two triangles each
//   bench_mesh_gen fan FACES FILE
//     a zigzag fan: FACES triangles around one centre vertex, the rim going
//     up and down from one face to the next, so that neighbouring faces are
//     far apart in direction and the normals go all the way round: no cone of
//     half the smoothing angle holds them
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

void write_triangle(std::FILE* out, const float* a, const float* b, const float* c) {
  std::fprintf(out, " %f %f %f %f %f %f %f %f %f\r\n", a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
}

void write_torus(std::FILE* out, long triangles) {
  // u x v quads, u about twice v.
  long quads = triangles / 2;
  long v = static_cast<long>(std::sqrt(quads / 2.0));
  while (v > 1 && quads % v != 0) --v;
  long u = quads / v;
  const double ring = 6.0, tube = 2.0;
  std::vector<float> points(static_cast<size_t>(u * v * 3));
  for (long i = 0; i < u; ++i)
    for (long j = 0; j < v; ++j) {
      double a = 2 * PI * i / u, b = 2 * PI * j / v;
      float* p = &points[static_cast<size_t>((i * v + j) * 3)];
      p[0] = static_cast<float>((ring + tube * std::cos(b)) * std::cos(a));
      p[1] = static_cast<float>(tube * std::sin(b));
      p[2] = static_cast<float>((ring + tube * std::cos(b)) * std::sin(a));
    }
  auto at = [&](long i, long j) { return &points[static_cast<size_t>(((i % u) * v + (j % v)) * 3)]; };
  std::fprintf(out, "%s %s %f %f %f %li  %f %f %f\r\n", "TORUS", "No", 8.0, 2.0, 8.0, 2 * u * v, 1.0, 0.5, 0.2);
  for (long i = 0; i < u; ++i)
    for (long j = 0; j < v; ++j) {
      const float* q[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      write_triangle(out, q[0], q[1], q[2]);
      write_triangle(out, q[0], q[2], q[3]);
    }
}

void write_fan(std::FILE* out, long faces) {
  faces += faces % 2;  // an even count closes the zigzag
  const double height = 0.25;
  std::vector<float> rim(static_cast<size_t>(faces * 3));
  for (long i = 0; i < faces; ++i) {
    double a = 2 * PI * i / faces;
    rim[static_cast<size_t>(3 * i)] = static_cast<float>(std::cos(a));
    rim[static_cast<size_t>(3 * i + 1)] = static_cast<float>(std::sin(a));
    rim[static_cast<size_t>(3 * i + 2)] = static_cast<float>(i % 2 == 0 ? height : -height);
  }
  const float centre[3] = {0.0f, 0.0f, 0.0f};
  std::fprintf(out, "%s %s %f %f %f %li  %f %f %f\r\n", "FAN", "No", 1.0, 1.0, 1.0, faces, 1.0, 0.5, 0.2);
  for (long i = 0; i < faces; ++i)
    write_triangle(out, centre, &rim[static_cast<size_t>(3 * i)], &rim[static_cast<size_t>(3 * ((i + 1) % faces))]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "torus") != 0 && std::strcmp(argv[1], "fan") != 0)) {
    std::fprintf(stderr, "usage: bench_mesh_gen torus|fan COUNT FILE\n");
    return 2;
  }
  long count = std::atol(argv[2]);
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr) {
    std::perror(argv[3]);
    return 1;
  }
  if (std::strcmp(argv[1], "torus") == 0) {
    write_torus(out, count);
  } else {
    write_fan(out, count);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
