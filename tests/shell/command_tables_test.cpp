// The command tables: every row in the program's order, and the rows whose
// commands are not part of the modeller yet answering with their code.
#include "shell/command_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/modeller_test.h"
#include "ui/status_line.h"

namespace {

using tests::LoopTest;
using views::Row;

// The rows no subsystem supplies a command for yet, with a dispatch that
// fires each: its code, the mouse buttons and the table.
struct Unbuilt {
  Row row;
  int code;
  int buttons;
  bool left_or_both;
};
// Every row has its command now; a row added before its command is built
// goes here.
constexpr std::array<Unbuilt, 0> UNBUILT{};

TEST(CommandTables, EveryRowOnceInTheProgramsOrderAndOnlyTheUnbuiltOnesWithoutACommand) {
  const shell::CommandTables& tables = shell::command_tables();
  int expected = 0;
  for (const auto* table : {&tables.left_or_both(), &tables.left_or_right()}) {
    for (const shell::CommandTables::Entry& entry : *table) {
      EXPECT_EQ(static_cast<int>(entry.rule.row), expected++);
      bool unbuilt = false;
      for (const Unbuilt& u : UNBUILT) unbuilt = unbuilt || u.row == entry.rule.row;
      EXPECT_EQ(!entry.run, unbuilt) << "row " << static_cast<int>(entry.rule.row);
    }
  }
  EXPECT_EQ(expected, static_cast<int>(Row::COUNT));
}

TEST_F(LoopTest, UnbuiltCommandsSayTheyAreNotAvailable) {
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  for (const Unbuilt& u : UNBUILT) {
    SCOPED_TRACE(u.code);
    ui::show_status(*m, "%s", "a message longer than the answer, which the answer clears away");
    loop.b = u.buttons;
    const uint32_t before = t.backend.now;
    if (u.left_or_both)
      shell::dispatch_left_or_both(*m, loop, u.code);
    else
      shell::dispatch_left_or_right(*m, loop, u.code);
    EXPECT_EQ(status(), "Object " + std::to_string(u.code) + " no available at this time");
    EXPECT_GE(t.backend.now - before, 500u);
  }
}

// Delete is stored as its scan code 0x53, which is "S" too: over any button
// with the left button it asks whether to delete the active shape.
TEST_F(LoopTest, TheDeleteKeyDeletesTheActiveShapeOnceAsked) {
  m->paths.set(model::TEMP_PATH, "TEMP");
  make_directory("TEMP");
  add_shape("Cube1", {-1, 1, -1, 1, -1, 1});
  add_shape("Cube2", {-1, 1, -1, 1, -1, 1});
  loop.b = 1;
  loop.stored_key = 'S';
  answer(true);
  run([&] { shell::dispatch_left_or_both(*m, loop, 93); });  // over New scene, no row of this table
  EXPECT_EQ(m->scene.shape_count, 1);
  EXPECT_STREQ(m->scene.shapes[1].name, "Cube1");
  EXPECT_EQ(loop.stored_key, shell::NO_KEY);
}

TEST_F(LoopTest, AnimationPageCommandsAnswerTheLeftButtonOnly) {
  set_button(58, 200, 440, 219, 460, 255, ui::BUTTON_ACTIVE);  // an empty cell of the page
  m->animation_page = true;
  ui::clear_status_line(*m);
  loop.b = 2;
  shell::dispatch(*m, loop, 58, 58);
  EXPECT_EQ(status(), "");
  loop.b = 1;
  shell::dispatch(*m, loop, 58, 58);
  EXPECT_EQ(status(), "Object 58 no available at this time");
}

}  // namespace
