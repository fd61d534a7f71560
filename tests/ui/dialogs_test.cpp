// The yes/no box, the acknowledge button and the waits.
#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "ui/icon_table.h"
#include "ui/status_line.h"

namespace tests {
namespace {

// Runs the confirm box and the two waits against a fake backend whose input is queued before the
// call that consumes it, then checks the answer, the mouse state and the pixels. The fixture loads
// a block font, so that glyph pixels are predictable, and paints a rectangle where the box will
// open. With end_when_done false, a dialog may go on polling after the last step; the layout test
// sets it to true to break out while the box is still up.
class DialogsTest : public ModellerTest {
 protected:
  DialogsTest() {
    // The answers are the script's last steps; the dialogs poll once more.
    t.backend.end_when_done = false;
    write_file("vexa.fon", block_font());
    m->vga.register_fonts("vexa.fon");
    m->vga.set_font("t'helv'h10w12b");
    // Something under the box that the restore must bring back.
    m->vga.set_colour(5);
    m->vga.rectangle(platform::Fill::Interior, 250, 170, 400, 300);
  }
};

TEST_F(DialogsTest, ConfirmBoxAnswers) {
  const struct {
    const char* name;
    void (*script)(tests::FakeBackend&);
    int answer;
  } CASES[] = {
      {"click on Yes", [](tests::FakeBackend& b) { b.move(295, 242).press().release(); }, 1},
      {"click on No", [](tests::FakeBackend& b) { b.move(345, 255).press().release(); }, 2},
      {"right click on Yes",
       [](tests::FakeBackend& b) { b.move(295, 242).press(2).release().key(platform::KEY_ESCAPE); }, 2},
      {"Enter", [](tests::FakeBackend& b) { b.key(platform::KEY_ENTER); }, 1},
      {"Escape", [](tests::FakeBackend& b) { b.key(platform::KEY_ESCAPE); }, 2},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    const auto before = pixels();
    c.script(t.backend);
    const uint32_t start = t.backend.now;
    EXPECT_EQ(ui::confirm_box(*m, "Exit to VEXA ?", 270, 180, 3, 4), c.answer);
    EXPECT_EQ(pixels(), before);
    EXPECT_GE(t.backend.now - start, 500u);
    for (int slot : {ui::SLOT_DIALOG_PANEL, ui::SLOT_YES, ui::SLOT_NO})
      EXPECT_EQ(m->icons[slot].state, ui::BUTTON_INACTIVE) << slot;
    // Reading the mouse moves the script on. Steps the dialog left unread, such as a final
    // release, are used up here so that they cannot answer the next case.
    while (!t.backend.script_done()) {
      int x, y, b;
      m->mouse.read(x, y, b);
    }
  }
}

TEST_F(DialogsTest, ConfirmBoxLaysOutItsPanelAndButtons) {
  t.backend.end_when_done = true;
  // The script is empty, so the first poll throws and the box is never taken down; its panel,
  // label and records can then be examined in place.
  EXPECT_THROW(ui::confirm_box(*m, "New scene ?", 270, 180, 3, 4), platform::SessionEnded);
  const ui::IconButton& yes = m->icons[ui::SLOT_YES];
  EXPECT_EQ(yes.x1, 280);
  EXPECT_EQ(yes.y1, 230);
  EXPECT_EQ(yes.x2, 310);
  EXPECT_EQ(yes.y2, 255);
  EXPECT_EQ(yes.colour, 4);
  EXPECT_EQ(yes.code, ui::SLOT_YES);
  EXPECT_STREQ(yes.label, "Yes");
  EXPECT_EQ(m->icons[ui::SLOT_NO].x1, 330);
  EXPECT_STREQ(m->icons[ui::SLOT_NO].label, "No");
  EXPECT_EQ(m->icons[ui::SLOT_DIALOG_PANEL].state, ui::BUTTON_AREA);
  EXPECT_EQ(pixel(320, 220), 3);  // the panel
  EXPECT_EQ(pixel(280, 200), 8);  // the message's first glyph, in colour 8
  EXPECT_EQ(pixel(283, 200), 3);
}

TEST_F(DialogsTest, ConfirmBoxThatWouldLeaveTheScreenIsRefusedUndrawn) {
  const auto before = pixels();
  EXPECT_EQ(ui::confirm_box(*m, "Exit to VEXA ?", 541, 180, 3, 4), -1);
  EXPECT_EQ(ui::confirm_box(*m, "Exit to VEXA ?", 270, 401, 3, 4), -1);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(m->icons[ui::SLOT_YES].state, ui::BUTTON_INACTIVE);
  // No poll at all means that the position was rejected before the box began to wait for input.
  EXPECT_EQ(t.backend.polls, 0u);
}

TEST_F(DialogsTest, AcknowledgeTakesAClickOnItsButtonOrAWholeKey) {
  ui::IconButton& ok = m->icons[ui::SLOT_ACKNOWLEDGE];
  ok.x1 = 500, ok.y1 = 400, ok.x2 = 540, ok.y2 = 420, ok.colour = 2, ok.code = ui::SLOT_ACKNOWLEDGE;
  // The first click, at (10, 10), misses the button and must not end the wait. The second press
  // lies inside 500..540 by 400..420 and does, with the button still held, so buttons() is 1
  // afterwards.
  t.backend.move(10, 10).press().release().move(520, 410).press();
  ui::wait_acknowledge(*m);
  EXPECT_EQ(m->mouse.x(), 520);
  EXPECT_EQ(m->mouse.buttons(), 1u);
  EXPECT_EQ(ok.state, ui::BUTTON_INACTIVE);
  EXPECT_EQ(pixel(520, 410), 2);

  t.backend.release().key(platform::KEY_F1);
  ui::wait_acknowledge(*m);
  EXPECT_FALSE(m->keyboard.key_waiting());  // no scan code left behind
}

TEST_F(DialogsTest, WaitClickOrKeyFirstWaitsForTheButtonsToBeReleased) {
  // Button 1 is already down when the wait starts. Seeing button 2 afterwards proves that the held
  // press was not taken for the click.
  t.backend.press().wait(50).release().wait(50).press(2);
  ui::wait_click_or_key(*m);
  EXPECT_EQ(m->mouse.buttons(), 2u);
  t.backend.release().key(platform::KEY_DELETE);
  ui::wait_click_or_key(*m);
  EXPECT_FALSE(m->keyboard.key_waiting());
}

}  // namespace
}  // namespace tests
