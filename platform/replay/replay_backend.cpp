// The replay's timing: when a script line is applied and when it counts as
// complete. A mouse change is complete once the program has read the mouse
// after it; a key once it has left the BIOS buffer; a wait once the virtual
// clock has moved on by its time. A program that never looks at the device a
// line changed is not waited for forever: after PATIENCE_POLLS polls of the
// other devices the line counts as complete (a key then stays in the buffer).
#include "platform/replay/replay_backend.h"

#include <chrono>
#include <thread>
#include <vector>

#include "platform/machine.h"
#include "platform/replay/png_file.h"
#include "platform/screen.h"

namespace platform::replay {

ReplayBackend::ReplayBackend(Script script, std::FILE* console) : script_(std::move(script)), console_(console) {}

void ReplayBackend::console(std::string_view text) {
  if (console_ == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), console_);
  std::fflush(console_);
}

// The program the modeller waits for is real and takes real time; the script
// is not to see it, so that its timing stays the same on any machine.
void ReplayBackend::idle_while_program_runs(Poll) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

void ReplayBackend::pump(Poll what, InputSink& sink) {
  while (!ran_out_) {
    if (step_ && !complete(sink)) break;
    step_.reset();
    while (pending_.empty() && next_line_ < script_.lines.size()) expand(script_.lines[next_line_++]);
    if (pending_.empty()) {
      ran_out_ = true;
      break;
    }
    const Step next = pending_.front();
    pending_.pop_front();
    start(next, sink);
  }
  if (ran_out_) {
    if (what != Poll::Clock) throw SessionEnded(0);
    return;
  }
  // The device is read after this pump: the read counts for the step now in
  // progress, even one that started in this very pump.
  if (what == Poll::Mouse) ++mouse_reads_;
  if (what == Poll::Keyboard) ++keyboard_polls_;
  if (what != Poll::Clock) ++device_polls_;
}

void ReplayBackend::expand(const ScriptLine& line) {
  line_ = &line;
  const auto add = [this](StepKind kind) -> Step& { return pending_.emplace_back(Step{kind}); };
  switch (line.action) {
    case Action::Move: {
      Step& s = add(StepKind::Move);
      s.x = line.x, s.y = line.y;
      break;
    }
    case Action::Down:
      add(StepKind::Press).buttons = line.buttons;
      break;
    case Action::Up:
      add(StepKind::ReleaseAll);
      break;
    case Action::Click:
    case Action::ClickCode: {
      Point at{line.x, line.y};
      if (line.action == Action::ClickCode) {
        const std::optional<Point> found = lookup_ ? lookup_(line.code) : std::nullopt;
        if (!found)
          throw ScriptError(line_message(line, "no active icon record has code " + std::to_string(line.code)));
        at = *found;
      }
      const bool there = machine_ != nullptr && machine_->mouse.x() == at.x && machine_->mouse.y() == at.y;
      if (!there) {
        Step& s = add(StepKind::Move);
        s.x = at.x, s.y = at.y;
      }
      add(StepKind::Press).buttons = line.buttons;
      add(StepKind::Release).buttons = line.buttons;
      break;
    }
    case Action::Key:
    case Action::Type:
      for (const uint16_t key : line.keys) add(StepKind::Key).key = key;
      break;
    case Action::Wait:
      add(StepKind::Wait).ms = line.ms;
      break;
    case Action::Shot:
      add(StepKind::Shot);
      break;
  }
}

void ReplayBackend::start(const Step& step, InputSink& sink) {
  step_ = step;
  done_ = false;
  mouse_reads_ = keyboard_polls_ = device_polls_ = 0;
  started_ms_ = now_;
  switch (step.kind) {
    case StepKind::Move:
      sink.pointer_moved(step.x, step.y);
      break;
    case StepKind::Press:
      held_ |= step.buttons;
      sink.buttons_changed(held_);
      break;
    case StepKind::Release:
      held_ &= ~step.buttons;
      sink.buttons_changed(held_);
      break;
    case StepKind::ReleaseAll:
      held_ = 0;
      sink.buttons_changed(held_);
      break;
    case StepKind::Key: {
      const int before = sink.keys_waiting();
      sink.key_pressed(step.key);
      // A full buffer drops the stroke (the BIOS beeped): nothing to wait for.
      done_ = sink.keys_waiting() == before;
      break;
    }
    case StepKind::Wait:
      break;
    case StepKind::Shot:
      take_shot(*line_);
      done_ = true;
      break;
  }
}

bool ReplayBackend::complete(const InputSink& sink) const {
  if (done_) return true;
  switch (step_->kind) {
    case StepKind::Move:
    case StepKind::Press:
    case StepKind::Release:
    case StepKind::ReleaseAll:
      return mouse_reads_ > 0 || keyboard_polls_ >= PATIENCE_POLLS;
    case StepKind::Key:
      // Keys leave the buffer in order and this one went in last, so it has
      // been read once the buffer is empty (both bytes of an extended key).
      return sink.keys_waiting() == 0 || device_polls_ >= PATIENCE_POLLS;
    case StepKind::Wait:
      return now_ - started_ms_ >= step_->ms;
    case StepKind::Shot:
      return true;
  }
  return true;
}

void ReplayBackend::take_shot(const ScriptLine& line) const {
  if (machine_ == nullptr) throw ScriptError(line_message(line, "no screen to take a shot of"));
  const Screen screen(machine_->vga, machine_->mouse);
  if (screen.width() <= 0 || screen.height() <= 0)
    throw ScriptError(line_message(line, "the screen is in text mode, there is no picture"));
  std::vector<uint8_t> rgb;
  screen.compose_rgb(rgb);
  std::string error;
  if (!write_png(line.file, screen.width(), screen.height(), rgb, error)) throw ScriptError(line_message(line, error));
}

}  // namespace platform::replay
