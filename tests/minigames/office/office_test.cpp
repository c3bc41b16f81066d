/*
 * Plays the office scene, where the boy is dragged onto the chair and three taps on the keyboard
 * open the computer menu. The tests wait about five seconds first, because touches are ignored
 * while the opening lines are spoken. Some follow the scene in small steps and check its timing,
 * others use the shared playthroughs and check what remains afterwards: globals, ad requests and
 * the depth of the scene stack.
 */
#include "engine/skeleton/skeleton.h"
#include "minigames/office/globals.h"
#include "minigames/office/playthroughs.h"
#include "navigation/exit_popup.h"

namespace kelmorath::office {
namespace {

using testing::ElementsAre;

struct Office : GameTest {
    Office() { open("phase_7"); }

    // The two skeletons are told apart only by the order in which they are found.
    static Skeleton& dad() { return *findAll<Skeleton>().at(0); }
    static Skeleton& boy() { return *findAll<Skeleton>().at(1); }
    // The opacity of the two slots that light up in turn: {0, 0} is dark, {1, 0} follows the first
    // tap and {1, 1} the second.
    static std::vector<float> monitor() {
        return {dad().findSlot("3-11")->color.a, dad().findSlot("Layer 631")->color.a};
    }
};

TEST_F(Office, PlaysToTheChapterMapTwice) {
    for (int visit = 1; visit <= 2; ++visit) {
        ASSERT_NO_FATAL_FAILURE(playOfficeChapter(*this));
        EXPECT_GT(Current_Level_Score, 20);
        // Has to be 0 again on the second visit too, although the first one left it at 1.
        EXPECT_EQ(work_complet, 0);
        leaveFrogResult(*this);
        EXPECT_EQ(work_complet, 1);
        // Requests add up over the visits, so one per visit gives 1 and then 2.
        EXPECT_EQ(timesRequested("showInterstitialAd"), visit);
        open("phase_7");
    }
    EXPECT_EQ(timesHeard("fall in water.mp3"), 0);
}

TEST_F(Office, IsDeafUntilItsOpeningLinesAreSpoken) {
    wait(4.8);
    tap({54, 704});
    tap(kBoyOnScreen);
    wait(0.5);
    EXPECT_FALSE(find<ExitPopup>());
    EXPECT_THAT(namesOf("effect"), ElementsAre("Let's have some fun in dad's office.mp3", "seat on the chair.mp3"));
    leaveByHome();
    EXPECT_TRUE(waitForScene("LevelScreen", 1));
}

TEST_F(Office, PutsBackABoyWhoIsDroppedOffTheChair) {
    wait(5);
    EXPECT_TRUE(isOnShow("IndicationHand.png"));
    down(kBoyOnScreen);
    // A point 100 below the keyboard, which is not the chair. The finger stays down, so the checks
    // that follow see the scene in mid-drag.
    slide(kBoyOnScreen, kKeyboardOnScreen - Vec2(0, 100));
    EXPECT_TRUE(boy().screenBox().contains(kKeyboardOnScreen - Vec2(0, 100)));
    EXPECT_TRUE(isOnShow("arrow (4).png"));
    EXPECT_FALSE(isOnShow("Level.png"));

    up(kKeyboardOnScreen - Vec2(0, 100));
    tap(kKeyboardOnScreen);
    EXPECT_EQ(boy().position(), Vec2(638, -131));
    EXPECT_TRUE(isOnShow("Level.png"));
    EXPECT_FALSE(isOnShow("arrow (4).png") || isOnShow("IndicationHand.png"));
    // Without the boy on the chair the keyboard does not answer.
    EXPECT_EQ(timesHeard("Computer Key Tap.mp3"), 0);
}

TEST_F(Office, PutsBackABoyWhoseDragTheExitPopupInterrupts) {
    wait(5);
    tap({54, 704});
    // The popup has been asked for but the boy can still be grabbed. The finger then lifts while
    // the popup is open, so the drag has to be undone some other way than by its normal end.
    down(kBoyOnScreen);
    move({900, 500});
    wait(0.5);
    up({900, 500});
    answerExitPopup("No");
    EXPECT_EQ(boy().position(), Vec2(638, -131));
    EXPECT_FALSE(isOnShow("arrow (4).png"));
    // Shows that the boy can still be picked up and seated after the interruption.
    playphase_7(*this);
}

TEST_F(Office, LightsTheMonitorTapByTapAndThenOpensTheComputer) {
    wait(5);
    down(kBoyOnScreen);
    slide(kBoyOnScreen, kChairOnScreen);
    EXPECT_EQ(dad().animation(), "Idle_EB") << "he sits before the finger lifts";
    up(kChairOnScreen);
    wait(1.3);
    EXPECT_THAT(monitor(), ElementsAre(0, 0));

    for (const std::vector<float>& lit : {std::vector<float>{1, 0}, {1, 1}}) {
        tap(kKeyboardOnScreen);
        wait(1.3);
        // Comes 1.3 seconds after the tap that counted and is ignored. The next one comes 0.3
        // later, 1.6 in all, and is accepted.
        tap(kKeyboardOnScreen); // too soon
        wait(0.3);
        EXPECT_EQ(monitor(), lit);
    }
    const Seconds tapped = time();
    tap(kKeyboardOnScreen);
    wait(3.1);
    // Only the accepted taps sound, although five were made.
    EXPECT_EQ(timesHeard("Computer Key Tap.mp3"), 3);
    EXPECT_THAT(timesOf("scene", "mini_game"), ElementsAre(isAbout(tapped + 2)));
    EXPECT_THAT(timesOf("effect", "Tap the ok button to start the game.mp3"), ElementsAre(isAbout(tapped + 3)));
}

TEST_F(Office, BackUncoversItAndOneMoreTapReopensTheComputer) {
    playphase_7(*this);
    tapOn("mini_game_Ok.png");
    // Pressed straight after OK, with no wait between. A second later the office must be on top
    // again, with nothing left beneath it.
    tapOn("Back.png");
    wait(1);
    ASSERT_EQ(sceneName(), "phase_7");
    EXPECT_EQ(director().stackDepth(), 1);
    EXPECT_TRUE(isOnShow("Level.png") && isOnShow("arrow (4).png"));

    tap(kKeyboardOnScreen);
    ASSERT_TRUE(waitForScene("mini_game", 2.1));
    tapOn("fist_mini_game_1.png");
    EXPECT_EQ(sceneName(), "FrogFun");
    EXPECT_EQ(director().stackDepth(), 1) << "the office, which back can no longer reach, is let go";
}

} // namespace
} // namespace kelmorath::office
