// Another program: its arguments as given, its folder, its output read
// without waiting, its end, and stopping it with everything it started.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/temp_folder.h"
#include "tests/support/child_processes.h"
#include "tests/support/fake_backend.h"

namespace {

using Strings = std::vector<std::string>;

// A process still there and not a zombie.
bool alive(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// A killed process is gone once the system has taken the signal: a moment.
bool gone_soon(long pid) {
  for (int i = 0; i < 200 && alive(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return !alive(pid);
}

// Everything the program writes until it ends.
std::string output_to_the_end(platform::Process& p) {
  std::string text;
  while (p.running()) text += p.read_output();
  for (std::string rest = p.read_output(); !rest.empty(); rest = p.read_output()) text += rest;
  return text;
}

class ProcessTest : public ::testing::Test {
 protected:
  tests::FakeMachine t;
  platform::Process p{t.machine};
  std::string error;
};

TEST_F(ProcessTest, TheArgumentsReachTheProgramAsGivenWithoutAShell) {
  const Strings arguments{"%s|", "a b", "$HOME", ";", "*", "'q'\"", "`x`", ""};
  ASSERT_TRUE(p.start("printf", arguments, "/", error)) << error;
  EXPECT_EQ(output_to_the_end(p), "a b|$HOME|;|*|'q'\"|`x`||");
  EXPECT_EQ(p.exit_status(), 0);
}

TEST_F(ProcessTest, ItRunsInTheFolderGivenAndItsErrorsComeWithItsOutput) {
  const platform::TempFolder folder("vexa-process-test");
  ASSERT_TRUE(p.start("sh", {"-c", "pwd; echo oops >&2; exit 7"}, folder.path(), error)) << error;
  EXPECT_EQ(output_to_the_end(p), folder.path() + "\noops\n");
  EXPECT_EQ(p.exit_status(), 7);
}

// A crash is told apart from a status, and a later run starts afresh.
TEST_F(ProcessTest, TheSignalThatEndedTheProgramIsKept) {
  ASSERT_TRUE(p.start("sh", {"-c", "kill -SEGV $$"}, "/", error)) << error;
  output_to_the_end(p);
  EXPECT_EQ(p.exit_status(), -1);
  EXPECT_EQ(p.end_signal(), SIGSEGV);
  ASSERT_TRUE(p.start("sh", {"-c", "exit 7"}, "/", error)) << error;
  output_to_the_end(p);
  EXPECT_EQ(p.exit_status(), 7);
  EXPECT_EQ(p.end_signal(), 0);
}

TEST_F(ProcessTest, AProgramThatIsNotThereIsNotStarted) {
  EXPECT_FALSE(p.start("vexa-no-such-program", {}, "/", error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(p.running());
  EXPECT_EQ(p.read_output(), "");
}

TEST_F(ProcessTest, ReadingNeverWaitsAndOneProgramRunsAtATime) {
  ASSERT_TRUE(p.start("sleep", {"30"}, "/", error)) << error;
  EXPECT_EQ(p.read_output(), "");
  EXPECT_TRUE(p.running());
  EXPECT_FALSE(p.start("true", {}, "/", error));
  EXPECT_EQ(error, "a program is already running");
  p.stop();
  EXPECT_FALSE(p.running());
  EXPECT_EQ(p.exit_status(), -1);
  EXPECT_EQ(tests::child_processes(), 0);
}

TEST_F(ProcessTest, StopEndsTheProgramAndWhatItStartedAndAProgramThatIgnoresTheAsking) {
  // The shell ignores SIGTERM and leaves a child of its own running.
  ASSERT_TRUE(p.start("sh", {"-c", "trap '' TERM; sleep 30 & echo $!; while :; do sleep 1; done"}, "/", error));
  std::string text;
  while (text.find('\n') == std::string::npos) text += p.read_output();
  const long grandchild = std::atol(text.c_str());
  ASSERT_TRUE(alive(grandchild));
  p.stop();
  EXPECT_FALSE(p.running());
  EXPECT_EQ(tests::child_processes(), 0);
  EXPECT_TRUE(gone_soon(grandchild));
}

TEST_F(ProcessTest, AProcessThatGoesStopsItsProgram) {
  {
    platform::Process scoped(t.machine);
    ASSERT_TRUE(scoped.start("sleep", {"30"}, "/", error)) << error;
  }
  EXPECT_EQ(tests::child_processes(), 0);
}

// The machine sleeps with idle_while_program_runs while the program runs:
// the fake backend's clock holds then, and runs again once it has ended.
TEST_F(ProcessTest, TheClockHoldsWhileTheProgramRuns) {
  ASSERT_TRUE(p.start("sleep", {"0.2"}, "/", error)) << error;
  const uint32_t start = t.backend.now;
  int polls = 0;
  while (p.running()) {
    t.machine.keyboard.key_waiting();
    ++polls;
  }
  EXPECT_GT(polls, 20);
  // The last poll may be the one that found the program ended.
  EXPECT_LE(t.backend.now - start, 1u);
  t.machine.keyboard.key_waiting();
  t.machine.keyboard.key_waiting();
  EXPECT_GT(t.backend.now - start, 1u);
}

}  // namespace
