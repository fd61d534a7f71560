// The benchmark's scene, made as a user makes one: the catalogue's icons, the
// triangle-file chooser, the group-instance chooser; then each shape is moved,
// turned and scaled into a cell of a grid over the view and drawn once to
// measure its box, as the R-M-S panel leaves it.
#include "bench/modeller/bench_scene.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "model/catalogue.h"
#include "model/scene.h"
#include "platform/keyboard.h"
#include "shell/modeller.h"
#include "ui/command_codes.h"
#include "ui/file_list.h"
#include "views/draw.h"
#include "views/file_shapes.h"
#include "views/new_shape.h"

namespace bench {

// A catalogue code, a triangle file of TXT\ (code 66), or an instance of a
// group (code 62).
struct Recipe {
  int code;
  const char* file = nullptr;
  int group = 0;
};

struct Placement {
  float x, y, z;
  int rx, ry, rz;
  float size;  // times the shape's default scale
};

namespace {

constexpr int CODE_LIGHT = 72;
constexpr int COLUMNS = 12, ROWS = 10;

// The master group's shapes, in turn; an instance now and then.
const Recipe MASTER[] = {
    {46},
    {66, "gear.txt"},
    {49},
    {59},
    {52},
    {66, "vase.txt"},
    {48},
    {62, nullptr, 1},
    {47},
    {50},
    {58},
    {66, "chair.txt"},
    {53},
    {51},
    {54},
    {60},
    {62, nullptr, 2},
    {61},
    {56},
    {46},
    {59},
    {66, "gear.txt"},
    {55},
    {57},
};
constexpr int RECIPES = sizeof MASTER / sizeof MASTER[0];

// The members of groups 1 and 2, about the origin.
const struct {
  int group;
  Recipe recipe;
  Placement placement;
} MEMBERS[] = {
    {1, {46}, {-0.5f, 0, 0, 0, 0, 0, 0.4f}},
    {1, {59}, {0.5f, 0, 0, 30, 0, 0, 0.4f}},
    {1, {53}, {0, 0.6f, 0, 0, 0, 0, 0.3f}},
    {1, {48}, {0, -0.6f, 0, 0, 45, 0, 0.3f}},
    {2, {66, "gear.txt"}, {-0.4f, 0.3f, 0, 0, 0, 0, 0.4f}},
    {2, {66, "vase.txt"}, {0.4f, 0, 0, 0, 0, 0, 0.4f}},
    {2, {66, "chair.txt"}, {0, -0.5f, 0.3f, 20, 30, 0, 0.4f}},
};

const char* txt_directory(const shell::Modeller& m) { return m.paths[model::TXT_PATH]; }

unsigned lines_of(const std::string& path) {
  std::ifstream in(path);
  unsigned n = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find_first_not_of(" \t\r") != std::string::npos) ++n;
  return n;
}

unsigned triangles_of(const shell::Modeller& m, const Recipe& r) {
  if (r.code == ui::CODE_GROUP_INSTANCE) return lines_of("vexa_obj.017");
  if (r.code == ui::CODE_TRIANGLE_FILE) return lines_of(std::string(txt_directory(m)) + "/" + r.file);
  return lines_of(model::find_catalogue_entry(r.code)->mesh_file);
}

// The chooser's answer: the entry so many steps down from the first, Enter.
void choose_entry(tests::FakeBackend& input, int entry) {
  for (int i = 0; i < entry; ++i) input.key(platform::KEY_DOWN);
  input.key(platform::KEY_ENTER);
}

void place(shell::Modeller& m, const Placement& p) {
  model::Shape& s = m.scene.shapes[m.scene.active_shape];
  s.translation_x = p.x, s.translation_y = p.y, s.translation_z = p.z;
  s.rotation_x = static_cast<int16_t>(p.rx), s.rotation_y = static_cast<int16_t>(p.ry);
  s.rotation_z = static_cast<int16_t>(p.rz);
  s.scale_x *= p.size, s.scale_y *= p.size, s.scale_z *= p.size;
  views::draw_shape(m, m.icons.view_area(), m.scene.active_shape);
}

// Cell i of the grid over the view area, in scene units; every other shape
// is turned by angles of its own.
Placement cell(const shell::Modeller& m, int i) {
  const ui::IconButton& area = m.icons.view_area();
  const float k = m.scene.zoom;
  const float width = static_cast<float>(area.x2 - area.x1) / k, height = static_cast<float>(area.y2 - area.y1) / k;
  const int column = i % COLUMNS, row = (i / COLUMNS) % ROWS;
  const float x = -width / 2 + width * (static_cast<float>(column) + 0.5f) / COLUMNS;
  const float y = height / 2 - height * (static_cast<float>(row) + 0.5f) / ROWS;
  const bool turned = i % 2 == 1;
  return {x,
          y,
          static_cast<float>(i % 5) - 2.0f,
          turned ? (i * 37) % 360 : 0,
          turned ? (i * 53) % 360 : 0,
          turned ? (i * 11) % 90 : 0,
          0.45f};
}

}  // namespace

