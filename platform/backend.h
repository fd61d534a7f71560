// The small interface a front end implements so that the modeller can run on it.
//
// The modeller never talks to a window, a terminal or a script: it talks to the
// machine of machine.h, and the machine talks to one Backend. Two front ends
// implement it: sdl/ (a window for people) and replay/ (a script and a virtual
// clock, for tests and automation).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace platform {

class Screen;

// Which device the program is polling. The replay front end needs to know: a
// script line is held until the device it changes has been read.
enum class Poll { Clock, Keyboard, Mouse };

// What a front end may change on the machine while the program polls.
class InputSink {
 public:
  // Pointer position in pixels of the current video mode (clamped by the driver).
  virtual void pointer_moved(int x, int y) = 0;
  // Mouse buttons held now: bit 0 left, bit 1 right.
  virtual void buttons_changed(unsigned buttons) = 0;
  // A key stroke as the BIOS stores it: scan code in the high byte, ASCII in the
  // low byte (0 for extended keys such as F1 or Delete).
  virtual void key_pressed(uint16_t bios_code) = 0;
  // Keys typed but not yet read by the program.
  virtual int keys_waiting() const = 0;
  // A program the modeller started still runs (process.h); finding that it
  // has ended reaps it.
  virtual bool program_running() = 0;

 protected:
  ~InputSink() = default;
};

// Thrown out of a poll when the front end ends the session while the program is
// still running (the window was closed, the script ran out). The program's own
// end is its return value, never this.
struct SessionEnded : std::runtime_error {
  explicit SessionEnded(int status) : std::runtime_error("session ended"), status(status) {}
  int status;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the picture. Called from a poll when the screen changed since the last
  // call. The backend must not keep the reference beyond the call.
  virtual void present(const Screen& screen) = 0;

  // Called at every poll of a device before the device is read: the backend
  // delivers whatever input arrived into `sink`. May throw SessionEnded.
  virtual void pump(Poll what, InputSink& sink) = 0;

  // Milliseconds since the machine started; never goes back.
  virtual uint32_t now_ms() = 0;

  // The program polled and nothing had changed since its previous poll: the
  // backend sleeps a little (a window waits for an event or a few ms; the replay
  // lets its virtual clock run on).
  virtual void idle(Poll what) = 0;

  // The same, while a program the modeller started runs (process.h): the
  // program is what the modeller waits for. The backend sleeps a little in
  // real time; a virtual clock stands still, so that the program seems to
  // take no time at all and a script line after it sees its result however
  // long it really ran. The default is idle().
  virtual void idle_while_program_runs(Poll what) { idle(what); }

  // Text the program prints while the screen is in text mode (start-up errors,
  // the last words before exit). Goes to standard output.
  virtual void console(std::string_view text) = 0;

  // The bell character was printed.
  virtual void bell() {}

  // The driver moved the pointer (mouse function 4). A window may warp the
  // system pointer to match; the default does nothing.
  virtual void pointer_warped(int x, int y) {}

  // Buttons of the mouse the driver finds at its reset; 0 when there is no
  // mouse, so that the reset answers -1 ("no driver").
  virtual int mouse_buttons() { return 2; }
};

}  // namespace platform
