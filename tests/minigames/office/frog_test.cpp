/*
 * Drives the frog game with taps and waits, then reads its labels, bars, sprites and recorded
 * events. The fixture opens FrogFun and closes the help, so a test begins with a game whose clock
 * still waits for the first touch. Safe hops go through hopOn, which picks the jump that lands and
 * returns its points; falls are made by pressing the jump buttons directly. Score and pause state
 * live in globals that outlast a scene, which is why several tests follow them across replay,
 * pause and exit.
 */
#include "engine/skeleton/skeleton.h"
#include "minigames/office/complete_screen.h"
#include "minigames/office/frog_rules.h"
#include "minigames/office/globals.h"
#include "minigames/office/playthroughs.h"
#include "navigation/exit_popup.h"

namespace kelmorath::office {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr Vec2 kOpenWater{512, 60};

struct Frog : GameTest {
    Frog() {
        open("FrogFun");
        dismissHelp(*this);
    }

    // Relies on the order in which labels are found: the clock has to stay the second one.
    static std::string clock() { return findAll<Label>().at(1)->text(); }
    static float cheese() { return find<ProgressBar>()->percent(); }
    // The bar starts at 0.1 and grows by 0.4 a point, so a score of 2 reads 0.9. The tolerance
    // absorbs float rounding.
    static auto isCheeseFor(int score) { return FloatNear(0.1F + 0.4F * static_cast<float>(score), 0.001F); }
    static bool isOver() { return find<CompleteScreen>() != nullptr; }

    void waitForResult() { ASSERT_TRUE(waitUntil(isOver)); }
    void replay() {
        tapOn(resultButton("Setting_Replay-Button.png"));
        wait(0.5);
        dismissHelp(*this);
    }
};

TEST(FrogRules, StandsChangeColourEveryFifty) {
    // Both sides of a colour change are listed, such as 50 and 51, so that a band shifted by one
    // is caught. Past 250 the picture stays the same.
    const std::pair<int, const char*> cases[] = {
        {1, "Lv2_Paddle.png"},
        {50, "Lv2_Paddle.png"},
        {51, "froge_stand_White.png"},
        {150, "froge_stand_Green.png"},
        {151, "froge_stand_GrennDark.png"},
        {250, "froge_stand_Red.png"},
        {251, "froge_stand.png"},
        {999, "froge_stand.png"},
    };
    for (const auto& [number, picture] : cases) EXPECT_STREQ(standPicture(number), picture) << number;
}

TEST_F(Frog, TheClockRunsFromTheFirstTouchAndEndsTheGameAtItsTwentyFirstTick) {
    openExitPopup();
    answerExitPopup("No");
    // These five seconds must not count. Had the popup or its answer started the clock, the
    // readings below would come out too low.
    wait(5);
    const Seconds start = time();
    tap(kOpenWater);
    for (const auto& [moment, shown] : {std::pair{1.5, "20"}, {2.5, "19"}, {11.5, "10"}, {12.5, "0 9"}}) {
        // Waits only for what is left until the moment, so that delays do not add up from one
        // reading to the next. The clock reads 21 less the whole seconds since the touch: 2.5
        // seconds in, two ticks have passed and it shows 19.
        wait(start + moment - time());
        EXPECT_EQ(clock(), shown);
    }
    waitForResult();
    EXPECT_THAT(timesOf("effect", "magic stars.mp3"), ElementsAre(isAbout(start + 21)));
    EXPECT_EQ(find<CompleteScreen>()->tag(), 117);

    // Clears the record, so that anything found after the taps was caused by them.
    forgetEvents();
    for (const char* button : {kDoubleJump, "Setting_Pause.png", "mouse_Help_button.png"}) tapOn(button);
    tap({54, 704});
    wait(2);
    EXPECT_TRUE(events.empty()) << "the game beneath the result is out of reach";
}

TEST_F(Frog, LandingsScoreAndPickupsAddThreeSeconds) {
    const Seconds start = time();
    int score = 0;
    // Stops at the first pickup, so that exactly one extension is in play. The limit of 18 seconds
    // keeps the loop from running into the end of the game if no pickup comes.
    while (timesHeard("frog_time increase.mp3") == 0 && time() < start + 18) {
        score += hopOn(*this);
        ASSERT_THAT(cheese(), isCheeseFor(score));
    }
    ASSERT_EQ(timesHeard("frog_time increase.mp3"), 1);
    EXPECT_TRUE(canBeSeen(*findLabel("+3 \n Seconds")));
    waitForResult();
    // 21 seconds of play and 3 from the single pickup.
    EXPECT_THAT(time(), isAbout(start + 24));
    EXPECT_EQ(Current_Level_Score, score);
}

TEST_F(Frog, AFallCostsTwoAndAHalfSecondsAndEndsOnTheStandBeforeTheGap) {
    // The next stand is two steps away at 784, with nothing at 584, so a single jump falls into
    // the water.
    tapOn(kSingleJump);
    tapOn(kDoubleJump); // in flight
    wait(1);
    EXPECT_FALSE(canBeSeen(*find<Skeleton>()));
    wait(1.55);
    tapOn(kDoubleJump); // not yet dry
    wait(0.15);
    // One sound for three presses: those made in flight and before the frog is back were ignored.
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 1);
    EXPECT_TRUE(canBeSeen(*find<Skeleton>()) && hasStandAt(384) && hasStandAt(784));
    EXPECT_THAT(cheese(), isCheeseFor(0));

