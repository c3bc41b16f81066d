/*
 * Tests the overlay with clock, dots, mistakes and result popup that the baby-care phases share,
 * mostly on "Phase10". Some states are reached by playing, others by calling the overlay directly,
 * as a phase would, to see that a decided game takes nothing more. The last test runs the overlay
 * as a scene of its own.
 */
#include "babycare/playthroughs.h"
#include "navigation/exit_popup.h"
#include "navigation/globals.h"

namespace kelmorath::babycare {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BabyCareOverlay : GameTest {
    /// Its clock turns in 35 s, from the start.
    BabyCareOverlay() { open("Phase10", {{"LevelScreenIndex", kBabyCareList}}); }

    // Members are initialised before the constructor's body runs, so this is the time just before
    // `open`.
    const Seconds start = time();
};

TEST_F(BabyCareOverlay, TicksOnlyInTheLastQuarterOfTheLastTurn) {
    // Three turns of 35 s end the phase at 105 s, so 110 leaves a small margin.
    ASSERT_TRUE(waitUntil([] { return overlay().hasEnded(); }, 110));
    const auto at = [&](Seconds since) { return isAbout(start + since); };
    EXPECT_THAT(timesOf("effect", "New_Red button.mp3"), ElementsAre(at(35), at(70), at(105), at(105)));
    // The last turn starts at 70 s, and three quarters of 35 s are 26.25 s, which makes 96.25.
    EXPECT_THAT(timesOf("effect", "Time clock.mp3"), ElementsAre(at(96.25)));
    EXPECT_THAT(timesOf("effect_stop", "Time clock.mp3"), ElementsAre(at(105)));
}

TEST_F(BabyCareOverlay, AWonPhaseTakesNoMoreMistakesOrSuccesses) {
    makeMoves(*this, 10);
    overlay().fillProgress();
    // Three mistakes would lose a phase that is still open.
    for (int mistake = 0; mistake < 3; ++mistake) overlay().wrongAction();
    wait(4);
    overlay().displayLevelCompletePopup();
    wait(1);
    EXPECT_EQ(result(), "Completed");
    EXPECT_EQ(overlay().getProgressValue(), 10);
    EXPECT_EQ(overlay().getNumberOfWrongAction(), 0);
    // The popup has come up by itself during the wait, so the extra call must not show it a second
    // time.
    EXPECT_EQ(timesHeard("AHA LEVEL COMPLETED.mp3"), 1);
}

TEST_F(BabyCareOverlay, ALostPhaseShowsNoFurtherMoveAndNoOtherPopup) {
    makeMoves(*this, 1);
    for (int mistake = 0; mistake < 3; ++mistake) overlay().wrongAction();
    // Asks for the winning popup after the loss; neither it nor the stored win may follow.
    overlay().displayLevelCompletePopup();
    wait(2);
    EXPECT_FALSE(star().isVisible());
    EXPECT_EQ(result(), "Failed");
    EXPECT_THAT(timesOf("store", "Lock11"), IsEmpty());
}

TEST_F(BabyCareOverlay, AHomeTapJustBeforeTheResultOpensNoExitPopup) {
    makeMoves(*this, 10);
    // Falls just short of the result, which comes about 3 s after the last drag.
    wait(2.7);
    const int taps = timesHeard("Other button.mp3");
    tap({54, 704});
    // Shows that the button did take the tap, so the missing popup is not due to a miss.
    ASSERT_EQ(timesHeard("Other button.mp3"), taps + 1);
    wait(1);
    tap({54, 704});
    wait(1);
    EXPECT_EQ(find<ExitPopup>(), nullptr);
    leaveResultPopup(*this);
}

TEST_F(BabyCareOverlay, HomeAndYesLeadToThePhaseListInSilence) {
    waitForMove(*this);
    leaveByHome();
    ASSERT_TRUE(waitForScene("LevelScreen2"));
    EXPECT_THAT(audio().activeEffects(), IsEmpty());
}

TEST_F(BabyCareOverlay, NextOpensTheFollowingPhasesIntroduction) {
    Sprite& next = sprite("Setting_Next-Button.png");
    ASSERT_FALSE(canBeSeen(next));
    // The button cannot be seen where it stands, so it is moved to where a tap reaches it.
    next.setY(400);
    tapOn(next);
    ASSERT_TRUE(waitForScene("IntroductionScreen", 2));
    EXPECT_TRUE(waitForScene("Phase_20"));
}

using BabyCareOverlayAlone = GameTest;

TEST_F(BabyCareOverlayAlone, ShowsItsPopupWithNoPhaseUnderIt) {
    director().claimChange(*director().runningScene())->replace(CommonControl::scene());
    wait(0.1);
    // No phase is there to drive the overlay, so the test adds the bar and fills the dots itself.
    overlay().addProgressBar();
    for (int dot = 0; dot < CommonControl::kDots; ++dot) overlay().fillProgress();
    wait(3.5);
    EXPECT_EQ(result(), "Completed");
}

} // namespace
} // namespace kelmorath::babycare
