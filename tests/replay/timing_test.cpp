// The timing rules: each line seen once, as a device change would be, and
// the ends of a session.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/process.h"
#include "session.h"

namespace {

using platform::Machine;
using replay_tests::Session;

// The main loop's way of reading input: the keyboard, then the mouse, once
// per pass; a press is acted on at its edge.
struct Press {
  int x, y, buttons;
  bool operator==(const Press&) const = default;
};

// Has no normal return: the loop runs until a poll throws SessionEnded, which Session::run turns
// into a status. The results therefore go out through the references.
int edge_loop(Machine& m, std::vector<Press>& presses, int& reads_held) {
  int previous = 0;
  for (;;) {
    if (m.keyboard.key_waiting()) m.keyboard.read_key();
    int x = 0, y = 0, buttons = 0;
    m.mouse.read(x, y, buttons);
    // Counts each pass with a button down, while the next line records only the change from none
    // to some. Comparing the two tells how long a press was held.
    if (buttons != 0) ++reads_held;
    if (buttons != 0 && previous == 0) presses.push_back({x, y, buttons});
    previous = buttons;
  }
}

TEST(ReplayTiming, EachClickIsSeenOnceAndHeldForOneRead) {
  // The second and third clicks share a position, so they count as two presses only if a read with
  // no button down falls between them.
  Session s("click 10 20\nclick 30 40 right\nclick 30 40 both\nclick-code 7\n");
  // Stands in for the icon table: code 7 is at (100, 50), and other codes have no place.
  s.backend.set_icon_lookup([](int code) -> std::optional<platform::replay::Point> {
    if (code == 7) return platform::replay::Point{100, 50};
    return std::nullopt;
  });
  std::vector<Press> presses;
  int reads_held = 0;
  EXPECT_EQ(s.run([&](Machine& m) { return edge_loop(m, presses, reads_held); }), 0);
  EXPECT_EQ(presses, (std::vector<Press>{{10, 20, 1}, {30, 40, 2}, {30, 40, 3}, {100, 50, 1}}));
  EXPECT_EQ(reads_held, 4);
  // The last click has been released too before the session ends.
  EXPECT_EQ(s.machine.mouse.buttons(), 0u);
}

TEST(ReplayTiming, DownIsHeldUntilUp) {
  Session s("move 5 6\ndown\nwait 20\nup\nwait 5\n");
  std::vector<Press> presses;
  int reads_held = 0;
  EXPECT_EQ(s.run([&](Machine& m) { return edge_loop(m, presses, reads_held); }), 0);
  EXPECT_EQ(presses, (std::vector<Press>{{5, 6, 1}}));
  // One press spans many reads. Only a lower bound is checked, leaving the exact number of reads
  // in 20 ms open.
  EXPECT_GE(reads_held, 10);
}

TEST(ReplayTiming, KeysArriveOneAtATimeAsTheProgramReadsThem) {
  Session s("type ab\nkey F1\nkey Enter\n");
  std::vector<int> read, waiting_after;
  EXPECT_EQ(s.run([&](Machine& m) {
    for (;;) {
      read.push_back(m.keyboard.read_key());
      waiting_after.push_back(m.keys_waiting());
    }
    // Not reached, but it makes the lambda return int; without it the return type would be void
    // and would not fit the program type.
    return 1;
  }),
            0);
  // F1 is 0x3B00 with a zero low byte, so it takes two reads, 0 and then 0x3B. Four keys thus make
  // five reads.
  EXPECT_EQ(read, (std::vector<int>{'a', 'b', 0, 0x3B, 13}));
  // Only the second byte of the extended key ever waits behind a read.
  EXPECT_EQ(waiting_after, (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST(ReplayTiming, KeyNobodyReadsStaysInTheBuffer) {
  Session s("key a\nclick 5 5\n");
  int presses = 0, previous = 0;
  EXPECT_EQ(s.run([&](Machine& m) {
    for (;;) {
      int x, y, buttons;
      m.mouse.read(x, y, buttons);
      presses += buttons != 0 && previous == 0;
      previous = buttons;
    }
    return 1;
  }),
            0);
  EXPECT_EQ(presses, 1);
  // The key comes before the click in the script, so an unread key must not hold back the lines
  // after it.
  EXPECT_EQ(s.machine.keys_waiting(), 1);
}

TEST(ReplayTiming, MouseChangeDoesNotWaitForAProgramThatOnlyReadsKeys) {
  Session s("move 10 12\nkey q\n");
  int key = -1;
  EXPECT_EQ(s.run([&](Machine& m) {
    key = m.keyboard.read_key();
    // A status of 1 shows that the program returned by itself, because a script that runs out
    // gives 0.
    return 1;
  }),
            1);
  EXPECT_EQ(key, 'q');
  EXPECT_EQ(s.machine.mouse.x(), 10);
  EXPECT_EQ(s.machine.mouse.y(), 12);
}

TEST(ReplayTiming, WaitLetsTheVirtualClockRun) {
  Session s("wait 250\nkey a\n");
  uint32_t at = 0;
  EXPECT_EQ(s.run([&](Machine& m) {
    m.keyboard.read_key();
    at = m.clock.ms();
    return 1;
  }),
            1);
  EXPECT_GE(at, 250u);
  // The key may come slightly late, but by no more than 5 ms of virtual time.
  EXPECT_LE(at, 255u);
}

// A program the modeller started takes real time; the script does not see
// it: a wait does not run on meanwhile, so the line after it comes once the
// program has ended, however long it ran.
TEST(ReplayTiming, TheClockStandsStillWhileAProgramRuns) {
  // The wait is far shorter than the 200 ms the child sleeps, so a clock following real time would
  // deliver the key too early.
  Session s("wait 5\nkey a\n");
  bool key_while_running = false;
  uint32_t clock_at_start = 0, clock_at_end = 0;
  EXPECT_EQ(s.run([&](Machine& m) {
    platform::Process sleeper(m);
    std::string error;
    // Status 2 tells a failed start apart from the expected 1.
    if (!sleeper.start("sleep", {"0.2"}, "/", error)) return 2;
    clock_at_start = m.clock.ms();
    while (sleeper.running()) key_while_running = key_while_running || m.keyboard.key_waiting();
    clock_at_end = s.backend.now_ms();
    m.keyboard.read_key();
    return 1;
  }),
            1);
  EXPECT_FALSE(key_while_running);
  EXPECT_LE(clock_at_end - clock_at_start, 1u);
  // The key was read, so the whole wait must have passed on the virtual clock after the child
  // ended.
  EXPECT_GE(s.backend.now_ms(), 5u);
}

TEST(ReplayTiming, RunningOutEndsAtTheNextMouseOrKeyboardPollOnly) {
  Session s("wait 10\n");
  bool clock_reached = false, read_after = false;
  EXPECT_EQ(s.run([&](Machine& m) {
    // Reading the clock alone must not end the session, even at 100 ms when the script lasts 10.
    while (m.clock.ms() < 100) {
    }
    clock_reached = true;
    // This poll throws, so the assignment after it is not reached.
    m.keyboard.key_waiting();
    read_after = true;
    return 1;
  }),
            0);
  EXPECT_TRUE(clock_reached);
  EXPECT_FALSE(read_after);
  EXPECT_TRUE(s.backend.ran_out());
}

TEST(ReplayTiming, EmptyScriptEndsAtTheFirstRead) {
  Session s("# nothing\n");
  EXPECT_EQ(s.run([](Machine& m) {
    int x, y, b;
    m.mouse.read(x, y, b);
    return 1;
  }),
            0);
}

TEST(ReplayTiming, FullBufferDropsTheKeyAndGoesOn) {
  std::string script;
  // Seventeen keys against a buffer that holds fifteen: two are dropped, and the click after them
  // must still arrive.
  for (int i = 0; i < 17; ++i) script += "key x\n";
  script += "click 1 1\n";
  Session s(script);
  int presses = 0;
  EXPECT_EQ(s.run([&](Machine& m) {
    for (;;) {
      int x, y, b;
      m.mouse.read(x, y, b);
      // Counts reads rather than edges, which is enough because a click is held for one read.
      presses += b != 0;
    }
    return 1;
  }),
            0);
  EXPECT_EQ(s.machine.keys_waiting(), 15);
  EXPECT_EQ(presses, 1);
}

}  // namespace
