// Every texture of the shipped texture list, given to a sphere as the
// texture chooser gives it and written by the POV command, renders in
// POV-Ray 3.7 with +MV1.0: the list names only textures that the includes
// the writer asks for declare, in a form the 1.0 syntax reads.
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "model/paths.h"
#include "pov/pov_command.h"
#include "pov/shape_body.h"
#include "shell/modeller.h"
#include "tests/pov/render_support.h"
#include "ui/choice_file.h"

namespace tests {
namespace {

class TextureRenderTest : public ModellerTest {
 protected:
  void SetUp() override {
    if (!povray_installed()) GTEST_SKIP() << "povray is not installed (Debian package povray): no render checked";
  }
};

struct Texture {
  std::string name;
  float value;
};

TEST_F(TextureRenderTest, EveryListedTextureRendersOnASphere) {
  std::filesystem::copy_file(std::string(VEXA_DATA_DIR) + "/vexa.tex", folder + "/vexa.tex");
  const int count = ui::read_choice_file(*m, "vexa.tex");
  ASSERT_GT(count, 100);
  std::vector<Texture> textures;
  for (int i = 0; i < count; ++i) textures.push_back({m->choices.text(i), m->choices.value(i, 22)});

  make_directory("POV");
  m->paths.set(model::POV_PATH, "POV");
  // A scene of spheres a file, at most as many as one group's list holds,
  // the files rendered side by side at a tiny size.
  constexpr int PER_FILE = 48;
  std::vector<std::string> names;
  for (int first = 0; first < count; first += PER_FILE) {
    model::reset_scene(m->scene);
    add_viewpoint({0, 0, -30});
    std::vector<int> list;
    for (int i = first; i < count && i < first + PER_FILE; ++i) {
      const int column = (i - first) % 8, row = (i - first) / 8;
      const int s = add(model::SHAPE_SPHERE, "Sphe", {0.5f, 0.5f, 0.5f}, {column * 1.2f - 4.2f, row * 1.2f - 3.0f, 0});
      model::set_text(shape(s).texture_name, textures[static_cast<std::size_t>(i)].name.c_str());
      shape(s).texture_value = textures[static_cast<std::size_t>(i)].value;
      list.push_back(s);
    }
    set_list(1, {});
    model::Group& group = m->scene.groups[1];
    for (std::size_t k = 0; k < list.size(); ++k) group.list[k] = static_cast<uint8_t>(list[k]);
    group.list[list.size()] = model::END_GROUP_MARKER;
    group.list[list.size() + 1] = 0;
    const std::string name = "textures" + std::to_string(first / PER_FILE + 1);
    t.backend.type(name + "\n");
    pov::generate_pov_with_prompt(*m, m->pov, pov::POV_INLINE);
    ASSERT_TRUE(file_exists("POV/" + name + ".pov")) << status();
    names.push_back(name);
  }

  std::vector<std::future<Render>> renders;
  for (const std::string& name : names)
    renders.push_back(std::async(std::launch::async, [this, name] { return render(folder + "/POV", name, 32, 24); }));
  for (std::size_t k = 0; k < names.size(); ++k) {
    const Render r = renders[k].get();
    EXPECT_TRUE(r.ok()) << names[k] << ": povray status " << r.status << "\n" << r.log;
  }
}

}  // namespace
}  // namespace tests
