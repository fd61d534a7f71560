// Where the POV writer's messages go. The caller chooses: the POV command
// shows them on the status line and stops where the program stopped ("(Press
// a key)"); a batch that writes one file per frame shows them without
// stopping, so a run of frames never waits for a key between two files.
#pragma once

#include <string>

namespace ui {
struct Screen;
}

namespace pov {

class Report {
 public:
  virtual ~Report() = default;
  // The status line emptied.
  virtual void clear() = 0;
  // The status line emptied, then the text.
  virtual void show(const std::string& text) = 0;
  // The text at the start of the status line, over what stands there (the
  // running count of a mesh's triangles).
  virtual void overwrite(const std::string& text) = 0;
  // The pause of a message that stays on the line for a while.
  virtual void pause(int ms) = 0;
  // The wait after a message that asks for a key, or for a key or a click.
  virtual void wait_key() = 0;
  virtual void wait_click_or_key() = 0;
};

enum class Waits { KEEP, SKIP };

// On the screen's status line. With Waits::SKIP the waits for a key or a
// click return at once; the messages and their pauses stay.
class ScreenReport final : public Report {
 public:
  ScreenReport(ui::Screen& m, Waits waits) : m_(m), waits_(waits) {}

  void clear() override;
  void show(const std::string& text) override;
  void overwrite(const std::string& text) override;
  void pause(int ms) override;
  void wait_key() override;
  void wait_click_or_key() override;

 private:
  ui::Screen& m_;
  Waits waits_;
};

}  // namespace pov
