// The program against the plain transcription of its algorithms, on many
// generated side files: shared vertices, equal centroids, signed zeros,
// degenerate triangles, several colours, short records, every option. Any
// difference in a byte of the POV text or of the console is a fault of the
// program's faster bookkeeping (or of the transcription: read both).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "reference_model.h"
#include "test_files.h"

namespace {

struct Generated {
  std::string side_file;
  float angle;
  bool box;
};

std::string format_line(const std::vector<float>& numbers) {
  std::string line;
  char buffer[64];
  for (float n : numbers) {
    std::snprintf(buffer, sizeof buffer, " %f", static_cast<double>(n));
    line += buffer;
  }
  return line;
}

// A soup over a small set of points, so that vertices are shared, centroids
// tie and boxes meet at signed zeros.
std::string soup_record(std::mt19937& random, int index, int size = 0) {
  std::uniform_int_distribution<int> pick(0, 99);
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 2.25f, -3.125f, 0.333333f};
  int point_count = 3 + pick(random) % 30;
  std::vector<std::vector<float>> points;
  for (int i = 0; i < point_count; ++i) {
    std::vector<float> p;
    for (int k = 0; k < 3; ++k) {
      if (pick(random) < 70) {
        p.push_back(values[pick(random) % 8]);
      } else {
        p.push_back(std::uniform_real_distribution<float>(-5.0f, 5.0f)(random));
      }
    }
    points.push_back(p);
  }
  const float colours[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.2f, 0.2f, 1.0f}};
  int colour_count = 1 + pick(random) % 3;
  bool twelve = pick(random) < 40;
  int count = size > 0 ? size : pick(random) % 3 == 0 ? pick(random) % 6 : pick(random) * 2;
  // Some names hold the marks of a POV-Ray comment, which the comments
  // around the object must not take as theirs.
  const char* marked[] = {"*/", "/*", "A*/B", "/*/", "X/**/Y", "$*/"};
  std::string name = pick(random) < 20   ? "$FLAT" + std::to_string(index)
                     : pick(random) < 15 ? marked[pick(random) % 6] + std::to_string(index)
                                         : "MESH" + std::to_string(index);
  bool plain = pick(random) < 50;
  char header[256];
  std::snprintf(header, sizeof header, "%s %s %f %f %f %i  %f %f %f\r\n", name.c_str(), plain ? "No" : "Stone_1", 1.5,
                0.25, 2.0, count, 0.8, 0.6, 0.4);
  std::string text = header;
  for (int t = 0; t < count; ++t) {
    std::vector<float> line;
    if (pick(random) < 8) {
      // Corners on one line as written, (0 0 0) (1 3 0) (0.1 0.3 0) moved and
      // turned: most lie on it in single precision too, some do not.
      const float steps[] = {0.1f, 0.3f, 0.7f, 1.0f, 3.0f};
      const std::vector<float>& p = points[pick(random) % point_count];
      float d[3] = {steps[pick(random) % 5], steps[pick(random) % 5],
                    pick(random) < 50 ? 0.0f : steps[pick(random) % 5]};
      float s = steps[pick(random) % 5] * (pick(random) < 50 ? 1.0f : 10.0f);
      for (float k : {0.0f, 1.0f, s})
        for (int a = 0; a < 3; ++a) line.push_back(p[a] + k * d[a]);
    } else {
      for (int c = 0; c < 3; ++c) {
        const std::vector<float>& p = points[pick(random) % point_count];
        line.insert(line.end(), p.begin(), p.end());
      }
    }
    if (twelve || pick(random) < 5) {
      const float* colour = colours[pick(random) % colour_count];
      line.insert(line.end(), colour, colour + 3);
    }
    text += format_line(line) + (pick(random) < 50 ? "\r\n" : "\n");
  }
  return text;
}

// A closed sphere-like grid, as the modeller writes meshes.
std::string grid_record(std::mt19937& random, int index, int low = 3, int high = 14) {
  std::uniform_int_distribution<int> pick(low, high);
  int rings = pick(random), segments = pick(random);
  auto point = [&](int i, int j) {
    double theta = 3.14159265358979 * i / rings, phi = 2 * 3.14159265358979 * (j % segments) / segments;
    return std::vector<float>{static_cast<float>(std::sin(theta) * std::cos(phi)),
                              static_cast<float>(std::cos(theta) * 1.5),
                              static_cast<float>(std::sin(theta) * std::sin(phi))};
  };
  std::vector<std::string> lines;
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      auto a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
      std::vector<float> t1 = a, t2 = a;
      t1.insert(t1.end(), b.begin(), b.end());
      t1.insert(t1.end(), c.begin(), c.end());
      t2.insert(t2.end(), c.begin(), c.end());
      t2.insert(t2.end(), d.begin(), d.end());
      lines.push_back(format_line(t1));
      lines.push_back(format_line(t2));
    }
  char header[256];
  std::snprintf(header, sizeof header, "BALL%d No %f %f %f %i  %f %f %f\r\n", index, 1.0, 1.5, 1.0,
                static_cast<int>(lines.size()), 1.0, 1.0, 1.0);
  std::string text = header;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

Generated generate(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, 99);
  Generated g;
  int records = 1 + pick(random) % 4;
  for (int i = 0; i < records; ++i) g.side_file += pick(random) < 70 ? soup_record(random, i) : grid_record(random, i);
  const float angles[] = {0.0f, 30.0f, 60.0f, 90.0f, 179.9f, 200.0f};
  g.angle = angles[pick(random) % 6];
  g.box = pick(random) < 50;
  return g;
}

void expect_same_bytes(const Generated& g, unsigned seed) {
  reference::Result expected = reference::convert(g.side_file, g.angle, g.box, "OUT.pov");
  converter_test::Conversion run = converter_test::convert_text(g.side_file, g.angle, g.box);
  ASSERT_EQ(run.status, expected.status) << "seed " << seed;
  ASSERT_EQ(run.console, expected.console) << "seed " << seed;
  ASSERT_EQ(run.pov, expected.pov) << "seed " << seed << "\n" << g.side_file.substr(0, 4000);
}

TEST(ReferenceComparison, GeneratedSideFilesGiveTheSameBytes) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    expect_same_bytes(generate(seed), seed);
    if (HasFatalFailure()) return;
  }
}

// Groups of thousands of triangles take the program's other sorting road.
TEST(ReferenceComparison, LargeGroupsGiveTheSameBytes) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    Generated g;
    g.side_file = seed % 2 == 0 ? grid_record(random, 0, 40, 60) : soup_record(random, 0, 3000);
    g.angle = seed % 3 == 0 ? 0.0f : 60.0f;
    g.box = seed % 2 == 1;
    expect_same_bytes(g, seed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
