// The BIOS keyboard, the clock and the machine's polling.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fake_backend.h"

namespace {

// Feeds scripted keys, mouse steps and waits through a fake backend into the machine, and checks
// what its keyboard buffer, mouse, clock and presenting make of them. Scripted input arrives when
// the program polls, and reading the mouse, the clock or a key polls, so the number and order of
// calls decide what has come in. A poll that finds neither a changed picture nor new input idles,
// which is what moves the backend's time on.
class KeyboardMachine : public ::testing::Test {
 protected:
  // Members are initialised in the order declared, so t stands ahead of the references into it.
  tests::FakeMachine t;
  platform::Machine& machine = t.machine;
  platform::Keyboard& keyboard = t.machine.keyboard;
};

TEST_F(KeyboardMachine, ExtendedKeysReadAsZeroThenTheirScanCode) {
  // The low byte of a code is the character and the high byte the scan code. A low byte of 0 or
  // 0xE0 marks an extended key, read as 0 and then the scan code: 0x53E0 gives 0, 0x53. With a
  // scan code of 0, as in 0x00E0, the 0xE0 is a character of its own.
  struct Case {
    const char* name;
    uint16_t code;
    std::vector<int> reads;
  } cases[] = {
      {"letter", 0x1E61, {'a'}},
      {"enter", platform::KEY_ENTER, {13}},
      {"escape", platform::KEY_ESCAPE, {27}},
      {"F1", platform::KEY_F1, {0, 0x3B}},
      {"Delete", platform::KEY_DELETE, {0, 0x53}},
      {"grey Delete", 0x53E0, {0, 0x53}},
      {"Alt-X", platform::KEY_ALT_X, {0, 0x2D}},
      {"alpha typed on the keypad", 0x00E0, {0xE0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    machine.key_pressed(c.code);
    std::vector<int> reads;
    while (keyboard.key_waiting()) reads.push_back(keyboard.read_key());
    EXPECT_EQ(reads, c.reads);
  }
}

TEST_F(KeyboardMachine, TheBufferHoldsFifteenStrokesAndBeepsBeyond) {
  for (int i = 0; i < 17; ++i) machine.key_pressed(static_cast<uint16_t>(0x1E61 + i));
  // Strokes 16 and 17 are dropped with a beep each, and the fifteen already held stay in order.
  EXPECT_EQ(machine.keys_waiting(), 15);
  EXPECT_EQ(t.backend.bells, 2);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keyboard.read_key(), 0x61 + i);
  EXPECT_FALSE(keyboard.key_waiting());
}

TEST_F(KeyboardMachine, ReadKeyWaitsForTheScriptedKey) {
  t.backend.wait(40).type("x");
  EXPECT_EQ(keyboard.read_key(), 'x');
  EXPECT_GE(t.backend.now, 40u);
  EXPECT_TRUE(t.backend.script_done());
}

TEST_F(KeyboardMachine, ScriptedStepsWaitForTheirDevice) {
  machine.vga.set_mode(platform::VideoMode::Colour16);
  t.backend.key(platform::KEY_ESCAPE).move(10, 20).press();
  int x, y, buttons;
  machine.mouse.read(x, y, buttons);  // the key goes in; the move waits for it to be read
  EXPECT_EQ(x, 320);
  EXPECT_TRUE(keyboard.key_waiting());
  machine.mouse.read(x, y, buttons);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(keyboard.read_key(), 27);
  // With the key read, the buffer is empty and the move comes in. The press is a step of its own
  // and needs one more poll.
  machine.mouse.read(x, y, buttons);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(buttons, 0);
  machine.mouse.read(x, y, buttons);
  EXPECT_EQ(buttons, 1);
}

TEST_F(KeyboardMachine, ClockRunsOnlyWhileTheProgramIdles) {
  EXPECT_EQ(machine.clock.ms(), 0u);  // the first poll presents: not idle
  EXPECT_EQ(machine.clock.ms(), 1u);
  const uint32_t start = machine.clock.ms();
  // Each idle poll adds one millisecond, so the loop ends at exactly start + 500 without
  // overshooting.
  while (machine.clock.ms() < start + 500) {
  }
  EXPECT_EQ(t.backend.now, start + 500);
}

TEST_F(KeyboardMachine, PresentsOnlyWhenThePictureChangedAndIdlesOnlyWhenNothingDid) {
  machine.vga.set_mode(platform::VideoMode::Colour16);
  machine.poll(platform::Poll::Clock);
  EXPECT_EQ(t.backend.presents, 1);
  EXPECT_EQ(t.backend.now, 0u);
  // With the picture unchanged, both polls idle and time goes from 0 to 2.
  machine.poll(platform::Poll::Clock);
  machine.poll(platform::Poll::Clock);
  EXPECT_EQ(t.backend.presents, 1);
  EXPECT_EQ(t.backend.now, 2u);

  machine.vga.set_pixel(1, 1);
  machine.poll(platform::Poll::Clock);
  EXPECT_EQ(t.backend.presents, 2);
  EXPECT_EQ(t.backend.now, 2u);

  machine.mouse.reset();
  // Showing the pointer changes the picture too, so the next poll presents again.
  machine.mouse.show();
  machine.poll(platform::Poll::Mouse);
  EXPECT_EQ(t.backend.presents, 3);

  t.backend.key(platform::KEY_ENTER);
  machine.poll(platform::Poll::Keyboard);  // input arrived: no sleep
  EXPECT_EQ(t.backend.now, 2u);
  EXPECT_EQ(t.backend.presents, 3);
}

TEST_F(KeyboardMachine, EndOfScriptEndsTheSession) {
  t.backend.end_when_done = true;
  t.backend.type("a");
  // The last scripted key is still delivered; the session ends at the read after it.
  EXPECT_EQ(keyboard.read_key(), 'a');
  EXPECT_THROW(keyboard.read_key(), platform::SessionEnded);
  t.backend.end_when_done = false;
  // The limit is set from the polls already made. With end_when_done off, it is what stops this
  // read, and status 2 marks that kind of end.
  t.backend.poll_limit = t.backend.polls + 1000;
  try {
    keyboard.read_key();
    FAIL() << "a program waiting for ever must be stopped";
  } catch (const platform::SessionEnded& ended) {
    EXPECT_EQ(ended.status, 2);
  }
}

}  // namespace
