/*
 * Runs the jogging scene both by steering and by placing things straight onto the runners. The
 * fixture reads the game's state from its nodes: the two progress bars, the runner's animation and
 * position, and the labels. Tests that need an exact number of coins or seconds add things through
 * the view's own methods and then keep the road clear, so that nothing the game sends can change
 * the result. Energy falls by one percent a second and a coin adds two percent of distance, and
 * most durations and counts here rest on these rates.
 */
#include "engine/scene/progress_bar.h"
#include "minigames/kidsfun/jogging_view.h"
#include "minigames/kidsfun/playthroughs.h"
#include "minigames/kidsfun/popup_common.h"

namespace kelmorath::kidsfun {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;

class JoggingTest : public GameTest {
protected:
    void SetUp() override { open("JoggingView"); }

    void start() { tap(windowCenter()); }
    // Looked up at every call, because a replay opens the scene anew and a kept reference would
    // still mean the old view. The view must exist, as the pointer is dereferenced at once.
    static JoggingView& view() { return *find<JoggingView>(); }
    static Skeleton& runner() { return *find<Skeleton>(); }
    static float percentOf(const char* bar) { return dynamic_cast<ProgressBar&>(sprite(bar)).percent(); }
    static float energy() { return percentOf("WaterProgressbar.png"); }
    static float distance() { return percentOf("Jogging_Progress.png"); }

    /// Steps with nothing on the road but what is there now.
    void runOnClearRoad(Seconds duration) {
        const std::vector<Node*> children = view().children();
        // Taken before the first step, so whatever the test has placed itself stays. Things that
        // the game adds later are not in this list and are removed right after the step that
        // brought them.
        const std::vector<NodeRef<Node>> before(children.begin(), children.end());
        for (const Seconds end = time() + duration; time() < end;) {
            step();
            for (const char* picture : {"Jogging_Coin.png", "Jogging_Hurdle.png", "WaterBottle.png"}) {
                for (Sprite* thing : sprites(picture)) {
                    if (std::count(before.begin(), before.end(), thing) == 0) thing->removeFromParent();
                }
            }
        }
    }

    /// Puts something right on the runners.
    void dropOnRunners(void (JoggingView::*add)(), const char* picture, float height) {
        (view().*add)();
        // Takes the last sprite with this picture for the one just added, so the add method has to
        // run first.
        sprites(picture).back()->setPosition(runner().position() + Vec2(0, height));
    }
    void dropCoins(int count) {
        for (int coin = 0; coin < count; ++coin) dropOnRunners(&JoggingView::addCoin, "Jogging_Coin.png", 150);
    }
    void dropHurdle() { dropOnRunners(&JoggingView::addHurdle, "Jogging_Hurdle.png", 110); }
    void dropBottle() { dropOnRunners(&JoggingView::addWaterBottle, "WaterBottle.png", 90); }

