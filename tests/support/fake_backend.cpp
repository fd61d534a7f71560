// The headless test backend: see fake_backend.h for the rules of the script.
#include "tests/support/fake_backend.h"

#include <chrono>
#include <thread>

#include "platform/screen.h"
#include "tests/support/screen_text.h"

namespace tests {

// Replays a queue of scripted input to the machine. The chaining methods only append steps; pump,
// called at each poll, hands at most the front step to the sink and removes it once applied. A
// step whose turn has not come stays in front and holds back those behind it, so their order is
// kept.
FakeBackend& FakeBackend::move(int x, int y) {
  steps_.push_back({StepKind::Move, x, y, 0});
  return *this;
}

FakeBackend& FakeBackend::press(unsigned buttons) {
  steps_.push_back({StepKind::Buttons, 0, 0, buttons});
  return *this;
}

FakeBackend& FakeBackend::release() { return press(0); }

FakeBackend& FakeBackend::key(uint16_t bios_code) {
  steps_.push_back({StepKind::Key, 0, 0, bios_code});
  return *this;
}

// Scan codes of the US keyboard for the printable ASCII characters, as the
// BIOS gives them (scan << 8 | ASCII); the ones a test types are letters,
// digits, blanks and the punctuation of file names and numbers.
static uint16_t bios_code_of(char ch) {
  static constexpr std::string_view ROWS[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
  static constexpr std::string_view SHIFTED[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
  static constexpr int FIRST_SCAN[] = {0x02, 0x10, 0x1E, 0x2B};
  const auto ascii = static_cast<unsigned char>(ch);
  if (ch == '\n') return platform::KEY_ENTER;
  if (ch == ' ') return 0x3920;
  for (int row = 0; row < 4; ++row) {
    // The column found is added to the row's first scan code: 'd' is at 2 in the third row, so
    // 0x1E + 2 = 0x20 and the result is 0x2064. 'D' shares the scan code and gives 0x2044.
    std::size_t at = ROWS[row].find(ch);
    if (at == std::string_view::npos) at = SHIFTED[row].find(ch);
    if (at != std::string_view::npos)
      return static_cast<uint16_t>(((FIRST_SCAN[row] + static_cast<int>(at)) << 8) | ascii);
  }
  // A character in neither table gets scan code 0.
  return ascii;
}

FakeBackend& FakeBackend::type(std::string_view text) {
  for (const char ch : text) key(bios_code_of(ch));
  return *this;
}

FakeBackend& FakeBackend::wait(uint32_t ms) {
  steps_.push_back({StepKind::Wait, 0, 0, ms});
  return *this;
}

FakeBackend& FakeBackend::after_program() {
  steps_.push_back({StepKind::AfterProgram, 0, 0, 0});
  return *this;
}

void FakeBackend::idle_while_program_runs(platform::Poll) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

void FakeBackend::present(const platform::Screen& screen) {
  ++presents;
  last_present_ms = now;
  if (!record_status) return;
  std::string status = screen_text(screen.vga(), 28, 15, 66);
  while (!status.empty() && status.back() == ' ') status.pop_back();
  // Only a repeat of the last entry is dropped: A, A, B, A is kept as A, B, A. A blank line counts
  // as a change too.
  if (status_seen.empty() || status_seen.back() != status) status_seen.push_back(status);
}

void FakeBackend::pump(platform::Poll what, platform::InputSink& sink) {
  if (++polls > poll_limit) throw platform::SessionEnded(2);
  if (steps_.empty()) {
    // Clock polls do not end the session, so a pause can run out, and keys already delivered must
    // be read first.
    if (end_when_done && what != platform::Poll::Clock && sink.keys_waiting() == 0) throw platform::SessionEnded(0);
    return;
  }
  if (sink.keys_waiting() > 0) return;
  const Step step = steps_.front();
  switch (step.kind) {
    case StepKind::Move:
      // Returning here skips the pop below, so the move is tried again at the next poll.
      if (what != platform::Poll::Mouse) return;
      sink.pointer_moved(step.x, step.y);
      break;
    case StepKind::Buttons:
      if (what != platform::Poll::Mouse) return;
      sink.buttons_changed(step.value);
      break;
    case StepKind::Key:
      sink.key_pressed(static_cast<uint16_t>(step.value));
      break;
    case StepKind::Wait:
      now += step.value;
      break;
    case StepKind::AfterProgram:
      if (sink.program_running()) return;
      break;
  }
  steps_.pop_front();
}

}  // namespace tests
