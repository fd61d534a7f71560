// Another program: started with posix_spawn, watched with waitpid, its
// output read from a non-blocking pipe.
//
// Guarded: the program gets a process group of its own, and stop() ends the
// whole group while the program itself is not yet reaped (its number cannot
// be taken by another group meanwhile), so a child it left behind goes with
// it. The child starts with the default action for every signal and none
// blocked, whatever the modeller set for itself.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/machine.h"

extern char** environ;

namespace platform {

namespace {

constexpr std::size_t MOST_OUTPUT_PER_READ = 64 * 1024;
constexpr auto STOP_GRACE = std::chrono::milliseconds(1000);
constexpr auto STOP_STEP = std::chrono::milliseconds(5);

// Owns what posix_spawn needs for one start.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

// Whether the program has ended, without reaping it.
bool has_ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

Process::~Process() {
  stop();
  close_output();
}

bool Process::start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                    std::string& error) {
  if (pid_ >= 0) {
    error = "a program is already running";
    return false;
  }
  close_output();
  exit_status_ = -1;
  end_signal_ = 0;
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return false;
  }
  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&setup.attributes, &all);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setpgroup(&setup.attributes, 0);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int result = ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  ::close(pipe_ends[1]);
  if (result != 0) {
    ::close(pipe_ends[0]);
    error = std::strerror(result);
    return false;
  }
  ::fcntl(pipe_ends[0], F_SETFL, ::fcntl(pipe_ends[0], F_GETFL) | O_NONBLOCK);
  output_ = pipe_ends[0];
  pid_ = pid;
  machine_.watch_program(*this);
  return true;
}

std::string Process::read_output() {
  std::string text;
  if (output_ < 0) return text;
  char chunk[4096];
  while (text.size() < MOST_OUTPUT_PER_READ) {
    const ssize_t got = ::read(output_, chunk, sizeof chunk);
    if (got > 0) {
      text.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // The end of the pipe: every writer has closed it, nothing more comes.
    if (got == 0) close_output();
    break;
  }
  return text;
}

bool Process::running() {
  if (pid_ < 0) return false;
  int status = 0;
  const pid_t result = ::waitpid(pid_, &status, WNOHANG);
  if (result == 0) return true;
  // A result of -1 means it is no child of ours any more: nothing to wait for.
  ended(result == pid_ ? status : -1);
  return false;
}

void Process::stop() {
  if (pid_ < 0) return;
  ::kill(-pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + STOP_GRACE;
  while (!has_ended(pid_) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(STOP_STEP);
  // Whatever is left of its group, the program itself when it did not end.
  ::kill(-pid_, SIGKILL);
  int status = 0;
  pid_t result = -1;
  do result = ::waitpid(pid_, &status, 0);
  while (result == -1 && errno == EINTR);
  ended(result == pid_ ? status : -1);
}

void Process::ended(int wait_status) {
  exit_status_ = wait_status != -1 && WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  end_signal_ = wait_status != -1 && WIFSIGNALED(wait_status) ? WTERMSIG(wait_status) : 0;
  pid_ = -1;
  machine_.forget_program(*this);
}

void Process::close_output() {
  if (output_ >= 0) ::close(output_);
  output_ = -1;
}

}  // namespace platform