    // Then a double jump from the last stand but one of a run.
    int score = 0;
    while (!(hasStandAt(584) && !hasStandAt(784)) && !isOver()) score += hopOn(*this);
    tapOn(kDoubleJump);
    wait(3);
    EXPECT_EQ(timesHeard("fall in water.mp3"), 2);
    // The view has moved on by one step of 200: the stand that was at 584 is now at 384 under the
    // frog, and the gap that was at 784 is at 584.
    EXPECT_TRUE(hasStandAt(184) && hasStandAt(384) && !hasStandAt(584));
    EXPECT_THAT(cheese(), isCheeseFor(score));
}

TEST_F(Frog, WhatHasScrolledAwayIsDroppedOrComesRoundAgain) {
    for (int hops = 0; hops < 15; ++hops) hopOn(*this);
    for (const Sprite* stand : sprites("Lv2_Paddle.png")) EXPECT_GE(stand->x(), -500);

    open("FrogFun");
    wait(130); // Every strip of the river has passed by then.
    // The set sorts the positions and merges equal ones, so the match below needs exactly three
    // distinct places.
    std::set<float> edges;
    for (const Sprite* strip : sprites("Frog_river_animtion.png")) edges.insert(strip->x());
    const float first = *edges.begin();
    // Allows -2150 to 50 for the leftmost strip, as the moment decides how far it has scrolled.
    // The exact spacing of 2048 is what shows that no gap opens between strips.
    EXPECT_THAT(first, FloatNear(-1050, 1100));
    EXPECT_THAT(edges, ElementsAre(first, FloatNear(first + 2048, 0.1), FloatNear(first + 4096, 0.1)));
}

TEST_F(Frog, TheHelpStopsTheClockEvenIfTheExitPopupOpensOverIt) {
    tap(kOpenWater);
    tap({54, 704});
    tapOn("mouse_Help_button.png");
    wait(0.5);
    answerExitPopup("No");
    wait(5);
    // The clock stands still through the popup's answer and the five seconds after it, because the
    // help is still open.
    EXPECT_EQ(clock(), "20");
    dismissHelp(*this);
    wait(3);
    EXPECT_EQ(clock(), "18");
}

TEST_F(Frog, AGameWithoutPointsShowsZeroBesideTheBest) {
    // Worth 2, as the first stand ahead is two steps away. That becomes the best score which the
    // second game, without a hop, must leave alone.
    hopOn(*this);
    waitForResult();
    replay();
    tap(kOpenWater);
    waitForResult();

    std::vector<std::string> texts;
    std::vector<float> bars;
    for (Node* child : find<CompleteScreen>()->children()) {
        if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->text());
        if (auto* bar = dynamic_cast<ProgressBar*>(child)) bars.push_back(bar->percent());
    }
    EXPECT_THAT(texts, ElementsAre("Level Completed !", "Your Score", "0", "Best Score", "2"));
    // No points give an empty bar here, unlike the bar in play, which starts at 0.1. The best
    // score of 2 still fills to 0.9.
    EXPECT_THAT(bars, ElementsAre(0, isCheeseFor(2)));
}

