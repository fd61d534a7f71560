// The reference shape, centring, alignment on chosen axes, and the orbital
// status with its questions.
#include "tools/reference.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"
#include "tools/orbital_status.h"

namespace {

using tests::Vec;

// Runs the reference, alignment and orbital status commands on scripted input and checks the
// scene, the status line and the fake clock they leave behind. Clicks and keys are queued first
// and run() then executes the command that consumes them, so a script must be complete before its
// run. Every test starts from the two cubes of SetUp, whose twelve placement values all differ, so
// a value taken from the wrong axis or the wrong shape shows up in the comparison.
class Reference : public tests::LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    set_button(147, 62, 440, 98, 458, 7, ui::BUTTON_INACTIVE);
    // The reference at (1, 2, 3) turned (10, 20, 30); the active shape at
    // (5, 6, 7) turned (40, 50, 60).
    reference = add(model::SHAPE_CUBE, "Cube0", {1, 1, 1}, {1, 2, 3});
    shape(reference).rotation_x = 10, shape(reference).rotation_y = 20, shape(reference).rotation_z = 30;
    active = add(model::SHAPE_CUBE, "Cube1", {1, 1, 1}, {5, 6, 7});
    shape(active).rotation_x = 40, shape(active).rotation_y = 50, shape(active).rotation_z = 60;
    m->scene.active_shape = static_cast<uint16_t>(active);
    m->scene.reference_shape = static_cast<uint16_t>(reference);
  }
  // The toggles X, Y, Z, placed by the command.
  tests::FakeBackend& toggle(int axis) { return script().move(119 + 15 * axis, 375).press().release(); }
  Vec translation() const {
    const model::Shape& s = m->scene.shapes[static_cast<std::size_t>(active)];
    return {s.translation_x, s.translation_y, s.translation_z};
  }
  std::array<int, 3> rotation() const {
    const model::Shape& s = m->scene.shapes[static_cast<std::size_t>(active)];
    return {s.rotation_x, s.rotation_y, s.rotation_z};
  }

  // Slots in scene.shapes, filled in by SetUp; 0 stands for no shape, both here and in the scene's
  // active_shape and reference_shape.
  int reference = 0, active = 0;
};

// The two halves depend on each other: the failed selection clears the reference that SetUp had
// set, and the centring below then meets reference_shape 0.
TEST_F(Reference, SelectingWithNoActiveShapeLeavesNoReference) {
  m->scene.active_shape = 0;
  script().key(platform::KEY_ENTER);
  run([&] { tools::select_reference_shape(*m); });
  EXPECT_EQ(m->scene.reference_shape, 0);
  // Only the first 37 characters, up to the colon, are compared; the rest of the message is left
  // open.
  EXPECT_EQ(status().substr(0, 37), "Selected reference center shape {0} :");

  // With an active shape again, the missing reference is the only reason left for refusing.
  m->scene.active_shape = static_cast<uint16_t>(active);
  const uint32_t before = t.backend.now;
  run([&] { tools::centre_on_reference(*m); });
  EXPECT_EQ(status(), "In first Select a shape");
  EXPECT_GE(t.backend.now - before, 400u);
  EXPECT_EQ(translation().x, 5);
}

TEST_F(Reference, CentringCopiesTheOriginOnly) {
  run([&] { tools::centre_on_reference(*m); });
  EXPECT_EQ(translation().x, 1);
  EXPECT_EQ(translation().y, 2);
  EXPECT_EQ(translation().z, 3);
  EXPECT_EQ(rotation(), (std::array<int, 3>{40, 50, 60}));
  // Drawn at its new place: its box has moved from about x = 5 to x = 1.
  EXPECT_NEAR((shape(active).bbox[model::X_MIN] + shape(active).bbox[model::X_MAX]) / 2, 1.0f, 0.5f);
}

// Button 68 copies translations and 67 rotations, for the toggled axes only. With 68 and toggles
// {0, 2}, (5, 6, 7) becomes (1, 6, 3): x and z come from the reference and y stays.
TEST_F(Reference, AlignmentCopiesTheChosenAxesOnly) {
  const struct {
    const char* name;
    int button;
    std::vector<int> toggles;
    int last;  // 146 OK or 147 Cancel
    Vec translation;
    std::array<int, 3> rotation;
  } cases[] = {
      {"translation on X and Z", 68, {0, 2}, 146, {1, 6, 3}, {40, 50, 60}},
      {"rotation about X and Z", 67, {0, 2}, 146, {5, 6, 7}, {10, 50, 30}},
      {"Y clicked twice", 68, {1, 1}, 146, {5, 6, 7}, {40, 50, 60}},
      {"no axis", 67, {}, 146, {5, 6, 7}, {40, 50, 60}},
      {"Cancel", 68, {0, 1, 2}, 147, {5, 6, 7}, {40, 50, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::Shape& s = shape(active);
    // All cases share one shape, so its placement is put back first; otherwise the x = 1 and z = 3
    // of the first case would spoil the second.
    s.translation_x = 5, s.translation_y = 6, s.translation_z = 7;
    s.rotation_x = 40, s.rotation_y = 50, s.rotation_z = 60;
    // The toggles go before the closing click, which ends the command. Each click flips its axis,
    // so {1, 1} leaves Y unchosen and y at 6.
    for (int axis : c.toggles) toggle(axis);
    click(c.last);
    run([&] { tools::align_with_reference(*m, c.button); });
    EXPECT_EQ(translation().x, c.translation.x);
    EXPECT_EQ(translation().y, c.translation.y);
    EXPECT_EQ(translation().z, c.translation.z);
    EXPECT_EQ(rotation(), c.rotation);
    // Both ways out, OK and Cancel, must switch the command's buttons off again.
    for (int slot : {138, 139, 140, 146, 147}) EXPECT_EQ(m->icons[slot].state, ui::BUTTON_INACTIVE) << slot;
  }
}

// The warning costs time on the fake clock but does not refuse: y still goes from 6 to the
// reference's 2.
TEST_F(Reference, AnOrbitalActiveShapeIsWarnedAboutAndAlignedAllTheSame) {
  shape(active).orbital = model::ORBITAL;
  toggle(1);
  click(146);
  run([&] { tools::align_with_reference(*m, 68); });
  EXPECT_EQ(translation().y, 2);
  EXPECT_GE(t.backend.now, 1000u);
}

// The three runs build on each other: No keeps 0, Yes sets ORBITAL, and the same Yes then clears
// it, because the question follows the current status.
TEST_F(Reference, OrbitalStatusAsksBothWays) {
  const tests::Point yes{175, 212}, no{225, 212};  // the box at (150, 150)
  script().move(no.x, no.y).press().release();
  run([&] { tools::toggle_orbital_status(*m); });
  EXPECT_EQ(shape(active).orbital, 0);
  EXPECT_EQ(status(), "Change the status of the active shape to Orbital");

  script().move(yes.x, yes.y).press().release();
  run([&] { tools::toggle_orbital_status(*m); });
  EXPECT_EQ(shape(active).orbital, model::ORBITAL);

  script().move(yes.x, yes.y).press().release();
  run([&] { tools::toggle_orbital_status(*m); });
  EXPECT_EQ(shape(active).orbital, 0);
  EXPECT_EQ(status(), "Change the status of the active shape to No Orbital");
}

}  // namespace
