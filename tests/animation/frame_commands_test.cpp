// The frame commands of the animation page: moving between frames, new,
// deleted, inserted and copied frames, the jump's range, play, alpha and
// hiding, and a failed frame write that stops a move.
#include "animation/frame_commands.h"

#include <gtest/gtest.h>

#include "tests/animation/animation_fixture.h"
#include "ui/status_line.h"

namespace tests {
namespace {

using Places = std::vector<float>;

// Frame 0 is written with x = 0, then the scene is edited to 5. Answering no adds nothing;
// answering yes saves the edit to frame 0 and gives the new frame 1 the same scene, hence 5 and 5.
TEST_F(AnimationTest, NextOnASingleFrameOffersANewFrameThatCopiesTheScene) {
  make_frames(0);
  shape(1).translation_x = 5;
  no();
  page(62);
  EXPECT_EQ(m->frames.frame_count, 0);
  yes();
  page(62);
  EXPECT_EQ(m->frames.frame_count, 1);
  EXPECT_EQ(m->frames.current_frame, 1);
  EXPECT_EQ(frame_places(), (Places{5, 5}));
  EXPECT_EQ(text(29, 1, 8), "1/1     ");
}

// Each step saves the scene to the frame being left before it reads the next one. The edit to 11
// therefore survives in frame 1, while the other frames keep 0, 20 and 30.
TEST_F(AnimationTest, StepsWriteTheCurrentFrameAndReadTheOther) {
  make_frames(3, 1);
  shape(1).translation_x = 11;  // an edit of frame 1
  page(62);
  EXPECT_EQ(m->frames.current_frame, 2);
  EXPECT_EQ(shape(1).translation_x, 20);
  page(64);
  EXPECT_EQ(m->frames.current_frame, 3);
  page(61);
  EXPECT_EQ(shape(1).translation_x, 20);
  page(63);
  EXPECT_EQ(m->frames.current_frame, 0);
  EXPECT_EQ(shape(1).translation_x, 0);
  page(61);  // nothing before frame 0
  EXPECT_EQ(m->frames.current_frame, 0);
  EXPECT_EQ(frame_places(), (Places{0, 11, 20, 30}));
}

// The frame being left is written first, so a folder that does not exist must stop every one of
// these commands before the scene or the current frame changes.
TEST_F(AnimationTest, AFailedFrameWriteStopsTheMoveAndKeepsTheEdit) {
  make_frames(2, 2);
  shape(1).translation_x = 99;
  m->paths.set(model::TEMP_PATH, "GONE");
  for (int code : {61, 63, 65, 71}) {
    script().key(platform::KEY_ENTER);  // the open error's wait
    page(code);
    EXPECT_EQ(status(), "GONE\\0002 open error") << code;
    EXPECT_EQ(m->frames.current_frame, 2) << code;
    EXPECT_EQ(shape(1).translation_x, 99) << code;
  }
  // With the folder back, the edit still held in the scene reaches frame 2 on the next step, which
  // shows that the failures did not lose it.
  m->paths.set(model::TEMP_PATH, "TEMP");
  page(61);
  EXPECT_EQ(frame_places(), (Places{0, 10, 99}));
}

// The step must not change the current frame until the target has been read: the damaged frame 1
// leaves both the number and the scene at frame 0.
TEST_F(AnimationTest, AFrameThatCannotBeReadIsNotMovedTo) {
  make_frames(2, 0);
  write_file("TEMP/0001", "garbage\n");
  script().key(platform::KEY_ENTER);
  page(62);
  EXPECT_EQ(m->frames.current_frame, 0);
  EXPECT_EQ(shape(1).translation_x, 0);
}

// No later frame can take the place of the deleted one, so the current frame drops from 2 to 1 and
// the scene shows x = 10.
TEST_F(AnimationTest, DeletingTheLastOfThreeFrames) {
  make_frames(2, 2);
  yes();
  page(69);
  EXPECT_EQ(m->frames.frame_count, 1);
  EXPECT_EQ(m->frames.current_frame, 1);
  EXPECT_EQ(shape(1).translation_x, 10);
  EXPECT_EQ(text(29, 1, 8), "1/1     ");
}

// The number of the current frame stays 1, but old frame 2 now has that number, so the scene must
// be read again and shows x = 20.
TEST_F(AnimationTest, DeletingFrameOneOfFourMovesTheOthersDown) {
  make_frames(3, 1);
  yes();
  page(69);
  EXPECT_EQ(m->frames.frame_count, 2);
  EXPECT_EQ(m->frames.current_frame, 1);
  EXPECT_EQ(shape(1).translation_x, 20);
  EXPECT_EQ(frame_places(), (Places{0, 20, 30}));
}

TEST_F(AnimationTest, DeletingAnsweredNoKeepsTheEditAndASingleFrameIsNeverDeleted) {
  make_frames(2, 1);
  shape(1).translation_x = 15;
  no();
  page(69);
  EXPECT_EQ(m->frames.frame_count, 2);
  EXPECT_EQ(shape(1).translation_x, 15);

  // Only the counters are reset; the files of frames 1 and 2 stay in the folder and must not
  // matter.
  m->frames.frame_count = 0;
  m->frames.current_frame = 0;
  page(69);  // no question asked: the script holds nothing
  EXPECT_EQ(m->frames.frame_count, 0);
}

// The two copies of frame 1 become frames 2 and 3, and old frames 2 and 3 move up to 4 and 5. The
// current frame ends on the last copy, 1 + 2 = 3.
TEST_F(AnimationTest, InsertingTwoFramesAtFrameOneOfFour) {
  make_frames(3, 1);
  yes();
  typed("2");
  page(70);
  EXPECT_EQ(m->frames.frame_count, 5);
  EXPECT_EQ(m->frames.current_frame, 3);
  EXPECT_EQ(frame_places(), (Places{0, 10, 10, 10, 20, 30}));
}

TEST_F(AnimationTest, InsertingIntoASingleFrameAndCountsThatInsertNothing) {
  make_frames(0);
  yes();
  typed("3");
  page(70);
  EXPECT_EQ(m->frames.frame_count, 3);
  EXPECT_EQ(m->frames.current_frame, 3);
  EXPECT_EQ(frame_places(), (Places{0, 0, 0, 0}));
  // Zero and negative counts insert nothing, and neither does 40000, which is above 32767, the
  // largest value of the int16_t used for frame numbers.
  for (const char* count : {"0", "-2", "40000"}) {
    yes();
    typed(count);
    page(70);
    EXPECT_EQ(m->frames.frame_count, 3) << count;
  }
}

// Frame 0 is not a valid answer here, although the command for the first frame reaches it. A
// refused number leaves the current frame at 2.
TEST_F(AnimationTest, JumpTakesOneToTheLastFrameOnly) {
  const struct {
    const char* typed;
    int current;
  } cases[] = {{"0", 2}, {"4", 2}, {"-1", 2}, {"3", 3}, {"1", 1}};
  make_frames(3, 2);
  for (const auto& c : cases) {
    // The number and the scene are put back together, because a jump saves the scene to the
    // current frame: after the jump to 3, resetting the number alone would let x = 30 be written
    // over frame 2.
    m->frames.current_frame = 2;
    ASSERT_EQ(files::read_frame(*m, 2), 1);
    typed(c.typed);
    page(71);
    EXPECT_EQ(m->frames.current_frame, c.current) << c.typed;
    EXPECT_EQ(shape(1).translation_x, 10.0f * static_cast<float>(c.current)) << c.typed;
  }
}

// The edit goes to the current frame 1 as well as to the typed frame 3, while frame 2 keeps its
// 20. A number past the last frame must not create a file.
TEST_F(AnimationTest, CopyWritesTheSceneOverTheFrameTyped) {
  make_frames(3, 1);
  shape(1).translation_x = 12;
  yes();
  typed("3");
  page(73);
  EXPECT_EQ(frame_places(), (Places{0, 12, 20, 12}));
  yes();
  typed("4");  // beyond the last frame
  page(73);
  EXPECT_FALSE(file_exists("TEMP/0004"));
}

TEST_F(AnimationTest, PlayShowsEveryFrameAndComesBackToTheCurrentOne) {
  make_frames(3, 2);
  // An unsaved edit of frame 2: the play loads other frames into the scene, so the 21 survives
  // only if it is written before the play starts.
  shape(1).translation_x = 21;
  for (int f = 0; f <= 3; ++f) script().move(300, 300);  // the play looks at the mouse once a frame
  page(65);
  EXPECT_EQ(m->frames.current_frame, 2);
  EXPECT_EQ(shape(1).translation_x, 21);
  EXPECT_EQ(frame_places(), (Places{0, 10, 21, 30}));
  EXPECT_EQ(text(29, 1, 8), "2/3     ");
}

TEST_F(AnimationTest, HoldingTheStopIconEndsThePlay) {
  make_frames(3, 2);
  shape(1).translation_x = 21;
  // Puts the stop icon where the scripted pointer at (510, 450) falls inside it.
  set_button(67, 500, 440, 519, 460, 7, ui::BUTTON_ACTIVE);
  // Held on the second frame: a play that went on would look at the mouse
  // again and end the session before the current frame came back.
  script().move(510, 450).press();
  page(65);
  EXPECT_EQ(shape(1).translation_x, 21);
  EXPECT_EQ(text(29, 1, 8), "2/3     ");
}

// The cases build on each other: 1 and 0 are refused, so the 0.5 set by the first case must still
// stand until 0.25 replaces it.
TEST_F(AnimationTest, AlphaStrictlyBetweenZeroAndOneAndHidingToggles) {
  make_frames(1);
  const struct {
    const char* typed;
    float alpha;
  } cases[] = {{"0.5", 0.5f}, {"1", 0.5f}, {"0", 0.5f}, {"0.25", 0.25f}};
  for (const auto& c : cases) {
    yes();
    typed(c.typed);
    page(74);
    EXPECT_FLOAT_EQ(shape(1).alpha, c.alpha) << c.typed;
  }
  yes();
  page(75);
  EXPECT_EQ(shape(1).hidden, 1);
  // Answering no must leave the shape hidden; only a yes flips the flag, first to 1 and later back
  // to 0.
  no();
  page(75);
  EXPECT_EQ(shape(1).hidden, 1);
  yes();
  page(75);
  EXPECT_EQ(shape(1).hidden, 0);
  // Both reach the frame at its next write.
  yes();
  page(59);
  EXPECT_FLOAT_EQ(records(0, 1)[0].alpha, 0.25f);
}

// These two codes have no command, so a press only reports that on the status line.
TEST_F(AnimationTest, EmptyCellsAreNotAvailable) {
  make_frames(1);
  for (int code : {58, 60}) {
    page(code);
    EXPECT_EQ(status(), "Object " + std::to_string(code) + " no available at this time");
  }
}

TEST_F(AnimationTest, ClosingThePageGoesBackToTheMainPage) {
  animation::show_animation_page(*m);
  EXPECT_TRUE(m->animation_page);
  page(47);
  EXPECT_FALSE(m->animation_page);
}

}  // namespace
}  // namespace tests