    void expectOneWinAndNoLoss() {
        // Six seconds are longer than the 3 s from a crash to the losing popup and the 3.5 s from
        // exhaustion to it. A loss that still followed the win would therefore show up as a second
        // popup.
        wait(6);
        EXPECT_EQ(findAll<PopupCommon>().size(), 1U);
        EXPECT_TRUE(findLabel("congratulation You win!"));
        EXPECT_EQ(timesHeard("progressbar fill.mp3"), 1);
    }
};

TEST_F(JoggingTest, SteeringWinsTheRunAndReplayStartsAfresh) {
    for (int visit = 0; visit < 2; ++visit) {
        forgetEvents();
        ASSERT_NO_FATAL_FAILURE(playJoggingView(*this));
        // Fifty coins fill the bar and the next one wins, so no win is possible with fewer than
        // 51.
        EXPECT_GE(timesHeard("coin collect.mp3"), 51);
        EXPECT_EQ(timesHeard("hurdle.mp3"), 0);

        tap(kResultReplay);
        // The second button is tapped right after the first and must do nothing: JoggingView has
        // to be the only scene opened.
        tap(kResultHome);
        wait(2);
        EXPECT_THAT(namesOf("scene"), ElementsAre("JoggingView"));
        EXPECT_THAT(namesOf("store"), Contains("isReplayRunner"));
        EXPECT_TRUE(findLabel("0.00 KM"));
        EXPECT_EQ(distance(), 0);
    }
}

TEST_F(JoggingTest, TheFirstTapOnlyStartsAndTheArrowsThenChangeLanes) {
    EXPECT_EQ(energy(), 10);
    tap(kLeftArrow);
    // The tap fell on the left arrow, yet it only starts the run and fills the bar from 10.
    EXPECT_GT(energy(), 99);
    EXPECT_FALSE(canBeSeen(*findLabel("Tap To Start")));

    // The run begins in the right lane, so this arrow has nowhere to lead and makes no sound.
    tap(kRightArrow);
    EXPECT_EQ(timesHeard("left right arrow tap.mp3"), 0);
    tap(kLeftArrow);
    EXPECT_EQ(runner().animation(), "Run_Left");
    wait(0.6);
    EXPECT_EQ(runner().position(), Vec2(391, 102));
    EXPECT_EQ(runner().animation(), "Run");
    tap(kRightArrow);
    wait(0.6);
    EXPECT_EQ(runner().position(), Vec2(627, 67));
}

TEST_F(JoggingTest, StandingInOneLaneEndsAtAHurdle) {
    start();
    ASSERT_TRUE(waitUntil([&] { return timesHeard("hurdle.mp3") > 0; }, 100));
    const Seconds crashed = time();
    // Read at the moment of the crash, to show later that a fallen runner uses no more energy.
    const float left = energy();
    ASSERT_TRUE(waitUntil([] { return findLabel("You lose try again!"); }));
    EXPECT_THAT(time(), isAbout(crashed + 3));
    EXPECT_EQ(runner().animation(), "injurd");
    EXPECT_EQ(energy(), left);

    tap({54, 704}); // the popup keeps this from the home button beneath
    wait(1);
    EXPECT_FALSE(findLabel("Yes"));
    tap(kResultHome);
    ASSERT_TRUE(waitForScene("LevelScreen"));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
}

TEST_F(JoggingTest, ABottleAddsFiveSecondsEvenToAFullBarAndThenTheyAreTired) {
    const Seconds started = time();
    start();
    dropBottle();
    runOnClearRoad(3);
    // Three of the five added seconds are used up, so the bar is still full. Together with the
    // next 37.1 s this makes 40.1 s of running, enough for 1.00 km.
    EXPECT_EQ(energy(), 100);
    runOnClearRoad(37.1);
    EXPECT_TRUE(findLabel("1.00 KM"));

    // Brings the run to 105.6 s, just past the 100 s of a full bar and the 5 s of the bottle. The
    // popup follows 3.5 s after the energy has gone.
    runOnClearRoad(65.5);
    EXPECT_TRUE(findLabel("I am so tired"));
    ASSERT_TRUE(waitUntil([] { return findLabel("You lose try again!"); }));
    EXPECT_THAT(time(), DoubleNear(started + 105 + 3.5, 0.1));
    EXPECT_EQ(runner().animation(), "Energy");
}

TEST_F(JoggingTest, TakingTheYoungerCoinLeavesTheOlderToBeTaken) {
    start();
    // Added first, so it is the older coin, and it is out of reach until the arrow is pressed.
    // Both coins together make 4 percent.
    view().addCoin(); // the left lane
    dropCoins(1);
    tap(kLeftArrow);
    runOnClearRoad(3);
    EXPECT_EQ(distance(), 4);
}

TEST_F(JoggingTest, FiftyCoinsFillTheBarAndTwoMoreWinOnce) {
    start();
    dropCoins(50);
    runOnClearRoad(2);
    EXPECT_EQ(distance(), 100);
    // A full bar alone does not win yet; it takes one more coin.
    EXPECT_FALSE(find<PopupCommon>());
    // Two coins arrive together, and the second must not open another popup or repeat the sound.
    dropCoins(2);
    expectOneWinAndNoLoss();
}

TEST_F(JoggingTest, ACoinInFlightStillWinsAfterACrash) {
    start();
    dropCoins(50);
    runOnClearRoad(2);
    dropCoins(1);
    dropHurdle();
    expectOneWinAndNoLoss();
    EXPECT_EQ(timesHeard("hurdle.mp3"), 1);
}

TEST_F(JoggingTest, ACoinInFlightStillWinsAfterTheEnergyHasRunOut) {
    start();
    dropCoins(50);
    // Leaves half a second of energy. The coin is taken before the end, and the 0.7 s that follow
    // pass the 100 s mark, so the win arrives when the runners are already tired.
    runOnClearRoad(99.5);
    dropCoins(1);
    wait(0.7);
    EXPECT_TRUE(findLabel("I am so tired"));
    expectOneWinAndNoLoss();
}

TEST_F(JoggingTest, APausedRunKeepsItsEnergyAndSendsNothing) {
    start();
    wait(1);
    view().PauseGame();
    const float paused = energy();
    wait(10);
    EXPECT_EQ(energy(), paused);
    EXPECT_EQ(runner().animation(), "Idle");
    EXPECT_TRUE(findLabel("0.02 KM"));

    view().ResumeGame();
    wait(1);
    // One second of running costs one percent, so the ten paused seconds must not be charged
    // afterwards.
    EXPECT_NEAR(energy(), paused - 1, 0.05);
    EXPECT_EQ(runner().animation(), "Run");
}

} // namespace
} // namespace kelmorath::kidsfun
