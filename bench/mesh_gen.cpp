// Writes a side file with one closed mesh of the given number of triangles:
// a torus of u x v quads, every grid point written with the same text
// wherever it is used, so corners are shared exactly as in the modeller's
// meshes. Usage: bench_mesh_gen TRIANGLES FILE
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_mesh_gen TRIANGLES FILE\n");
    return 2;
  }
  long triangles = std::atol(argv[1]);
  // u x v quads, two triangles each, u about twice v.
  long quads = triangles / 2;
  long v = static_cast<long>(std::sqrt(quads / 2.0));
  while (v > 1 && quads % v != 0) --v;
  long u = quads / v;
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  const double pi = 3.14159265358979323846;
  const double ring = 6.0, tube = 2.0;
  std::vector<float> points(static_cast<size_t>(u * v * 3));
  for (long i = 0; i < u; ++i)
    for (long j = 0; j < v; ++j) {
      double a = 2 * pi * i / u, b = 2 * pi * j / v;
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
      const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
      for (const auto& t : tris) {
        std::fprintf(out, " %f %f %f %f %f %f %f %f %f\r\n", q[t[0]][0], q[t[0]][1], q[t[0]][2], q[t[1]][0], q[t[1]][1],
                     q[t[1]][2], q[t[2]][0], q[t[2]][1], q[t[2]][2]);
      }
    }
  return std::fclose(out) == 0 ? 0 : 1;
}
