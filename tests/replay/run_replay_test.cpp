// How a replay ends: the exit status and the message of a script error.
#include <gtest/gtest.h>

#include "session.h"

namespace {

using platform::Machine;
using platform::replay::ReplayBackend;

class RunReplay : public replay_tests::InTempFolder {};

// Has no way to return, so the status of a replay that runs it comes from the script: 0 when it
// runs out, 3 on an error. Reading the mouse is what lets the script go on.
int read_mouse_forever(Machine& m, ReplayBackend&) {
  for (;;) {
    int x, y, b;
    m.mouse.read(x, y, b);
  }
}

TEST_F(RunReplay, ProgramEndingDuringTheScriptGivesItsStatus) {
  // A start-up that fails while the script still waits: the program's own 1.
  int polls = 0;
  // Ten readings of the clock do not use up the wait of 100, so the program returns while the shot
  // is still to come, and no picture is written.
  EXPECT_EQ(replay("wait 100\nshot start.png\n",
                   [&](Machine& m, ReplayBackend&) {
                     while (polls < 10) ++polls, m.clock.ms();
                     return 1;
                   }),
            1);
  EXPECT_FALSE(std::filesystem::exists("start.png"));
}

TEST_F(RunReplay, ScriptRunningOutGivesZero) { EXPECT_EQ(replay("move 1 1\nwait 5\n", read_mouse_forever), 0); }

TEST_F(RunReplay, BadLineStopsBeforeTheProgramRuns) {
  bool ran = false;
  std::string errors;
  // The first line is good and the second lacks its y, yet not even the wait is played: the whole
  // script is read before the program starts. The program would give 1, which tells its status
  // from the script's 3.
  EXPECT_EQ(replay(
                "wait 1\nclick 10\n",
                [&](Machine&, ReplayBackend&) {
                  ran = true;
                  return 1;
                },
                &errors),
            3);
  EXPECT_FALSE(ran);
  EXPECT_NE(errors.find("script.txt: line 2: \"click 10\""), std::string::npos) << errors;
}

TEST_F(RunReplay, MissingScriptFile) {
  std::string errors;
  // The program given here would return 1, so 3 shows that it was the script that failed.
  const int status = platform::replay::run_replay(
      "no-such-script.txt", [](Machine&, ReplayBackend&) { return 1; }, std::tmpfile(), nullptr);
  EXPECT_EQ(status, 3);
}

TEST_F(RunReplay, ClickCodeWithoutRecordIsAnErrorWhenItsTurnComes) {
  std::string errors;
  bool looked = false;
  // Code 99 is well formed, so the script passes its reading and the program runs. The lookup must
  // be set before the mouse is read, because that plays the first click and then asks for the
  // code; finding no point ends the replay with 3.
  EXPECT_EQ(replay(
                "click 3 3\nclick-code 99\nclick 4 4\n",
                [&](Machine& m, ReplayBackend& backend) {
                  backend.set_icon_lookup([&](int) -> std::optional<platform::replay::Point> {
                    looked = true;
                    return std::nullopt;
                  });
                  return read_mouse_forever(m, backend);
                },
                &errors),
            3);
  EXPECT_TRUE(looked);
  EXPECT_NE(errors.find("line 2: \"click-code 99\": no active icon record has code 99"), std::string::npos) << errors;
}

TEST_F(RunReplay, ConsoleTextReachesTheConsoleStream) {
  write_file("script.txt", "");
  std::FILE* console = std::tmpfile();
  // The script is empty, but the program returns before asking for input, so its own 1 is the
  // result and not the 0 of a script run out.
  EXPECT_EQ(platform::replay::run_replay(
                "script.txt",
                [](Machine& m, ReplayBackend&) {
                  m.vga.out_text("Bye\n");
                  return 1;
                },
                stderr, console),
            1);
  // The stream stands at its end after the writing, and C wants a repositioning between writing
  // and reading.
  std::rewind(console);
  char text[16] = {};
  ASSERT_NE(std::fgets(text, sizeof text, console), nullptr);
  EXPECT_STREQ(text, "Bye\n");
  std::fclose(console);
}

}  // namespace
