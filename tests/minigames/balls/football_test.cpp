/*
 * Checks the penalty kick twice over: its rules as plain functions on numbers, then the scene
 * itself, kicked by swipes. The scene's tests read the score and the moves from the labels and the
 * verdict from the clips heard. The best score is followed through the store from one game to the
 * next.
 */
#include "engine/files/store.h"
#include "engine/input/input.h"
#include "minigames/balls/penalty_rules.h"
#include "minigames/balls/playthroughs.h"

namespace kelmorath::balls {
namespace {

constexpr Vec2 kReplay = squeezed({370, 203});

struct FootballTest : GameTest {
    FootballTest() { open("Football"); }

    // Takes the number after the eight characters of the prefix: "Score : 250" gives 250. The
    // "Best Score : " label does not start with the prefix and is passed over; -1 means that no
    // label fits.
    static int score() {
        for (const Label* label : findAll<Label>()) {
            if (label->text().starts_with("Score : ")) return std::stoi(label->text().substr(8));
        }
        return -1;
    }
};

TEST(PenaltyRules, EachStrengthHasOneNetOrNone) {
    // The rows stand on both sides of a limit: 49.7 has no net and 49.8 has net 3, 56.4 is still 3
    // and 56.5 is 4, and past 110 there is none again.
    const std::pair<float, std::optional<int>> kCases[] = {{49.7, {}}, {49.8, 3}, {56.4, 3},  {56.5, 4},
                                                           {83.2, 7},  {110, 11}, {110.1, {}}};
    for (const auto& [strength, net] : kCases) EXPECT_EQ(netFor(strength), net) << strength;
}

TEST(PenaltyRules, TheAimFollowsTheSwipeAndIsAlwaysFinite) {
    EXPECT_EQ(aimOf({512, 165}, {600, 400}, {612, 365}), Vec2(995, 967));
    EXPECT_EQ(aimOf({512, 165}, {500, 185}, {412, 215}), Vec2(-422, 467));
    // The second point is level with the first, so a slope taken over the height between them
    // would divide by zero.
    EXPECT_EQ(aimOf({512, 165}, {560, 165}, {560, 165.5}), Vec2(512, 367));
}

TEST(PenaltyRules, TheKeeperDivesTowardsTheAim) {
    // The side changes between -1 and 0 and between 1100 and 1101. A jump at 599 is the mirrored
    // one, at 800 the plain one.
    const std::tuple<float, float, std::string, bool> kCases[] = {
        {-1, 60, "Left_down", false},   {0, 60, "Left", false},   {400, 80, "Center", false},
        {599, 81, "Jump", true},        {800, 81, "Jump", false}, {1100, 90, "Right", false},
        {1101, 60, "Right_down", false}};
    for (const auto& [x, strength, animation, mirrored] : kCases) {
        EXPECT_EQ(diveFor(x, strength).animation, animation) << x;
        EXPECT_EQ(diveFor(x, strength).mirrored, mirrored) << x;
    }
}

TEST_F(FootballTest, EachKickGetsItsVerdict) {
    struct Case {
        Vec2 swipe;
        int goals, saves, outs;
    };
    // Nine kicks, which fit into one game of 15 moves. The swipe of 175 ends in none of the three
    // verdicts.
    const Case kCases[] = {
        {{0, 20.5}, 0, 0, 1},  {{0, 150}, 0, 0, 1},    {{0, 175}, 0, 0, 0},   {{0, 250}, 0, 1, 0},
        {{0, 319}, 1, 0, 0}, // a goal, though weak enough for a save
        {{150, 400}, 1, 0, 0}, {{-150, 590}, 1, 0, 0}, {{500, 330}, 0, 0, 1}, {{-400, 250}, 0, 0, 1},
    };
    for (const auto& [swipe, goals, saves, outs] : kCases) {
        SCOPED_TRACE(testing::PrintToString(swipe));
        forgetEvents();
        const int before = score();
        kickPenalty(*this, swipe);
        EXPECT_EQ(timesHeard("kick.mp3"), 1);
        EXPECT_EQ(timesHeard("short cheer.mp3"), goals);
        EXPECT_EQ(timesHeard("crowd oh cheer.mp3"), saves);
        EXPECT_EQ(timesHeard("goal save.mp3"), outs);
        // A goal brings 50 to 100 points. Without one both bounds are 0, so the score must not
        // move at all.
        EXPECT_GE(score() - before, 50 * goals);
        EXPECT_LE(score() - before, 100 * goals);
    }
}

TEST_F(FootballTest, OnlyAnUpwardSwipeFromTheRestingBallKicks) {
    wait(1.5);
    // Too short by a hair, as a swipe of 20.5 does kick; then downwards; then upwards but beside
    // the ball.
    drag({{512, 165}, {512, 185}});
    drag({{512, 165}, {512, 20}});
    drag({{300, 165}, {300, 500}});
    EXPECT_TRUE(findLabel("Moves : 0/15"));
    EXPECT_TRUE(canBeSeen(*findLabel("Swipe To Kick The Ball")));

    down({512, 165});
    up({512, 500});
    // The first ball is still away, so this second swipe must not count as a move.
    down({512, 165});
    up({512, 500});
    EXPECT_TRUE(findLabel("Moves : 1/15"));
    EXPECT_FALSE(canBeSeen(*findLabel("Swipe To Kick The Ball")));
    EXPECT_FALSE(isOnShow("IndicationHand.png"));
}

TEST_F(FootballTest, AKickBeforeTheWhistleLeavesNoHintBehind) {
    // No wait before it, unlike the test above, which finds the hint up after 1.5 s.
    drag({{512, 165}, {512, 500}});
    wait(1);
    EXPECT_TRUE(findLabel("Moves : 1/15"));
    EXPECT_FALSE(isOnShow("IndicationHand.png"));
}

TEST_F(FootballTest, OnlyTheExitPopupCancelsASwipe) {
    tapOn("Level.png");
    down({512, 165});
    wait(0.5);
    up({512, 165});
    answerExitPopup("No");
    // Had the scene kept the touch from before the popup, this release high above the ball would
    // complete a swipe.
    tap({512, 500});
    EXPECT_TRUE(findLabel("Moves : 0/15"));

    input().setMultiTouch(true);
    down({512, 165});
    // A second finger landing elsewhere must leave the first one's swipe alone.
    down({900, 100}, 1);
    up({512, 500});
    EXPECT_TRUE(findLabel("Moves : 1/15"));
}

TEST_F(FootballTest, KeepsTheBestScoreAcrossGames) {
    playFootball(*this);
    const int best = score();
    EXPECT_EQ(timesHeard("short cheer.mp3"), 15);
    EXPECT_EQ(store().getInt("FootballBestScore"), best);

    tap(kReplay);
    wait(2);
    forgetEvents();
    // One stronger kick among weak ones that are saved: at most 100 points, against at least 750
    // for the fifteen goals before. The best score therefore stays, and is not even written again.
    for (int kick = 0; kick < 15; ++kick) kickPenalty(*this, {0, kick == 7 ? 400 : 250});
    EXPECT_TRUE(findLabel("Best Score : " + std::to_string(best)));
    EXPECT_THAT(namesOf("store"), testing::Not(testing::Contains("FootballBestScore")));

    tap(kReplay); // too soon
    wait(1);
    tap(kFootballPopupHome);
    EXPECT_TRUE(waitForScene("LevelScreen", 2));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);

    open("Football");
    playFootball(*this);
}

} // namespace
} // namespace kelmorath::balls
