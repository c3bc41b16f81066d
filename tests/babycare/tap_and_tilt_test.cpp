// The three phases that are not drags.

#include "babycare/playthroughs.h"
#include "host/desktop/key_tilt.h"

#include <deque>

namespace kelmorath::babycare {
namespace {

int mistakes() {
    return overlay().getNumberOfWrongAction();
}

struct BabyCarePatting : GameTest {
    BabyCarePatting() { open("Phase21"); }

    // Has to lie off the pat button, since the tests count a touch that begins here during a turn
    // as a mistake.
    static constexpr Vec2 kElsewhere{300, 300};
};

// The two drags join the same two points in opposite directions, so only the starting point can
// explain the different outcomes.
TEST_F(BabyCarePatting, WhereATouchBeginsDecidesWhetherItIsAMistake) {
    tap(kElsewhere);
    EXPECT_EQ(mistakes(), 0) << "no turn is open yet";
    waitForTurn(*this);
    // Opening and refusing the exit popup in mid-turn must leave the turn open, or the drags below
    // would not be judged.
    openExitPopup();
    answerExitPopup("No");
    drag({kElsewhere, kPatButton});
    EXPECT_EQ(mistakes(), 1);
    EXPECT_TRUE(isOnShow("indication_close.png"));
    drag({kPatButton, kElsewhere});
    EXPECT_EQ(mistakes(), 1);
    EXPECT_TRUE(isOnShow("view_21_!-on.png"));
}

TEST_F(BabyCarePatting, AWrongTouchBetweenTwoLampsStartsTheTurnOver) {
    // Plays turns correctly until the last of the unlit lamps is visible, because a touch can fall
    // between two lamps only in a turn that has more than one. The assertion keeps the loop from
    // running on after the game has ended.
    for (waitForTurn(*this); !sprites("view_21_!-off.png").back()->isVisible(); waitForTurn(*this)) {
        ASSERT_FALSE(overlay().hasEnded());
        tap(kPatButton);
    }
    const int turns = overlay().getProgressValue();
    // Without the restart, the second pat here would complete the pair and raise the progress. It
    // counts as the first of a new pair instead, and the single pat further down completes the
    // turn.
    for (const Vec2 point : {kPatButton, kElsewhere, kPatButton}) tap(point);
    EXPECT_EQ(overlay().getProgressValue(), turns);
    tap(kPatButton);
    EXPECT_EQ(overlay().getProgressValue(), turns + 1);
}

// The second cross comes 0.7 s after the first. At 1.4 s the first one's second is over but the
// newer cross is only 0.7 s old, so it must still show; at 1.8 s it is 1.1 s old and gone. A timer
// left over from the first cross would hide it too early.
TEST_F(BabyCarePatting, ACrossHardOnAnotherStaysItsFullSecond) {
    waitForTurn(*this);
    tap(kElsewhere);
    wait(0.7);
    tap(kElsewhere);
    wait(0.7);
    EXPECT_TRUE(isOnShow("indication_close.png"));
    wait(0.4);
    EXPECT_FALSE(isOnShow("indication_close.png"));
}

struct BabyCareWalking : GameTest {
    BabyCareWalking() { open("Phase_20"); }

    int steps() const { return timesHeard("foot stap single.mp3"); }
};

TEST_F(BabyCareWalking, OnlyTheArmedSideAnswersAndAMistimedTapHoldsItsSign) {
    // At 2.5 s neither foot is ready for a tap: the right one makes no step, and the left one,
    // half a second later, is not even a mistake.
    wait(2.5);
    tap(kRightFoot);
    wait(0.5);
    tap(kLeftFoot);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(mistakes(), 0);

    tap(kRightFoot);
    wait(2.2);
    tap(kLeftFoot);
    EXPECT_EQ(mistakes(), 1);
    const Sprite& sign = sprite("#3_ph_20_leg_object.png");
    const float heldAt = sign.y();
    // A tap while the sign is held is ignored: it adds no mistake, and the sign has not moved 1.1
    // s later.
    tap(kLeftFoot);
    wait(1.1);
    EXPECT_EQ(sign.y(), heldAt);
    EXPECT_EQ(mistakes(), 1);

    takeStep(*this, kLeftFoot);
    // One step comes from the right tap that was accepted above, the other from takeStep.
    EXPECT_EQ(steps(), 2);
}

TEST_F(BabyCareWalking, AHeldSignIsStillHeldAfterTheExitPopupsNo) {
    takeStep(*this, kRightFoot);
    wait(2.2);
    tap(kLeftFoot);
    ASSERT_EQ(mistakes(), 1);
    const Sprite& sign = sprite("#3_ph_20_leg_object.png");
    const float heldAt = sign.y();

    openExitPopup();
    answerExitPopup("No");
    // The hold has to outlast the popup and then still run out: the sign stands still at 0.3 s
    // after the answer and has moved down by 0.9 s.
    wait(0.3);
    EXPECT_EQ(sign.y(), heldAt);
    wait(0.6);
    EXPECT_LT(sign.y(), heldAt) << "the hold is over";
    takeStep(*this, kLeftFoot);
    EXPECT_EQ(steps(), 2);
}

TEST_F(BabyCareWalking, ACrossHardOnAnotherStaysItsTwoSeconds) {
    takeStep(*this, kRightFoot);
    // The second mistake follows the first by 1.4 s. After a further 1.8 s the first cross would
    // be 3.2 s old, but the second has not yet had its two seconds.
    for (const Seconds pause : {2.0, 1.4}) {
        wait(pause);
        tap(kLeftFoot);
    }
    ASSERT_EQ(mistakes(), 2);
    wait(1.8);
    EXPECT_TRUE(isOnShow("indication_close.png"));
}

TEST_F(BabyCareWalking, TheClockStopsAtTheEighthStep) {
    // Left alone, the game is lost by 81.1 s, as the next test shows. Starting to play at 58 s
    // makes the ending run past the 81 s mark, so a clock still running after the last step would
    // turn the win into a loss.
    const Seconds thirdTurnEnds = time() + 81;
    wait(58);
    playPhase_20(*this);
    EXPECT_GT(time(), thirdTurnEnds);
    EXPECT_EQ(find<ProgressBar>()->percent(), 100);
    EXPECT_NEAR(sprite("Phase_31_Back_1.png").parent()->y(), 1400, 30) << "all but the end of the last stride";
}

TEST_F(BabyCareWalking, TheButtonsAreDeadOnceItIsLost) {
    wait(81.1);
    ASSERT_TRUE(overlay().hasEnded());
    tap(kRightFoot);
    EXPECT_EQ(steps(), 0);
}

struct BabyCareMusic : GameTest {
    BabyCareMusic() { open("Phase77"); }

