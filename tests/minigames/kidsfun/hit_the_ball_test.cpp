/*
 * Throws balls at toys by swipes and judges the game by the sounds, labels and scene changes that
 * follow, and by their times. The fixture opens the scene at level 1 and notes the moment, from
 * which the idle test measures. Most waits are chosen to end just before or just after an expected
 * event, so changing one can leave a check with nothing to prove.
 */
#include "minigames/challenge/commentator.h"
#include "minigames/kidsfun/playthroughs.h"
#include "navigation/globals.h"

namespace kelmorath::kidsfun {
namespace {

using testing::Contains;
using testing::ElementsAre;

class HitTheBallTest : public GameTest {
protected:
    void SetUp() override {
        open("hittheball", {{"MiniGameLevel", 1}});
        opened = time();
    }

    // Adds up the plays of a whole group of clips, so a test can demand one comment without fixing
    // which clip it is.
    int timesSaid(Clips clips) const {
        int times = 0;
        for (const char* clip : clips) times += timesHeard(clip);
        return times;
    }

    Seconds opened = 0;
};

TEST_F(HitTheBallTest, TheChainPlaysFromTheFirstToyToTheResultOfTheRunTwice) {
    for (int visit = 0; visit < 2; ++visit) {
        // The second visit must count from zero: with the events of the first, there would be 20
        // hits instead of 10, and two times where ElementsAre accepts one.
        forgetEvents();
        ASSERT_NO_FATAL_FAILURE(playHitTheBall(*this));
        const Seconds won = time();
        ASSERT_TRUE(waitForScene("shoottheballoon"));
        EXPECT_THAT(timesOf("effect", "PARTICLE.mp3"), ElementsAre(isAbout(won + 2)));
        EXPECT_THAT(timesOf("scene", "shoottheballoon"), ElementsAre(isAbout(won + 4)));
        EXPECT_EQ(timesHeard("object hit.mp3"), 10);

        ASSERT_NO_FATAL_FAILURE(playShootTheBalloon(*this));
        ASSERT_NO_FATAL_FAILURE(playJoggingView(*this));
        tap(kResultHome);
        ASSERT_TRUE(waitForScene("LevelScreen"));
        open("hittheball");
    }
}

TEST_F(HitTheBallTest, AThrowKnocksOffOneToyWhoseCopyStaysInTheBox) {
    ASSERT_TRUE(hitAToy(*this));
    wait(2);

    EXPECT_TRUE(findLabel("1/10"));
    EXPECT_EQ(timesSaid(kPraiseClips), 1);
    EXPECT_EQ(timesSaid(kMissClips), 0);
    const Rect box = sprite("HTB_box_cut.png").boundingBox();
    EXPECT_EQ(std::ranges::count_if(findAll<Sprite>(),
                                    [&](Sprite* toy) {
                                        return toy->picture().starts_with("HTB_Object") &&
                                               box.contains(toy->position());
                                    }),
              1);
}

TEST_F(HitTheBallTest, OnlyAnUpwardSwipeThrowsAndOnlyOneBallIsInPlay) {
    // Ending at 219 is too short to count as a throw, and ending at 100 goes downwards. The swipe
    // to 240 below is long enough.
    swipeBall(*this, {384, 219});
    swipeBall(*this, {384, 100});
    EXPECT_EQ(timesHeard("ball throw.mp3"), 0);

    // During the count there is nothing to hit: 0.73 s up, 1 s down, and 1 s until the ball is back.
    swipeBall(*this, {384, 240});
    wait(2.5);
    EXPECT_EQ(timesSaid(kMissClips), 1);
    // The ball needs 0.73 + 1 + 1 = 2.73 s to come back. At 2.5 s this swipe finds none and the
    // count stays at 1; 0.3 s later, at 2.8 s, the next one throws.
    swipeBall(*this);
    EXPECT_EQ(timesHeard("ball throw.mp3"), 1);
    wait(0.3);
    swipeBall(*this);
    EXPECT_EQ(timesHeard("ball throw.mp3"), 2);
}

TEST_F(HitTheBallTest, ABallThrownSidewaysIsAMissAfterFourSeconds) {
    swipeBall(*this, {1100, 225});
    // The two waits enclose the 4 s limit: no comment at 3.9 s, one at 4.1 s.
    wait(3.9);
    EXPECT_EQ(timesSaid(kMissClips), 0);
    wait(0.2);
    EXPECT_EQ(timesSaid(kMissClips), 1);

    EXPECT_TRUE(hitAToy(*this));
    // The long wait would reveal a second comment on the sideways ball, or one on the ball that
    // has hit.
    wait(30);
    EXPECT_EQ(timesSaid(kMissClips), 1);
}

TEST_F(HitTheBallTest, TheExitPopupTakesTheBallFromTheFinger) {
    tapOn("Level.png");
    // The finger goes down on the ball after the exit button was tapped, and is lifted half a
    // second later. Neither that nor the tap after the popup has been answered may throw.
    down(squeezed({384, 200}));
    wait(0.5);
    up(squeezed({384, 200}));
    answerExitPopup("No");
    tap(windowCenter());
    EXPECT_EQ(timesHeard("ball throw.mp3"), 0);
}

TEST_F(HitTheBallTest, AnIdleChildIsCalledAndLosesAndMayReplay) {
    // Calls come every 10 s, so a fourth would be due at 71 s. Waiting for 75 s, past the game
    // over at 64.6 s, shows that it does not come.
    wait(75);
    EXPECT_THAT(timesOf("effect", "Swipe the ball to hit the.mp3"),
                ElementsAre(testing::DoubleNear(opened + 4.1, 0.1)));
    EXPECT_THAT(timesOf("effect", "game over.mp3"), ElementsAre(testing::DoubleNear(opened + 64.6, 0.1)));
    EXPECT_THAT(namesOf("log"), Contains("Level Fail"));
    // At 41, 51 and 61 s, and not once the game is over.
    constexpr const char* kCalls[] = {"Hey come back where are you.mp3", "Hey come back.mp3", "Hey where are you.mp3"};
    EXPECT_EQ(timesSaid(kCalls), 3);

    swipeBall(*this);
    EXPECT_EQ(timesHeard("ball throw.mp3"), 0);
    tap(kGameOverReplay);
    wait(2);
    EXPECT_EQ(sceneName(), "hittheball");
    // Two seconds after the replay the clock must still show its full 60.
    EXPECT_TRUE(findLabel("60"));
    EXPECT_FALSE(isOnShow("Common_gameover.jpg"));
}

TEST_F(HitTheBallTest, NextSkipsToTheBalloonsIntroduction) {
    tap(squeezed({40, 708}));
    ASSERT_TRUE(waitForScene("IntroductionScreen"));
    EXPECT_EQ(WhichIntroduction, kKidsFunList + 2);
}

} // namespace
} // namespace kelmorath::kidsfun
