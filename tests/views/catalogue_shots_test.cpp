// Every catalogue shape, created from the committed meshes in a fresh
// modeller and drawn alone in the XY, XZ and ZY views. The shots go to
// shots/ in the build folder (one picture per shape and view, and a sheet of
// all of them) for a person to look at; the test checks what can be told from
// the pixels: each view shows the shape, centred, at its mesh size, and a
// plane is a line seen edge-on. Then the whole program does the same under
// the replay, clicking each icon and each view button, and every view shows
// the very pixels of the direct drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/icon_centre.h"
#include "model/catalogue.h"
#include "model/groups.h"
#include "platform/replay/png_file.h"
#include "platform/replay/replay_backend.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "tests/support/modeller_test.h"
#include "tests/support/png_picture.h"
#include "views/draw.h"
#include "views/new_shape.h"

namespace tests {
namespace {

constexpr int CENTRE_X = 319, CENTRE_Y = 239;
constexpr int CELL = 160;  // a square of the sheet around the view's centre
const char* const VIEW_NAMES[] = {"", "xy", "xz", "zy"};

struct Extent {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// Drawn pixels as offsets from the centre of the view window.
using PixelSet = std::set<std::pair<int, int>>;

using tests::load_png;
using tests::Png;

// The program in `work` clicks the icon of `code`, then shows each view with
// the selection marker clicked away (code 94), and takes a shot of each; the
// empty view is shot first. Returns the pixels of each view that differ from
// the empty one, inside the view window.
std::vector<PixelSet> replay_views(const std::filesystem::path& work, int code) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(work);
  const std::string script = "wait 3000\nmove 5 470\nwait 10\nshot base.png\nclick-code " + std::to_string(code) +
                             "\nwait 1600\nclick-code 94\nwait 100\nshot view1.png\n"
                             "click-code 3\nwait 600\nclick-code 94\nwait 100\nshot view2.png\n"
                             "click-code 4\nwait 600\nclick-code 94\nwait 100\nshot view3.png\n";
  platform::replay::Script parsed;
  std::vector<PixelSet> views_seen(4);
  const std::optional<std::string> error = platform::replay::parse_script(script, parsed);
  EXPECT_FALSE(error) << error.value_or("");
  platform::replay::ReplayBackend replay(std::move(parsed));
  platform::Machine machine(replay);
  replay.attach(machine);
  ui::IconButton window;
  int status = -1;
  try {
    status = shell::run_program(machine, [&](shell::Modeller& m) {
      replay.set_icon_lookup([&m, &window](int c) {
        window = m.icons[ui::SLOT_SINGLE_WINDOW];
        return app::icon_centre(m.icons, c);
      });
    });
  } catch (const platform::SessionEnded& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(replay.ran_out());
  const Png base = load_png("base.png");
  const int cx = window.x1 + (window.x2 - window.x1) / 2, cy = window.y1 + (window.y2 - window.y1) / 2;
  for (int view = views::VIEW_XY; view <= views::VIEW_ZY; ++view) {
    const Png shot = load_png("view" + std::to_string(view) + ".png");
    if (shot.width != 640 || base.width != 640) {
      ADD_FAILURE() << "no shot of view " << view;
      continue;
    }
    for (int y = window.y1 + 1; y < window.y2; ++y)
      for (int x = window.x1 + 1; x < window.x2; ++x)
        if (!shot.same(x, y, base)) views_seen[static_cast<std::size_t>(view)].insert({x - cx, y - cy});
  }
  std::filesystem::current_path(previous);
  return views_seen;
}

class CatalogueShots : public ModellerTest {
 protected:
  PixelSet pixels_of(int colour) const {
    PixelSet set;
    for (int y = 50; y <= 429; ++y)
      for (int x = 10; x <= 629; ++x)
        if (pixel(x, y) == colour) set.insert({x - CENTRE_X, y - CENTRE_Y});
    return set;
  }
  Extent extent_of(int colour) const {
    Extent e;
    for (int y = 50; y <= 429; ++y)
      for (int x = 10; x <= 629; ++x)
        if (pixel(x, y) == colour) {
          e.left = std::min(e.left, x), e.right = std::max(e.right, x);
          e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        }
    return e;
  }
};

TEST_F(CatalogueShots, EveryShapeInEveryView) {
  const std::filesystem::path data = VEXA_DATA_DIR;
  if (!std::filesystem::exists(data / "vexa_obj.001")) GTEST_SKIP() << "data/ has no catalogue meshes yet";
  for (const model::CatalogueEntry& e : model::catalogue())
    std::filesystem::copy_file(data / e.mesh_file, std::filesystem::path(folder) / e.mesh_file,
                               std::filesystem::copy_options::skip_existing);
  const std::filesystem::path shots = std::filesystem::path(VEXA_SHOT_DIR);
  std::filesystem::create_directories(shots);

  const auto rows = model::catalogue();
  std::vector<uint8_t> sheet(static_cast<std::size_t>(3 * CELL * CELL) * rows.size() * 3, 0);
  const int sheet_width = 3 * CELL;
  // The program's own working folder for the replayed runs.
  const std::filesystem::path work = std::filesystem::path(folder) / "replay";
  std::filesystem::copy(data, work, std::filesystem::copy_options::recursive);
  std::string error;
  int row = 0;
  for (const model::CatalogueEntry& e : rows) {
    SCOPED_TRACE(e.label);
    // A fresh scene for each shape.
    m->scene = model::Scene{};
    model::give_start_values(m->scene);
    model::reset_groups(m->scene);
    model::claim_triangle_blocks(m->scene, model::MAX_TRIANGLE_BLOCKS);
    m->scene.current_colour = 14;
    views::create_primitive(*m, e.code, 1);
    ASSERT_EQ(m->scene.shape_count, 1);
    const model::Shape& shape = m->scene.shapes[1];
    std::vector<PixelSet> drawn(4);

    for (int view = views::VIEW_XY; view <= views::VIEW_ZY; ++view) {
      m->vga.set_mode(platform::VideoMode::Colour16);
      m->view.view_mode = static_cast<int16_t>(view);
      views::select_view_area(*m, view);
      m->view.full_draw = true;
      views::draw_scene(*m, m->icons.view_area(), nullptr);

      // At zoom 50 the drawing fills the shape's box, in pixels.
      const auto& b = shape.bbox;
      const float w =
          50 * (view == views::VIEW_ZY ? b[model::Z_MAX] - b[model::Z_MIN] : b[model::X_MAX] - b[model::X_MIN]);
      const float h =
          50 * (view == views::VIEW_XZ ? b[model::Z_MAX] - b[model::Z_MIN] : b[model::Y_MAX] - b[model::Y_MIN]);
      const Extent x = extent_of(shape.colour_index);
      ASSERT_GE(x.right, 0) << VIEW_NAMES[view] << ": nothing drawn";
      EXPECT_NEAR(x.width(), w, 2.0f) << VIEW_NAMES[view];
      EXPECT_NEAR(x.height(), h, 2.0f) << VIEW_NAMES[view];
      EXPECT_NEAR((x.left + x.right) / 2.0, CENTRE_X, 2.0) << VIEW_NAMES[view];
      EXPECT_NEAR((x.top + x.bottom) / 2.0, CENTRE_Y, 2.0) << VIEW_NAMES[view];
      drawn[static_cast<std::size_t>(view)] = pixels_of(shape.colour_index);

      std::vector<uint8_t> rgb;
      platform::Screen(m->vga, m->mouse).compose_rgb(rgb);
      const std::string name = std::string(e.label) + "_" + VIEW_NAMES[view] + ".png";
      EXPECT_TRUE(platform::replay::write_png((shots / name).string(), 640, 480, rgb, error)) << error;
      for (int y = 0; y < CELL; ++y)
        for (int xx = 0; xx < CELL; ++xx)
          for (int c = 0; c < 3; ++c) {
            const std::size_t from =
                (static_cast<std::size_t>(CENTRE_Y - CELL / 2 + y) * 640 + (CENTRE_X - CELL / 2 + xx)) * 3 + c;
            const std::size_t to =
                (static_cast<std::size_t>(row * CELL + y) * sheet_width + (view - 1) * CELL + xx) * 3 + c;
            sheet[to] = rgb[from];
          }
    }
    // A plane is flat across its normal: a line in the two views that see it edge-on.
    const auto& b = shape.bbox;
    if (e.kind == model::SHAPE_PLANE_Z) {
      EXPECT_EQ(b[model::Z_MAX], b[model::Z_MIN]);
    }
    if (e.kind == model::SHAPE_PLANE_Y) {
      EXPECT_EQ(b[model::Y_MAX], b[model::Y_MIN]);
    }
    if (e.kind == model::SHAPE_PLANE_X) {
      EXPECT_EQ(b[model::X_MAX], b[model::X_MIN]);
    }

    const std::vector<PixelSet> replayed = replay_views(work, e.code);
    for (int view = views::VIEW_XY; view <= views::VIEW_ZY; ++view)
      EXPECT_TRUE(replayed[static_cast<std::size_t>(view)] == drawn[static_cast<std::size_t>(view)])
          << VIEW_NAMES[view] << ": the program shows " << replayed[static_cast<std::size_t>(view)].size()
          << " pixels, the direct drawing " << drawn[static_cast<std::size_t>(view)].size();
    ++row;
  }
  EXPECT_TRUE(platform::replay::write_png((shots / "catalogue_sheet.png").string(), sheet_width,
                                          static_cast<int>(rows.size()) * CELL, sheet, error))
      << error;
}

}  // namespace
}  // namespace tests
