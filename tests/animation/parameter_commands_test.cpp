// The parameter commands of the animation page (codes 54 to 57) with their
// questions and ranges, and the parameter mask screen.
#include <gtest/gtest.h>

#include "animation/mask_screen.h"
#include "tests/animation/animation_fixture.h"

namespace tests {
namespace {

using Places = std::vector<float>;

class CommandTest : public AnimationTest {
 protected:
  // The typed last frame over the frame count the answer starts with.
  FakeBackend& last_frame(const std::string& text) {
    script().key(platform::KEY_BACKSPACE);
    return typed(text);
  }
  // Pixels of the icon's cell in colour 15: the cell shown inverted over a
  // screen of colour 0.
  bool inverted(int code) {
    const ui::IconButton& b = m->icons[code];
    return count_colour(15, b.x1, b.y1, b.x2, b.y2) == (b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1);
  }
  void mask_screen() {
    run([&] { animation::select_parameter_mask(*m, m->animation.parameter_mask); });
  }
  static std::string effect_moving_x(int lines) {
    std::string text = "VEXA_EFFECT\r\nMoves along X\r\n" + std::to_string(lines) + " 13 8 0\r\n";
    for (int l = 1; l <= lines; ++l) text += "0 0 0 " + std::to_string(l) + " 0 0 0 0 0 0 0 0 0\r\n";
    return text;
  }
};

TEST_F(CommandTest, WithASingleFrameEachCommandSaysItIsNotAvailable) {
  make_frames(0);
  const std::pair<int, const char*> cases[] = {
      {54, "Duplication function no available with only ONE Frame"},
      {55, "Morphing function no available with only ONE Frame"},
      {56, "Effect function no available with only ONE Frame"},
      {57, "Effect function no available with only ONE Frame"},
  };
  for (const auto& [code, message] : cases) {
    page(code);
    EXPECT_EQ(status(), message) << code;
  }
}

TEST_F(CommandTest, DuplicateRunsToTheLastFrameTypedAboveTheCurrentOneOnly) {
  struct Case {
    const char* typed;
    Places places;
  };
  const Case cases[] = {
      {"2", {0, 5, 5, 30}},
      {"1", {0, 5, 20, 30}},  // not above the current frame
      {"4", {0, 5, 20, 30}},  // above the frame count
      {"\x1b", {0, 5, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    make_frames(3, 1);
    shape(1).translation_x = 5;
    yes();      // "Dup  ?"
    click(46);  // the mask screen: every parameter
    no();       // "Preview ?"
    no();       // "To last frame ?"
    if (std::string(c.typed) == "\x1b")
      script().key(platform::KEY_ESCAPE);
    else
      last_frame(c.typed);
    page(54);
    EXPECT_EQ(frame_places(), c.places);
    EXPECT_EQ(shape(1).translation_x, 5);
    EXPECT_EQ(m->frames.current_frame, 1);
  }
}

TEST_F(CommandTest, MorphToTheLastFrameAndItsPreview) {
  make_frames(3, 0);
  shape(1).translation_x = 0;
  yes();      // "Linear Morph ?"
  click(46);  // the mask screen
  yes();      // "Preview ?"
  page(55);
  EXPECT_EQ(frame_places(), (Places{0, 10, 20, 30}));

  make_frames(3, 0);
  shape(1).translation_x = 60;
  ASSERT_EQ(files::write_frame(*m, 3), 1);
  shape(1).translation_x = 0;
  yes();
  click(46);
  no();
  yes();  // "To last frame ?"
  page(55);
  EXPECT_EQ(frame_places(), (Places{0, 20, 40, 60}));
  EXPECT_EQ(shape(1).translation_x, 0);
}

TEST_F(CommandTest, EffectWithItsCoefficientOnBothPathsAndABadLastFrame) {
  write_file("TXT/move.eff", effect_moving_x(4));
  struct Case {
    bool to_last;
    const char* typed_last;
    Places places;
  };
  const Case cases[] = {
      {true, "", {0, 12, 14, 16}},  // 2 x 1, 2 x 2, 2 x 3 added to the start frame's 10
      {false, "2", {0, 12, 14, 30}},
      {false, "1", {0, 10, 20, 30}},  // "Bad Frame number "
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed_last);
    make_frames(3, 1);
    t.backend.record_status = true;
    t.backend.status_seen.clear();
    script().key(platform::KEY_ENTER);  // the one file of the list
    yes();                              // "Load Effect ?"
    no();                               // "Preview ?"
    yes();                              // "Input coef ?"
    typed("2");
    if (c.to_last) {
      yes();
    } else {
      no();
      last_frame(c.typed_last);
    }
    page(56);
    EXPECT_TRUE(status_shown("Moves along X"));
    EXPECT_EQ(status_shown("Bad Frame number"), std::string(c.typed_last) == "1");
    EXPECT_EQ(frame_places(), c.places);
    EXPECT_EQ(shape(1).translation_x, c.places[1]);
  }
}

TEST_F(CommandTest, EffectAndValueCommandsWithoutFilesOrWithAWrongOne) {
  make_frames(2, 0);
  page(56);
  EXPECT_EQ(status(), "TXT\\*.eff No found");
  page(57);
  EXPECT_EQ(status(), "TXT\\*.val No found");

  write_file("TXT/wrong.val", "SOMETHING\r\nelse\r\n");
  script().key(platform::KEY_ENTER).key(platform::KEY_ENTER);  // the list, the check's wait
  page(57);
  EXPECT_EQ(status(), "NO VEXA_EFFECT or VEXA_VALUE Files (Kit a KEY)");
  EXPECT_EQ(frame_places(), (Places{0, 10, 20}));
}

TEST_F(CommandTest, ValuesWithTheMaskChosenBetweenPreviewAndCoefficient) {
  write_file("TXT/turn.val", "VEXA_VALUE\r\nTurns and moves\r\n3 136 0 0\r\n5\r\n6\r\n7\r\n");  // X and rotation Y
  make_frames(2, 0);
  m->animation.parameter_mask = 1u << animation::ROTATION_Y;
  script().key(platform::KEY_ENTER);  // the list
  yes();                              // "Load Value ?"
  no();                               // "Preview ?"
  click(51);                          // the mask screen: translation X on too
  click(46);
  no();   // "Input coef ?": 1.0
  yes();  // "To last frame ?"
  yes();  // "Continue ?"
  page(57);
  EXPECT_EQ(m->animation.parameter_mask, 1u << animation::ROTATION_Y | 1u << animation::TRANSLATION_X);
  EXPECT_EQ(frame_places(), (Places{5, 6, 7}));  // each added to the start frame's 0
  EXPECT_EQ(records(2, 1)[0].rotation[1], 7);
}

TEST_F(CommandTest, TheMaskScreenTogglesSetsAllAndNoneAndShowsSetBitsInverted) {
  EXPECT_EQ(m->animation.parameter_mask, 0xFFFF);
  struct Case {
    std::vector<int> clicks;
    animation::ParameterMask mask;
  };
  const Case cases[] = {
      {{48, 60}, 0xEFFE},
      {{63}, 0x0000},
      {{64, 49, 57}, 0x0202},
      {{62}, 0xFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    m->vga.set_mode(platform::VideoMode::Colour16);
    for (int code : c.clicks) click(code);
    click(46);
    mask_screen();
    EXPECT_EQ(m->animation.parameter_mask, c.mask);
    for (int bit = 0; bit < 16; ++bit) EXPECT_EQ(inverted(48 + bit), ((c.mask >> bit) & 1) != 0) << bit;
  }
}

TEST_F(CommandTest, AButtonHeldOverAnIconTogglesItAtEveryMove) {
  m->animation.parameter_mask = 0;
  const Point p = button(50);
  script().move(p.x, p.y).press().move(p.x + 1, p.y).move(p.x + 2, p.y).release();
  click(47);
  mask_screen();
  EXPECT_EQ(m->animation.parameter_mask, 1u << 2);
}

}  // namespace
}  // namespace tests
