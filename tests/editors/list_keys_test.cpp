// Every key of the list window in every mode, with the hooks the editors
// give it: the moves and their twins act alike whatever a mode adds, a key
// of one mode does nothing in the others, each mode's own keys answer in
// each of their forms, and Enter and Escape end each mode as it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editors/list_modes.h"
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "ui/status_line.h"

namespace tests {
namespace {

using K = platform::BiosKey;
using Keys = std::vector<uint16_t>;

constexpr int COUNT = 20, PAGE = 7;  // rows 16 to 22
constexpr int G = 1;                 // the group of the CSG mode

class ListKeysTest : public ModellerTest {
 protected:
  ListKeysTest() {
    add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, G);
    add_shape("Cube2", {-1, 1, -1, 1, -1, 1}, G);
    set_list(G, {1, 2});
    m->paths.set(model::VXD_PATH, "VXD");
    t.backend.record_status = true;
  }
  // "k00" .. "k19"
  static std::string entry(int i) { return (i < 10 ? "k0" : "k") + std::to_string(i); }
  void fill_entries() {
    for (int i = 0; i < COUNT; ++i) m->choices.set_text(i, entry(i).c_str());
  }
  // The window in `mode` over COUNT entries, given the keys; the session
  // ends when they are used up. The answer, or nullopt while still running.
  std::optional<int> run_window(int mode, const Keys& keys) {
    fill_entries();
    ui::clear_status_line(*m);
    t.backend.status_seen.clear();
    for (uint16_t k : keys) t.backend.key(k);
    std::optional<int> answer;
    run([&] {
      const editors::ListModes modes(*m, G);
      answer = ui::list_window(*m, COUNT, 16, 23, 50, 2, mode, modes.hooks());
    });
    return answer;
  }
  std::string top_row() const { return text(16, 50, 3); }
  std::set<std::string> statuses() const { return {t.backend.status_seen.begin(), t.backend.status_seen.end()}; }
  // What a key could change besides the window.
  std::string scene_state() {
    std::string s = std::to_string(m->scene.shape_count);
    for (int g = 0; g < model::MAX_GROUPS; ++g) {
      s += '|';
      s += m->scene.groups[static_cast<std::size_t>(g)].name;
      for (int b : list_bytes(g)) s += ' ' + std::to_string(b);
    }
    return s + '|' + shape(1).texture_name;
  }
};

TEST_F(ListKeysTest, TheMovesActAlikeInEveryMode) {
  const struct {
    const char* name;
    Keys keys;
    int selected;
  } CASES[] = {
      {"Down", {K::KEY_DOWN}, 1},
      {"P", {'P'}, 1},
      {"2", {'2'}, 1},
      {"Up", {K::KEY_DOWN, K::KEY_DOWN, K::KEY_UP}, 1},
      {"H", {K::KEY_DOWN, K::KEY_DOWN, 'H'}, 1},
      {"8", {K::KEY_DOWN, K::KEY_DOWN, '8'}, 1},
      {"Up stops at the first", {K::KEY_UP, 'H'}, 0},
      {"PgDn", {K::KEY_PGDN}, PAGE},
      {"Q", {'Q'}, PAGE},
      {"3", {'3'}, PAGE},
      {"PgDn stops at the last", {'3', '3', '3', '3'}, COUNT - 1},
      {"PgUp", {K::KEY_END, K::KEY_PGUP}, COUNT - 1 - PAGE},
      {"I", {K::KEY_END, 'I'}, COUNT - 1 - PAGE},
      {"9", {K::KEY_END, '9'}, COUNT - 1 - PAGE},
      {"PgUp stops at the first", {K::KEY_DOWN, '9'}, 0},
      {"End", {K::KEY_END}, COUNT - 1},
      {"O", {'O'}, COUNT - 1},
      {"1", {'1'}, COUNT - 1},
      {"Home", {K::KEY_END, K::KEY_HOME}, 0},
      {"G", {K::KEY_END, 'G'}, 0},
      {"7", {K::KEY_END, '7'}, 0},
      {"the lower case letters are no moves", {K::KEY_DOWN, 'h', 'p', 'i', 'q', 'g', 'o'}, 1},
      {"keys outside 13..118 and others of no row", {K::KEY_DOWN, K::KEY_TAB, K::KEY_BACKSPACE, 'w', '~', 'K', ';'}, 1},
  };
  for (int mode = 0; mode < ui::LIST_MODE_COUNT; ++mode) {
    for (const auto& c : CASES) {
      SCOPED_TRACE(std::string("mode ") + std::to_string(mode) + ": " + c.name);
      const std::string before = scene_state();
      EXPECT_FALSE(run_window(mode, c.keys).has_value());
      EXPECT_EQ(top_row(), entry(c.selected));
      EXPECT_EQ(scene_state(), before);
    }
  }
}

// The keys of modes 3, 4 and 6 in every form; in any other mode they are
// nothing: the selection stays, nothing is asked, nothing changes.
TEST_F(ListKeysTest, AModesKeysAnswerOnlyInThatMode) {
  const struct {
    uint16_t key;
    int mode;
    const char* asks;  // the status it brings up in its mode, or null
  } CASES[] = {
      {'A', 4, "Input POB filename to save {Sphe1} :"},
      {'a', 4, "Input POB filename to save {Sphe1} :"},
      {'L', 4, "VXD\\*.pob No found"},
      {'l', 4, "VXD\\*.pob No found"},
      {'C', 4, "Input the new groupe name (Alpha only No blank):"},
      {'c', 4, "Input the new groupe name (Alpha only No blank):"},
      {K::KEY_DELETE, 4, "Delete the Groupe 1  <Y> [<N>]"},
      {'S', 4, "Delete the Groupe 1  <Y> [<N>]"},
      {K::KEY_DELETE, 3, "Delete shape 2 Cube2 <Y> [<N>]"},
      {'S', 3, "Delete shape 2 Cube2 <Y> [<N>]"},
      {'M', 3, "Select the position to move with the arrow key and Press <M>"},
      {'m', 3, "Select the position to move with the arrow key and Press <M>"},
      {K::KEY_RIGHT, 3, "Select the position to move with the arrow key and Press <M>"},  // 77, "M"
      {K::KEY_INSERT, 6, "Input The User Texture Name :"},
      {'R', 6, "Input The User Texture Name :"},
      {'D', 3, nullptr},
      {'d', 3, nullptr},
      {'T', 3, nullptr},
      {'t', 3, nullptr},
      {'U', 3, nullptr},
      {'u', 3, nullptr},
      {'V', 3, nullptr},
      {'v', 3, nullptr},
      {'E', 3, nullptr},
      {'e', 3, nullptr},
      {'B', 3, nullptr},
      {'b', 3, nullptr},
  };
  // Group 1 under the selection of mode 4 is named after the shape of
  // mode 3's selection, so that one fixture serves both.
  set_group_name(1, "Sphe1");
  // Delete ("S") is a key of modes 3 and 4: a row each.
  auto owns = [&](uint16_t key, int mode) {
    for (const auto& c : CASES)
      if (c.key == key && c.mode == mode) return true;
    return false;
  };
  for (const auto& c : CASES) {
    for (int mode = 0; mode < ui::LIST_MODE_COUNT; ++mode) {
      if (mode != c.mode && owns(c.key, mode)) continue;
      SCOPED_TRACE(std::string("mode ") + std::to_string(mode) + ", key " + std::to_string(c.key));
      // 'w' is no key in any mode: what it shows is the mode's own (its
      // prompt, a preview's message), and the picture after the key is seen.
      run_window(mode, {K::KEY_DOWN, 'w'});
      const std::set<std::string> own = statuses();
      const std::string before = scene_state();
      EXPECT_FALSE(run_window(mode, {K::KEY_DOWN, c.key, 'w'}).has_value());
      if (mode != c.mode) {
        EXPECT_EQ(top_row(), "k01");
        EXPECT_EQ(statuses(), own);
        EXPECT_EQ(scene_state(), before);
      } else if (c.asks != nullptr) {
        // The status line holds an input field after some of them.
        const auto& seen = t.backend.status_seen;
        EXPECT_TRUE(
            std::any_of(seen.begin(), seen.end(), [&](const std::string& line) { return line.starts_with(c.asks); }));
      } else {
        EXPECT_NE(scene_state(), before) << "the marker is inserted";
        set_list(G, {1, 2});
      }
    }
  }
}

TEST_F(ListKeysTest, EnterAndEscapeEndEachMode) {
  for (int mode = 0; mode < ui::LIST_MODE_COUNT; ++mode) {
    SCOPED_TRACE(mode);
    if (mode == ui::LIST_GROUP_FILE) {
      // The file choice goes back to the groups instead, on the group the
      // load was for.
      EXPECT_FALSE(run_window(mode, {K::KEY_DOWN, K::KEY_ESCAPE}).has_value());
      EXPECT_EQ(text(16, 50, 10), "0<0>Master");
      EXPECT_EQ(status(), "S<A>ve groupe <L>oad groupe <C>hange name <Enter> Select <DEL>");
      continue;
    }
    EXPECT_EQ(run_window(mode, {K::KEY_DOWN, K::KEY_ESCAPE}), -1);
    // The CSG editor's answer is not looked at: it only leaves.
    const std::optional<int> entered = run_window(mode, {K::KEY_DOWN, K::KEY_ENTER});
    ASSERT_TRUE(entered.has_value());
    if (mode != ui::LIST_CSG_EDITOR) {
      EXPECT_EQ(*entered, 1);
    }
  }
}

// The input fields of the modes' prompts: row 28, each at its column, width
// + 1 characters, in its colour, starting empty or with the group's name.
TEST_F(ListKeysTest, EachPromptsFieldHasItsPlaceWidthAndColour) {
  const struct {
    int mode;
    uint16_t key;
    int column, width, colour;
    const char* start;
  } CASES[] = {
      {ui::LIST_GROUP_EDITOR, 'A', 60, 20, 2, ""},
      {ui::LIST_GROUP_EDITOR, 'C', 65, 7, 2, "Sphe1"},
      {ui::LIST_TEXTURE_USER, K::KEY_INSERT, 60, 17, 9, ""},
  };
  set_group_name(1, "Sphe1");
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.key);
    Keys keys{K::KEY_DOWN, c.key};
    keys.insert(keys.end(), 30, 'x');
    EXPECT_FALSE(run_window(c.mode, keys).has_value());
    const std::string full =
        std::string(c.start) + std::string(static_cast<std::size_t>(c.width) + 1 - std::strlen(c.start), 'x');
    EXPECT_EQ(text(28, c.column - 1, c.width + 3), " " + full + " ");
    EXPECT_EQ(m->vga.colour(), c.colour);
  }
}

}  // namespace
}  // namespace tests