bool SceneBuilder::make(const Recipe& r) {
  const int before = m_.scene.shape_count;
  if (r.code == ui::CODE_GROUP_INSTANCE) {
    choose_entry(input_, r.group);
    views::create_group_instance(m_);
  } else if (r.code == ui::CODE_TRIANGLE_FILE) {
    const std::string pattern = std::string(txt_directory(m_)) + "\\*.txt";
    const int count = ui::list_files(m_.choices, pattern.c_str());
    int entry = 0;
    while (entry < count && ui::chosen_file_name(m_.choices, entry) != r.file) ++entry;
    if (entry >= count) {
      std::fprintf(stderr, "bench_modeller: %s is not in %s\n", r.file, pattern.c_str());
      return false;
    }
    choose_entry(input_, entry);
    views::create_file_shape(m_, ui::CODE_TRIANGLE_FILE);
  } else {
    views::create_primitive(m_, r.code, 1);
  }
  if (m_.scene.shape_count != before + 1 || !input_.script_done()) {
    std::fprintf(stderr, "bench_modeller: code %d %s made no shape\n", r.code, r.file != nullptr ? r.file : "");
    return false;
  }
  return true;
}

bool SceneBuilder::make_placed(const Recipe& r, const Placement& p) {
  if (!make(r)) return false;
  place(m_, p);
  return true;
}

bool SceneBuilder::start() {
  model::Scene& scene = m_.scene;
  for (const auto& member : MEMBERS) {
    scene.current_group = static_cast<int16_t>(member.group);
    if (!make_placed(member.recipe, member.placement)) return false;
  }
  scene.current_group = 0;
  return make_placed({ui::CODE_CAMERA}, {0, 3, -12, 0, 0, 0, 0.3f}) &&
         make_placed({ui::CODE_LOOKAT}, {0, 0, 0, 0, 0, 0, 0.3f}) &&
         make_placed({CODE_LIGHT}, {5, 8, -10, 0, 0, 0, 0.3f});
}

bool SceneBuilder::grow_to(unsigned triangles) {
  if (!started_ && !(started_ = start())) return false;
  model::Scene& scene = m_.scene;
  // A shape that no longer fits is passed over for a smaller one, until none
  // fits.
  while (scene.shape_count < model::MAX_SHAPES) {
    int tried = 0;
    while (tried < RECIPES && scene.triangle_count + triangles_of(m_, MASTER[next_recipe_]) > triangles)
      next_recipe_ = (next_recipe_ + 1) % RECIPES, ++tried;
    if (tried == RECIPES) break;
    if (!make_placed(MASTER[next_recipe_], cell(m_, placed_++))) return false;
    next_recipe_ = (next_recipe_ + 1) % RECIPES;
  }
  return true;
}

unsigned triangles_drawn(const shell::Modeller& m) {
  const model::Scene& scene = m.scene;
  const unsigned step = m.view.group_shape_step < 1 ? 1u : static_cast<unsigned>(m.view.group_shape_step);
  unsigned n = 0;
  for (int slot = 1; slot <= scene.shape_count; ++slot) {
    const model::Shape& s = scene.shapes[static_cast<std::size_t>(slot)];
    if (s.hidden || (m.view.group_filter && s.group != scene.current_group)) continue;
    n += s.end_triangle - s.first_triangle;
    if (s.kind != model::SHAPE_GROUP_INSTANCE) continue;
    const model::Group& g = scene.groups[static_cast<std::size_t>(s.texture_value)];
    for (int i = 0; i < model::CSG_LIST_LENGTH && g.list[static_cast<std::size_t>(i)] != 0; ++i) {
      const int member = g.list[static_cast<std::size_t>(i)];
      if (member >= model::CSG_DIFFERENCE) continue;
      const model::Shape& ms = scene.shapes[static_cast<std::size_t>(member)];
      if (!ms.hidden) n += (ms.end_triangle - ms.first_triangle + step - 1) / step;
    }
  }
  return n;
}

SceneCount count_shapes(const shell::Modeller& m) {
  SceneCount c;
  for (int slot = 1; slot <= m.scene.shape_count; ++slot) {
    const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(slot)];
    if (s.group != 0) ++c.grouped;
    if (s.kind == model::SHAPE_GROUP_INSTANCE)
      ++c.instances;
    else if (s.kind == model::SHAPE_MESH)
      ++c.meshes;
    else
      ++c.catalogue;
  }
  return c;
}

}  // namespace bench
