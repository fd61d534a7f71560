// A disk that fills up, for tests of the safe save without a full file
// system: while a FileSizeLimit lives, no file of the process can grow past
// `bytes` (a write beyond fails as on a full disk, EFBIG instead of ENOSPC).
// Pipes and terminals, where the test's output goes, are not files and are
// not limited.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tests {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = SIG_DFL;
};

}  // namespace tests
