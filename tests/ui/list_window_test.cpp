// The plain list window: its keys, its rows and its answers.
#include "ui/list_window.h"

#include <string>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Feeds queued keys to ui::list_window over ten entries and checks the index it returns, or the
// text rows left on the screen when the script runs out. The window scrolls under a fixed mark:
// the selected entry is the top row and its successors follow. Keys must be queued before run(),
// which returns after Enter, Escape or a hook's Return.
class ListWindowTest : public ModellerTest {
 protected:
  ListWindowTest() {
    for (int i = 0; i < 9; ++i) m->choices.set_text(i, ("e" + std::to_string(i)).c_str());
    m->choices.set_text(9, "LONGNAME_ABCDEFGH");
  }
  // Ten entries, rows 16 to 21, column 50, colour 2.
  int run(int count = 10) { return ui::list_window(*m, count, 16, 22, 50, 2, ui::LIST_PLAIN); }
};

TEST_F(ListWindowTest, KeysOfThePlainList) {
  using K = platform::BiosKey;
  // The selection is clamped at both ends: '3' then 'Q' goes 0, 6 and stops at 9 instead of 12,
  // and '9' then 'I' goes 9, 3 and stops at 0.
  const struct {
    const char* name;
    std::vector<uint16_t> keys;  // Enter follows
    int answer;
  } CASES[] = {
      {"enter", {}, 0},
      {"down", {K::KEY_DOWN}, 1},
      {"2 and P", {'2', 'P'}, 2},
      {"up, H and 8", {K::KEY_DOWN, K::KEY_DOWN, K::KEY_DOWN, K::KEY_UP, 'H', '8'}, 0},
      {"up stops at the first", {K::KEY_UP}, 0},
      {"page down is six rows", {K::KEY_PGDN}, 6},
      {"3 and Q", {'3', 'Q'}, 9},
      {"page up", {K::KEY_END, K::KEY_PGUP}, 3},
      {"9 and I", {K::KEY_END, '9', 'I'}, 0},
      {"end, O and 1", {K::KEY_END}, 9},
      {"O", {'O'}, 9},
      {"1", {'1'}, 9},
      {"home, G and 7", {K::KEY_END, K::KEY_HOME, '2', 'G', '2', '7'}, 0},
      {"lower case h is no key", {K::KEY_DOWN, 'h'}, 1},
      {"group editor keys do nothing", {'A', 'L', 'C', K::KEY_DELETE, K::KEY_INSERT, 'M', 'D'}, 0},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    for (uint16_t key : c.keys) t.backend.key(key);
    t.backend.key(platform::KEY_ENTER);
    EXPECT_EQ(run(), c.answer);
  }
  t.backend.key(platform::KEY_DOWN).key(platform::KEY_ESCAPE);
  EXPECT_EQ(run(), -1);
}

TEST_F(ListWindowTest, SelectedEntryIsTheTopRowInTheHighlightColour) {
  t.backend.end_when_done = true;
  t.backend.key(platform::KEY_DOWN);
  EXPECT_THROW(run(), platform::SessionEnded);
  EXPECT_EQ(text(16, 49, 19), ">e1                ");
  EXPECT_EQ(text(17, 50, 18), "e2                ");
  EXPECT_EQ(text(21, 50, 18), "e6                ");
  // Row 22, passed as the end, is not used by an entry. The list fills rows 16 to 21, six in all,
  // which is also the page step.
  EXPECT_EQ(text(22, 50, 2), "  ");
  EXPECT_EQ(tests::text_cell_colour(m->vga, 16, 50), 2 ^ 15);
  EXPECT_EQ(tests::text_cell_colour(m->vga, 17, 50), 2);
}

TEST_F(ListWindowTest, RowsPastTheLastEntryShowTwelveBlanks) {
  t.backend.end_when_done = true;
  // Page down selects entry 6 and puts the long name, entry 9, on row 19. One step down moves it
  // to row 18, leaving row 19 past the end.
  t.backend.key(platform::KEY_PGDN).key(platform::KEY_DOWN);
  EXPECT_THROW(run(), platform::SessionEnded);
  EXPECT_EQ(text(18, 50, 18), "LONGNAME_ABCDEFGH ");
  // Deliberate: the tail of the long name that was on this row stays.
  EXPECT_EQ(text(19, 50, 18), "            DEFGH ");
}

TEST_F(ListWindowTest, CountsOutsideTheChoiceList) {
  t.backend.key(platform::KEY_ENTER);
  EXPECT_EQ(run(0), 0);
  t.backend.key(platform::KEY_END).key(platform::KEY_ENTER);
  // The count is cut to 300 entries, so End lands on 299.
  EXPECT_EQ(run(1000), 299);
}

// The hooks a caller gives for a mode: shown after the rows on every turn,
// asked before the plain keys; a mode beyond the table is the plain list.
TEST_F(ListWindowTest, ACallersModeHooksComeBeforeThePlainKeys) {
  int shown = 0;
  ui::ListModeHooks hooks[2];
  hooks[1].prompt = "Pick one";
  hooks[1].show = [&](ui::ListWindowState&) { ++shown; };
  hooks[1].key = [](ui::ListWindowState&, int key, int& result) {
    if (key != 'X') return ui::ListKey::Unhandled;
    result = 42;
    return ui::ListKey::Return;
  };
  t.backend.key(platform::KEY_DOWN).key('X');
  EXPECT_EQ(ui::list_window(*m, 10, 16, 22, 50, 2, 1, hooks), 42);
  // Shown on the first turn and again after the down key, which the hook passed on as Unhandled.
  // 'X' returns before a third turn.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(status(), "Pick one");
  t.backend.key(platform::KEY_DOWN).key('X').key(platform::KEY_ENTER);
  // Mode 5 lies outside the two hooks, so 'X' does nothing and Enter returns the entry reached by
  // the down key.
  EXPECT_EQ(ui::list_window(*m, 10, 16, 22, 50, 2, 5, hooks), 1);
}

TEST_F(ListWindowTest, PointerAndTextColourComeBackAfterTheWindow) {
  m->mouse.show();
  m->vga.set_text_colour(14);
  t.backend.key(platform::KEY_ESCAPE);
  EXPECT_EQ(run(), -1);
  EXPECT_TRUE(m->mouse.visible());
  EXPECT_EQ(m->vga.text_colour(), 14);
}

}  // namespace
}  // namespace tests
