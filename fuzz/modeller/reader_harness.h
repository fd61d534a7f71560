// One headless modeller for the reader fuzz targets: a scripted backend that
// answers every wait at once (a key for every "(Press a key)"), so a reader
// that reports an error never blocks the fuzzer.
//
// The readers open their files by bare names in the current directory, so a
// run changes into the harness's own temporary folder and back again: the
// fuzzer's corpus paths, relative ones included, keep meaning what they
// meant. The folder is removed when the fuzzer ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/machine.h"
#include "shell/modeller.h"
#include "tests/support/fake_backend.h"

namespace fuzzing {

struct Harness {
  tests::FakeBackend backend;
  platform::Machine machine{backend};
  std::unique_ptr<shell::Modeller> m;
  std::string folder;

  Harness();
  ~Harness();
  // Writes bytes to a file of the harness's own folder.
  void write_file(const char* name, const uint8_t* data, std::size_t size);
  // Runs a reader in the harness's folder; a session the backend ends (a
  // wait with no input left) is the end of the run, never a failure.
  template <typename F>
  void run(F&& reader) {
    backend.poll_limit = backend.polls + 200000;
    backend.console_text.clear();
    if (backend.script_done())
      for (int i = 0; i < 8; ++i) backend.key(platform::KEY_ENTER);
    enter();
    try {
      reader(*m);
    } catch (const platform::SessionEnded&) {
    }
    leave();
  }

 private:
  void enter();
  void leave();
  int previous_folder_ = -1;
};

Harness& harness();

}  // namespace fuzzing
