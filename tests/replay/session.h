// A replay session for tests: the replay backend and a machine on it, in a
// fresh temporary working folder, with a program given as a lambda.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/replay/replay_backend.h"
#include "platform/replay/run_replay.h"

namespace replay_tests {

// Every test runs in its own empty folder, so shots land where it looks.
class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ =
        std::filesystem::temp_directory_path() / ("vexa-replay-test-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // Runs `program` with the script text through run_replay; the messages on
  // the error stream are returned in `errors`.
  int replay(const std::string& script, const platform::replay::Program& program, std::string* errors = nullptr) {
    write_file("script.txt", script);
    std::FILE* error_stream = std::tmpfile();
    const int status = platform::replay::run_replay("script.txt", program, error_stream, nullptr);
    std::rewind(error_stream);
    std::string text;
    char buffer[512];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, error_stream)) > 0) text.append(buffer, got);
    std::fclose(error_stream);
    if (errors != nullptr) *errors = text;
    return status;
  }

  static void write_file(const std::string& name, const std::string& text) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }

 private:
  std::filesystem::path previous_, folder_;
};

// A backend and a machine that outlive the program, so that a test can look
// at the machine after the session ended.
struct Session {
  explicit Session(const std::string& script_text) : backend(parse(script_text)), machine(backend) {
    backend.attach(machine);
  }
  // The program's status, or the status the session ended with.
  int run(const std::function<int(platform::Machine&)>& program) {
    try {
      return program(machine);
    } catch (const platform::SessionEnded& e) {
      return e.status;
    }
  }
  static platform::replay::Script parse(const std::string& text) {
    platform::replay::Script script;
    const auto error = platform::replay::parse_script(text, script);
    EXPECT_FALSE(error) << *error;
    return script;
  }

  platform::replay::ReplayBackend backend;
  platform::Machine machine;
};

}  // namespace replay_tests
