/*
 * Aims and fires the balloon gun and checks what is hit, what is heard and when the scene changes.
 * Shots are counted by their two bang sounds, and comments on misses by what remains of all
 * effects. That sum works only if the sounds of the opening have been forgotten, so tests that use
 * it call waitForPlay first.
 */
#include "minigames/kidsfun/playthroughs.h"

namespace kelmorath::kidsfun {
namespace {

using testing::ElementsAre;

class ShootTheBalloonTest : public GameTest {
protected:
    void SetUp() override {
        open("shoottheballoon");
        opened = time();
    }

    // Gets past the count before play and drops its sounds, which missClips would otherwise take
    // for comments.
    void waitForPlay() {
        wait(6);
        forgetEvents();
    }
    int shots() const { return timesHeard("gun shoot 1.mp3") + timesHeard("gun shoot 2.mp3"); }
    /// Every shot is a tap sound and a bang; whatever else is heard is the voice.
    int missClips() const { return static_cast<int>(namesOf("effect").size()) - 2 * shots(); }

    Seconds opened = 0;
};

TEST_F(ShootTheBalloonTest, TheLastBalloonLeadsToTheRun) {
    ASSERT_NO_FATAL_FAILURE(playShootTheBalloon(*this));
    const Seconds won = time();
    ASSERT_TRUE(waitForScene("JoggingView"));
    EXPECT_EQ(shots(), 24);
    EXPECT_THAT(timesOf("effect", "PARTICLE.mp3"), ElementsAre(isAbout(won + 0.5)));
    EXPECT_THAT(timesOf("scene", "JoggingView"), ElementsAre(isAbout(won + 2.5)));
}

TEST_F(ShootTheBalloonTest, OnlyTheColouredPartOfAWholeBalloonPops) {
    waitForPlay();
    shootAt(*this, {430, 527}); // in the box of the balloon at (402, 522), beside its knot
    EXPECT_TRUE(findLabel("0/24"));
    EXPECT_EQ(missClips(), 1);

    wait(3);
    shootAt(*this, {402, 565});
    EXPECT_TRUE(findLabel("1/24"));
    // The burst balloon leaves a cracked picture in its old place, so the next shot there meets a
    // balloon that is no longer whole and counts as a miss.
    EXPECT_EQ(sprite("STB_Balloon_3_crack_5.png").position(), Vec2(402, 522));
    EXPECT_EQ(missClips(), 1);

    tapOn("STB_Char.png"); // fires at the same place
    wait(0.5);
    EXPECT_EQ(shots(), 3);
    EXPECT_TRUE(findLabel("1/24"));
    EXPECT_EQ(missClips(), 2);
}

TEST_F(ShootTheBalloonTest, AnAimOutOfBoundsShowsNoMarkAndFiresNothing) {
    waitForPlay();
    constexpr Vec2 kGood{380, 170};
    constexpr Vec2 kBad[] = {{100, 200}, {500, 200}, {372, 320}, {372, 60}, {372, 299.5}};
    for (const Vec2 finger : kBad) {
        // Every round starts from an aim that shows the mark, so it must be the move out of bounds
        // that hides it.
        aimWith(*this, kGood);
        EXPECT_TRUE(isOnShow("Target_Hint.png"));
        move(squeezed(finger));
        EXPECT_FALSE(isOnShow("Target_Hint.png"));
        up(squeezed(finger));
        EXPECT_EQ(shots(), 0) << testing::PrintToString(finger);
    }
    EXPECT_FALSE(isOnShow("dotted_arrow.png"));
}

TEST_F(ShootTheBalloonTest, ALowShotHasNoMarkAndNoComment) {
    waitForPlay();
    const Vec2 finger = aimWith(*this, {380, 230});
    EXPECT_FALSE(isOnShow("Target_Hint.png"));
    up(finger);
    // A second tap during reloading must be ignored, which is why one shot is expected below.
    tapOn("STB_Char.png"); // still reloading
    wait(1);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(missClips(), 0);
    EXPECT_FALSE(isOnShow("bullet.png"));
}

TEST_F(ShootTheBalloonTest, TheExitPopupCancelsAnAim) {
    waitForPlay();
    tapOn("Level.png");
    const Vec2 finger = aimWith(*this, {380, 170});
    wait(0.5);
    // The popup has come up during the aim, so lifting the finger must not fire. The shot at the
    // end shows that the gun still works after the popup is closed.
    up(finger);
    answerExitPopup("No");
    EXPECT_FALSE(isOnShow("Target_Hint.png"));
    tap({800, 100});
    EXPECT_EQ(shots(), 0);
    shootAt(*this, {402, 565});
    EXPECT_TRUE(findLabel("1/24"));
}

TEST_F(ShootTheBalloonTest, NothingIsFiredDuringTheCountOrAfterTheClockHasRunOut) {
    wait(2);
    shootAt(*this, {402, 565});
    // After 2 s, the shot's half second and these 125 s, the test is at 127.5 s, about 2 s past
    // the end of the game. The next shot is therefore too late, as the first was too early.
    wait(125);
    EXPECT_THAT(timesOf("effect", "game over.mp3"), ElementsAre(testing::DoubleNear(opened + 125.6, 0.1)));
    shootAt(*this, {402, 565});
    EXPECT_EQ(shots(), 0);

    tap(kGameOverHome);
    ASSERT_TRUE(waitForScene("LevelScreen"));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
}

} // namespace
} // namespace kelmorath::kidsfun
