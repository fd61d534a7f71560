// Another program started by the modeller and watched without waiting for
// it: its output read as it comes, whether it still runs, its end, and
// stopping it.
//
//   platform::Process povray(m.machine);
//   if (!povray.start("povray", {"+Iscene.pov", ...}, folder, error)) ...
//   while (povray.running()) { text += povray.read_output(); ...poll the keys... }
//   text += povray.read_output();        // what it wrote before it ended
//   if (povray.exit_status() != 0) ...
//
// No shell is involved: the program gets its arguments exactly as given, so
// blanks, quotes, "$", ";" or "*" in them mean nothing but themselves. The
// program is looked up in PATH when its name has no slash. It runs in a
// process group of its own, reading nothing (its standard input is
// /dev/null), with its standard output and error both going into one pipe.
//
// While a started program runs, the machine's idle polls sleep with the
// backend's idle_while_program_runs (backend.h): the replay holds its virtual
// clock, so a script sees the program take no time, however long it runs.
// A Process that goes out of scope stops its program first, so none is ever
// left behind (a session ended by the front end included).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

class Machine;

class Process {
 public:
  explicit Process(Machine& machine) : machine_(machine) {}
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts `program` with `arguments` (those after the program's own name)
  // in the folder `folder` (a host path). False, with the reason in `error`
  // ("No such file or directory" for a program that is not there), when it
  // cannot be started or one is already running on this object.
  bool start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
             std::string& error);

  // Everything the program wrote since the previous call, at most 64 KB at a
  // time; "" when nothing came. Never waits.
  std::string read_output();

  // Whether the program still runs. Never waits; once it has ended (or was
  // never started) this stays false and exit_status() holds its end.
  bool running();

  // 0..255 as the program ended; -1 when a signal ended it, or before it ended.
  int exit_status() const { return exit_status_; }
  // The signal that ended it (a crash, the system out of memory), else 0.
  int end_signal() const { return end_signal_; }

  // Stops a running program and its process group: asked to end (SIGTERM),
  // then, if still there after a second, killed (SIGKILL). Returns once it
  // is gone and reaped. Nothing happens when none runs.
  void stop();

 private:
  void ended(int wait_status);
  void close_output();

  Machine& machine_;
  pid_t pid_ = -1;   // -1: no program, or it ended and was reaped
  int output_ = -1;  // the pipe's read end
  int exit_status_ = -1;
  int end_signal_ = 0;
};

}  // namespace platform
