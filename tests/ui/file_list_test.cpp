// The file list of the triangle-file command under the whole program: the
// list box shows its seven text rows, 16 to 22, like every list box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/icon_centre.h"
#include "platform/machine.h"
#include "platform/replay/replay_backend.h"
#include "shell/modeller.h"
#include "shell/program.h"
#include "tests/support/png_picture.h"

namespace {

namespace fs = std::filesystem;

using tests::load_png;
using tests::Png;

// Pixels of text row `row` (16 pixels high), columns 50..66, that differ
// between the two pictures; the box's bottom edge (y 352, the top line of row
// 23) is passed over.
int changed_in_row(const Png& a, const Png& b, int row) {
  int changed = 0;
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = 49 * 8; x < 66 * 8 && y != 352; ++x)
      if (!a.same(x, y, b)) ++changed;
  return changed;
}

TEST(FileList, SevenRowsFrom16To22) {
  const fs::path data = VEXA_DATA_DIR;
  if (!fs::exists(data / "VEXA.$$$")) GTEST_SKIP() << "data/ has no icon table yet";
  const fs::path work = fs::temp_directory_path() / ("vexa_file_list_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::copy(data, work, fs::copy_options::recursive);
  // Eight names to list, so that every row of the box has one.
  for (int i = 0; i < 8; ++i)
    std::ofstream(work / "TXT" / ("t" + std::to_string(i) + ".txt")) << "0 0 0 1 0 0 0 1 0\r\n";
  const fs::path previous = fs::current_path();
  fs::current_path(work);

  platform::replay::Script script;
  const std::optional<std::string> error = platform::replay::parse_script(
      "wait 3000\nmove 5 470\nwait 10\nshot base.png\nclick-code 66\nwait 100\nshot list.png\nkey escape\nwait 100\n",
      script);
  ASSERT_FALSE(error) << *error;
  platform::replay::ReplayBackend replay(std::move(script));
  platform::Machine machine(replay);
  replay.attach(machine);
  int status = -1;
  try {
    status = shell::run_program(machine, [&](shell::Modeller& m) {
      replay.set_icon_lookup([&m](int code) { return app::icon_centre(m.icons, code); });
    });
  } catch (const platform::SessionEnded& e) {
    status = e.status;
  }
  const Png base = load_png("base.png"), list = load_png("list.png");
  fs::current_path(previous);
  fs::remove_all(work);

  EXPECT_EQ(status, 0);
  ASSERT_EQ(base.width, 640);
  ASSERT_EQ(list.width, 640);
  for (int row = 16; row <= 22; ++row) EXPECT_GT(changed_in_row(base, list, row), 20) << "row " << row;
  EXPECT_EQ(changed_in_row(base, list, 23), 0) << "below the box";
}

}  // namespace