    static float noteX() { return sprite("View_7_panal-button-3.png").x(); }
};

TEST_F(BabyCareMusic, FillsItsGaugeInHalfAMinuteAndCheersAllTheWhile) {
    const Seconds start = time();
    playPhase77(*this);
    // Counted from the opened scene, so the lead-in before tilting has any effect is part of the
    // 32.7 s.
    EXPECT_NEAR(time() - start, 32.7, 0.05);
    EXPECT_EQ(find<ProgressBar>()->percent(), 100);
    EXPECT_FALSE(input().isTiltEnabled());
    EXPECT_EQ(timesHeard("View_7_kid jump.mp3"), 4);
    EXPECT_EQ(timesHeard("View_7_kid lift-right shake laugh.mp3"), 4);
    EXPECT_THAT(audio().activeEffects(), testing::ElementsAre("View_7_you made baby more happy.mp3"));
}

// Plays nine games, one for each pair of reaction time and tolerance, with the on/off tilt of a
// key instead of a graded one.
TEST_F(BabyCareMusic, IsWonWithTheArrowKeysByAChildWhoChasesTheBarLate) {
    for (const Seconds reaction : {0.3, 0.4, 0.5}) {
        for (const float nearEnough : {5, 25, 50}) {
            open("Phase77");
            const Sprite& bar = sprite("View_7_panal-2.png");
            const Sprite& note = sprite("View_7_panal-button-3.png");
            // Acts as a delay line, prefilled with zeros. With three of them, steps one to three
            // apply no tilt and step four applies the key chosen in step one; each round pushes
            // one entry and pops one, so the delay stays constant.
            std::deque<float> keys(std::lround(reaction / kStep));
            for (; !overlay().hasEnded(); keys.pop_front()) {
                const float ahead = bar.x() - note.x();
                // Inside the tolerance no key is pressed; outside it the key always has full
                // strength and only its sign follows the bar.
                keys.push_back(std::abs(ahead) < nearEnough ? 0 : std::copysign(kKeyTilt, ahead));
                tilt(keys.front());
                step();
            }
            EXPECT_EQ(result(), "Completed") << reaction << " s late, content within " << nearEnough;
        }
    }
}

TEST_F(BabyCareMusic, TheNoteWrapsAroundAndMissesCountOnceASecond) {
    wait(3);
    tilt(1);
    // A positive tilt moves the note towards larger x from its start at 512, so it can get below
    // 400 only by wrapping around.
    ASSERT_TRUE(waitUntil([] { return noteX() < 400; }, 1));
    tilt(0);
    EXPECT_EQ(mistakes(), 1);
    ASSERT_TRUE(waitUntil([] { return mistakes() == 2; }, 2));
    const auto misses = timesOf("effect", "New_Red button.mp3");
    // The second miss may be counted up to one step early, because time advances in whole steps.
    EXPECT_GE(misses[1] - misses[0], 1 - kStep);
}

TEST_F(BabyCareMusic, TiltEndsWithTheSceneAndCountsOnlyFromTheStart) {
    wait(4);
    ASSERT_TRUE(input().isTiltEnabled());
    leaveByHome();
    EXPECT_FALSE(input().isTiltEnabled());

    open("Phase77");
    // Switched on by hand, so that a note at rest proves that the scene ignores the tilt before
    // its start, and not merely that the input is off.
    input().setTiltEnabled(true);
    tilt(1);
    wait(2.9);
    EXPECT_EQ(noteX(), 512);
}

// Brings the gauge close to full, forces the loss with wrong actions, then goes on steering until
// a result is in. Steering after the loss must not fill the gauge and replace the result with a
// win.
TEST_F(BabyCareMusic, ALossJustBeforeTheGaugeIsFullStaysALoss) {
    while (find<ProgressBar>()->percent() < 97 && result().empty()) steerTowardsBar(*this);
    while (!overlay().hasEnded()) overlay().wrongAction();
    while (result().empty()) steerTowardsBar(*this);
    EXPECT_EQ(result(), "Failed");
    EXPECT_EQ(timesHeard("View_7_you made baby more happy.mp3"), 0);
}

} // namespace
} // namespace kelmorath::babycare
