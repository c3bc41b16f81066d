/*
 * Checks the hockey match in two layers: the clock and the computer's move as plain functions,
 * then the scene, played with a dragged mallet. The scene's tests bring a match to its end by
 * goals of either side, by the clock or by leaving. The first two share one check of the hand-over
 * to the next scene, while leaving must not count as a match played.
 */
#include "minigames/balls/hockey_rules.h"
#include "minigames/balls/playthroughs.h"
#include "navigation/globals.h"

namespace kelmorath::balls {
namespace {

constexpr Vec2 kMallet = squeezed({700, 384});

struct GlowHockeyTest : GameTest {
    GlowHockeyTest() { open("GlowHockey", {{"fromWhichClass", 1}}); }

    // To be called at the very moment the match ends, as the hand-over comes between 0.4 and 0.6 s
    // later. Until then the match must not count as played. The winning clip is expected once,
    // whoever won.
    void expectHandOver() {
        forgetEvents();
        wait(0.4);
        EXPECT_EQ(sceneName(), "GlowHockey");
        EXPECT_FALSE(isGamePlayed);
        wait(0.2);
        EXPECT_EQ(sceneName(), "VideoGamePlaying");
        EXPECT_EQ(timesHeard("Hurray! I won.mp3"), 1);
    }
};

TEST(HockeyRules, TheClockSkipsEveryFullMinuteAndLasts296Seconds) {
    MatchClock clock;
    std::vector<std::string> shown;
    // From 05:00 down to 00:01 would be 300 readings, but 04:00, 03:00, 02:00 and 01:00 are left
    // out, which makes 296. So 04:01 at index 59 is followed by 03:59.
    for (; !clock.isUp(); clock.tick()) shown.push_back(clock.minutesText() + clock.secondsText());
    ASSERT_EQ(shown.size(), 296);
    EXPECT_EQ(shown[0], "05:00");
    EXPECT_EQ(shown[1], "04:59");
    EXPECT_EQ(shown[59], "04:01");
    EXPECT_EQ(shown[60], "03:59");
    EXPECT_EQ(shown[295], "00:01");
}

TEST(HockeyRules, TheComputerTracksChasesAndWaits) {
    using Chase = ComputerMove::Chase;
    // Mostly the mallet takes the puck's height and keeps its own x: from (300, 384) to (300,
    // 200). With the puck far off at (700, 620) it falls back to x 200 instead, and with the puck
    // at (400, 620) it does not jump but still chases.
    const std::tuple<Vec2, Vec2, std::optional<Vec2>, Chase> kCases[] = {
        {{300, 384}, {600, 200}, Vec2(300, 200), Chase::No}, {{300, 384}, {400, 200}, Vec2(300, 200), Chase::Yes},
        {{300, 384}, {400, 620}, std::nullopt, Chase::Yes},  {{450, 384}, {500, 200}, Vec2(450, 200), Chase::TooFarOut},
        {{400, 384}, {700, 620}, Vec2(200, 620), Chase::No},
    };
    for (const auto& [mallet, puck, jump, chase] : kCases) {
        EXPECT_EQ(computerMove(mallet, puck).jumpTo, jump) << puck.x << ", " << puck.y;
        EXPECT_EQ(computerMove(mallet, puck).chase, chase) << puck.x << ", " << puck.y;
    }
}

TEST_F(GlowHockeyTest, TheComputerFetchesAPuckThatThePlayerCannotReach) {
    // The player's mallet stops at x 530, and the two bodies are 6 points less than their pictures.
    const float reach = 530 - (sprite("Ph3_4_player-2.png").height() + sprite("Ph3_4_stick.png").height()) / 2 + 6;
    // Every pairing has to give a chase, or a puck could lie for good where the player's mallet
    // does not get to. A mallet at x 450, too far out for a puck at 500 in the test above, must
    // still go for these.
    for (const Vec2 mallet : {Vec2(300, 384), {450, 384}, {507, 586}}) {
        for (const Vec2 puck : {Vec2(220, 384), {390, 586}, {reach, 125}}) {
            EXPECT_EQ(computerMove(mallet, puck).chase, ComputerMove::Chase::Yes) << mallet.x << ", " << puck.x;
        }
    }
}

TEST_F(GlowHockeyTest, TheExitPopupTakesTheMalletFromTheFinger) {
    const Sprite& mallet = sprite("Ph3_4_player-2.png");
    tapOn("Level.png");
    down(kMallet);
    wait(0.5);
    up(kMallet);
    answerExitPopup("No");
    // Starts away from the mallet. If the mallet still believed itself held from before the popup,
    // it would follow this finger; only the drag that begins on it may move it.
    drag({squeezed({800, 600}), squeezed({800, 200})});
    EXPECT_EQ(mallet.position(), Vec2(700, 384));
    drag({kMallet, squeezed({700, 200})});
    EXPECT_LT(mallet.y(), 220);
}

TEST_F(GlowHockeyTest, TheMalletFollowsOnlyAFingerThatLandedOnItAndStaysInItsHalf) {
    const Sprite& mallet = sprite("Ph3_4_player-2.png");
    // Lands 80 points beside the mallet, so it moves nothing and the hint stays up.
    drag({squeezed({780, 384}), squeezed({780, 200})});
    EXPECT_EQ(mallet.position(), Vec2(700, 384));
    EXPECT_TRUE(isOnShow("IndicationHand.png"));

    down(kMallet);
    // Where the finger goes and where the mallet ends up. It is held between x 530 and 850 and
    // stops at y 631: a finger at (300, 200) leaves it at (530, 200).
    const std::pair<Vec2, Vec2> kCases[] = {
        {{700, 200}, {700, 200}}, {{300, 200}, {530, 200}}, {{1000, 200}, {850, 200}}, {{800, 760}, {800, 631}}};
    for (const auto& [finger, place] : kCases) {
        move(squeezed(finger));
        // The mallet needs time to catch up with the finger, and is allowed to be 2 points off.
        wait(0.5);
        EXPECT_LT(glm::distance(mallet.position(), place), 2) << testing::PrintToString(mallet.position());
    }
    EXPECT_FALSE(isOnShow("IndicationHand.png"));
}

TEST_F(GlowHockeyTest, AGoalPausesPlayForASecond) {
    ASSERT_TRUE(playRally(*this));
    // Either side may win the rally, so the picture and the clip to expect are picked by the
    // score, whose first number is the computer's and second the player's.
    const bool playerScored = hockeyScore().second == 1;
    EXPECT_TRUE(isOnShow(playerScored ? "Hocky_Win.png" : "Hocky_Lose.png"));
    EXPECT_EQ(timesHeard(playerScored ? "Goal Cheer.mp3" : "Fail Cheer.mp3"), 1);
    forgetEvents();
    wait(1.1);
    EXPECT_FALSE(isOnShow("Hocky_Win.png") || isOnShow("Hocky_Lose.png"));
    // Nothing but one clip is heard as play resumes, and puck and mallet are back in their places.
    EXPECT_THAT(namesOf("effect"), testing::ElementsAre(testing::EndsWith(".m4a")));
    EXPECT_EQ(sprite("Ph3_4_stick.png").position(), Vec2(531, 401));
    EXPECT_EQ(sprite("Ph3_4_player-2.png").position(), Vec2(700, 384));
}

TEST_F(GlowHockeyTest, ThePlayerCanWinOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        // Opened without the argument that the fixture passes; the match and its hand-over must
        // work the same.
        open("GlowHockey");
        playGlowHockey(*this);
        EXPECT_EQ(hockeyScore().second, 5);
        expectHandOver();
    }
}

TEST_F(GlowHockeyTest, TheComputerCanWinToo) {
    for (int goals = 1; goals <= 5; ++goals) {
        // Sits out the pause of a second that follows a goal, in which a drag would be lost.
        wait(1.1);
        // A tap that sends the puck over the halfway line, and then out of the way.
        drag({kMallet, squeezed({590, 401}), squeezed({840, 140})});
        ASSERT_TRUE(waitUntil([&] { return hockeyScore().first == goals; }, 30)) << goals;
    }
    EXPECT_EQ(timesHeard("Fail Cheer.mp3"), 5);
    EXPECT_GT(timesHeard("Hockey Shot 01.mp3") + timesHeard("Hockey Shot 02.mp3"), 0);
    expectHandOver();
}

TEST_F(GlowHockeyTest, EndsWhenTheTimeIsUp) {
    // The clock runs out at 296 s, so this stops 0.1 s short of it, with 00:01 showing, and the
    // wait below reaches 0.1 s past it.
    wait(295.9);
    EXPECT_TRUE(findLabel("00:") && findLabel("01"));
    ASSERT_TRUE(waitUntil([] { return !isOnShow("VG_Timer1.png"); }, 0.2));
    expectHandOver();
}

TEST_F(GlowHockeyTest, LeavingAtTheLastMomentDoesNotCountAsAMatchPlayed) {
    // The second time, the hand-over falls due in the moment that the scene runs on after "Yes".
    for (const Seconds homeAt : {295.85, 296.12}) {
        open("GlowHockey");
        LevelScreenIndex = kFatherAndSonList;
        wait(homeAt);
        leaveByHome();
        EXPECT_TRUE(waitForScene("LevelScreen4", 2));
        EXPECT_FALSE(isGamePlayed);
    }
}

} // namespace
} // namespace kelmorath::balls
