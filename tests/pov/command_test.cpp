// The POV command of the main loop: the file-name prompt, the POV directory
// and ".pov", the side-file mode of code 114, and the failure with its bell.
#include <filesystem>
#include <string>

#include "model/paths.h"
#include "platform/keyboard.h"
#include "pov/pov_command.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

class CommandTest : public ModellerTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder + "/POVS");
    m->paths.set(model::POV_PATH, "POVS");
    add_viewpoint();
    set_list(1, {add(model::SHAPE_MESH, "Tria0", {1, 1, 1}, {0, 0, 0})});
  }
};

TEST_F(CommandTest, PromptAsksForTheFileName) {
  // No name is typed: the session ends where the prompt waits for it.
  EXPECT_THROW(pov::generate_pov_with_prompt(*m, m->pov, 114), platform::SessionEnded);
  EXPECT_EQ(status().substr(0, 29), "Input the file name to save :");  // its last blank is stripped
  EXPECT_TRUE(std::filesystem::is_empty(folder + "/POVS"));
}

TEST_F(CommandTest, TypedNameGoesToThePovDirectory) {
  t.backend.type("car\n");
  pov::generate_pov_with_prompt(*m, m->pov, 29);
  const std::string text = read_file("POVS/car.pov");
  EXPECT_NE(text.find("triangle  {"), std::string::npos);  // code 29 writes the mesh inline
  EXPECT_FALSE(std::filesystem::exists(folder + "/POVS/car.ptx"));
  EXPECT_EQ(t.backend.bells, 0);
}

TEST_F(CommandTest, Code114WritesTheSideFileBeside) {
  t.backend.type("car\n");
  pov::generate_pov_with_prompt(*m, m->pov, 114);
  EXPECT_EQ(read_file("POVS/car.pov").find("triangle"), std::string::npos);
  EXPECT_EQ(read_file("POVS/car.ptx").substr(0, 9), "Tria0 No ");
}

TEST_F(CommandTest, EscapeCancels) {
  t.backend.key(platform::KEY_ESCAPE);
  pov::generate_pov_with_prompt(*m, m->pov, 29);
  EXPECT_TRUE(std::filesystem::is_empty(folder + "/POVS"));
}

TEST_F(CommandTest, FailureRingsAndSaysSo) {
  m->paths.set(model::POV_PATH, "MISSING");
  t.backend.type("car\n");
  const uint32_t before = t.backend.now;
  pov::generate_pov_with_prompt(*m, m->pov, 29);
  EXPECT_EQ(t.backend.bells, 1);
  EXPECT_EQ(status(), "POV generation error : process aborded");
  EXPECT_GE(t.backend.now - before, 1000u) << "the message stays for a second";
}

}  // namespace
}  // namespace tests