TEST_F(Frog, TheResultOnAScreenOfItsOwnShowsTheLastGameAndLeadsOnward) {
    for (const auto& [button, next] :
         {std::pair{"Level.png", "LevelScreen"}, {"Setting_Replay-Button.png", "FrogFun"}}) {
        // Set afresh on each pass, since the screen takes its numbers from these globals and there
        // is no game beneath it to supply them.
        Current_Level_Score = 3;
        Current_Level_BestScore = 5;
        open("LevelScreen");
        director().claimChange(*director().runningScene())->replace(CompleteScreen::createScene());
        step();
        ASSERT_TRUE(find<CompleteScreen>());
        std::vector<std::string> texts;
        for (const Label* label : findAll<Label>()) texts.push_back(label->text());
        EXPECT_THAT(texts, ElementsAre("Level Completed !", "Your Score", "3", "Best Score", "5"));

        tapOn(resultButton(button));
        EXPECT_TRUE(waitForScene(next, 1.5)) << button;
    }
}

TEST_F(Frog, OnePressSwitchesBothResultButtonsOff) {
    tap(kOpenWater);
    waitForResult();
    tapOn(resultButton("Level.png"));
    // Pressed while the first button's change is under way. A second sound, or FrogFun in place of
    // the chapter map, would show that it still worked.
    tapOn(resultButton("Setting_Replay-Button.png"));
    ASSERT_TRUE(waitForScene("LevelScreen", 1));
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 1);
    EXPECT_EQ(work_complet, 1);
}

TEST_F(Frog, PlayGoesOnWithTheSameGame) {
    hopOn(*this);
    wait(2);
    tapOn("Setting_Pause.png");
    back();
    tap(kOpenWater);
    // Longer than a whole game, so a clock that ran on under the pause would have ended it.
    wait(30);
    ASSERT_EQ(sceneName(), "PauseScreen");

    tapOn("pause_PLay.png");
    // Neither of these may override the button pressed just before.
    tapOn("Setting_Replay-Button.png");
    tapOn("Level.png");
    ASSERT_TRUE(waitForScene("FrogFun", 0.4));
    EXPECT_EQ(director().stackDepth(), 1);
    // About 2.75 seconds were played before the pause, which is two ticks: 21 less 2.
    EXPECT_EQ(clock(), "19");
    // The 2 is the hop made before the pause, so the bar proves that the score was kept.
    const int score = 2 + hopOn(*this);
    EXPECT_THAT(cheese(), isCheeseFor(score));
}

TEST_F(Frog, ReplayFromThePauseStartsAGameThatCanBePausedAndLeft) {
    hopOn(*this);
    tapOn("Setting_Pause.png");
    tapOn("Setting_Replay-Button.png");
    dismissHelp(*this);
    EXPECT_THAT(cheese(), isCheeseFor(0));

    tapOn("Setting_Pause.png");
    ASSERT_EQ(sceneName(), "PauseScreen");
    tapOn("Level.png");
    ASSERT_TRUE(waitForScene("LevelScreen", 0.2));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
    // A pause flag left set would outlive this game, as it is a global.
    EXPECT_EQ(Game_pause, 0);
    EXPECT_EQ(work_complet, 1);
}

TEST_F(Frog, PausingAGameThatIsBeingLeftDoesNotFreezeTheNext) {
    openExitPopup();
    tapOn(*findLabel("Yes")->parent());
    // The pause must be pressed during the change of scene, so the test waits until the running
    // scene is on its way out.
    ASSERT_TRUE(waitUntil([] { return director().runningScene()->isLeaving(); }, 1));
    tapOn("Setting_Pause.png");
    ASSERT_TRUE(waitForScene("LevelScreen", 1));
    open("FrogFun");
    // Reaches a result only if the new game's clock and frog still run.
    playFrogFun(*this);
}

} // namespace
} // namespace kelmorath::office
