/*
 * Plays the basketball scene through simulated touches and judges it by what a player would
 * notice: pictures on show, labels, and the clips and log lines recorded as events. The fixture
 * opens the scene and keeps the moment of opening, from which the timed tests count. Whole throws
 * and games come from the shared playthroughs, while one test drives a hoop alone, without the
 * scene.
 */
#include "minigames/balls/basket_ball.h"
#include "minigames/balls/playthroughs.h"
#include "navigation/exit_popup.h"

#include <numeric>

namespace kelmorath::balls {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Seconds from opening until play begins. A touch at 4.4 s is still refused, and the tests aim
// from 4.7 s on.
constexpr Seconds kStart = 4.6;
constexpr Vec2 kGameOverHome = squeezed({360, 340});
constexpr Vec2 kGameOverReplay = squeezed({650, 340});

struct BasketBallTest : GameTest {
    // Taken once, right after the first opening. A test that opens the scene again does not renew
    // it, so waitTill then still counts from the first visit.
    BasketBallTest() {
        open("BasketBall");
        opened = time();
    }

    // Waits only for what is left, so time spent in earlier steps does not add up: after
    // waitTill(1.25), waitTill(1.95) waits 0.7 s. Moments have to come in rising order, as one
    // already past would give a negative wait.
    void waitTill(Seconds moment) { wait(opened + moment - time()); }
    int timesHeardAny(Clips clips) const {
        return std::accumulate(clips.begin(), clips.end(), 0,
                               [&](int sum, auto clip) { return sum + timesHeard(clip); });
    }
    // Summed over the three clips, so that a test need not know which of them was played.
    int reminders() const {
        return timesHeardAny(
            std::array{"Hey come back where are you.mp3", "Hey come back.mp3", "Hey where are you.mp3"});
    }

    Seconds opened;
};

TEST_F(BasketBallTest, CountsDownAndTakesNoTouchUntilTheStart) {
    for (int picture = 1; picture <= 4; ++picture) {
        // The four pictures are looked for at 1.25, 1.95, 2.65 and 3.35 s.
        waitTill(1.25 + 0.7 * (picture - 1));
        EXPECT_TRUE(isOnShow("Common_Counting_" + std::to_string(picture) + ".png")) << picture;
        EXPECT_TRUE(IsCountingPopup);
    }
    // At 4.4 s the counting flag is down already, but play has not begun. That the count-down's
    // clip is the only effect so far shows that neither tap did anything.
    waitTill(kStart - 0.2);
    EXPECT_FALSE(IsCountingPopup);
    tap(kThrowersHead);
    tap(kBasketballHome);
    EXPECT_THAT(namesOf("effect"), ElementsAre("321 go.mp3"));

    // The clock starts from 200 and has lost one second by now.
    waitTill(kStart + 1.1);
    EXPECT_TRUE(findLabel("199"));
    EXPECT_TRUE(isOnShow("IndicationHand.png"));
    EXPECT_FALSE(isOnShow("dot.png")) << "before the first aim";
}

TEST_F(BasketBallTest, TenBasketsWinOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        playBasketBall(*this);
        // Longer than the whole clock of 200 s, so that a "game over" or a reminder wrongly left
        // running after the win would have been heard.
        wait(220);
        EXPECT_EQ(timesHeard("basket ball in hoop.mp3"), 10);
        EXPECT_EQ(timesHeardAny(kPraiseClips) + timesHeard("superb.mp3") + timesHeard("bravo.mp3"), 10);
        EXPECT_EQ(timesHeard("PARTICLE.mp3"), 1);
        EXPECT_EQ(timesHeardAny(kMissClips) + reminders() + timesHeard("game over.mp3"), 0);
        EXPECT_THAT(namesOf("log"), Contains("View DOne"));

        leaveByHome();
        wait(1);
        EXPECT_NE(sceneName(), "BasketBall");
        // Forgotten before the scene opens again, so that the second visit's counts start from
        // zero and take in its opening too.
        forgetEvents();
        open("BasketBall");
    }
}

TEST_F(BasketBallTest, AChildNeedNotPullExactly) {
    waitTill(kStart + 0.1);
    for (const Vec2 offset : {Vec2(0, 0), {10, 0}, {20, 15}, {35, 30}, {45, 40}, {0, -15}, {-10, -50}}) {
        // Each throw is measured against the count just before it, so one miss does not fail the
        // offsets that follow.
        const int before = timesHeard("basket ball in hoop.mp3");
        throwBasketball(*this, kScoringPull + offset);
        wait(2.5);
        EXPECT_EQ(timesHeard("basket ball in hoop.mp3"), before + 1) << offset.x << ", " << offset.y;
    }
}

TEST_F(BasketBallTest, TheBallFliesAlongTheDots) {
    waitTill(kStart + 0.1);
    down(kThrowersHead);
    slide(kThrowersHead, kThrowersHead + Vec2(150, -160));
    EXPECT_FALSE(isOnShow("Level.png"));
    up(kThrowersHead + Vec2(150, -160));

    const Sprite* ball = sprites("basket_BALL.png").back(); // the others are the checkpoints
    // The dots lie one step of flight apart: the first is compared before any step, the next after
    // one step, and so on. A change to the ball's launch or to the way the dots are laid out has
    // to keep the two within a point of each other.
    for (const Sprite* dot : sprites("dot.png")) {
        EXPECT_LT(glm::distance(ball->position(), dot->position()), 1);
        step();
    }
    wait(0.7);
    EXPECT_FALSE(isOnShow("dot.png"));
    EXPECT_TRUE(isOnShow("Level.png"));
}

TEST_F(BasketBallTest, TheBoyWindsUpWithTheFingerAndFollowsThrough) {
    const auto arm = [] { return find<Thrower>()->findBone("son.near_arm")->pose.rotation; };
    waitTill(kStart + 0.1);
    down(kThrowersHead);
    wait(0.3);
    move(squeezed({803, 200}));
    const float near = arm();
    move(squeezed({848, 200}));
    const float far = arm();
    EXPECT_GT(far, near + 10);
    // The wind-up has an end: from 803 to 848 the arm turns by more than 10, and pulling on to 900
    // adds nothing.
    move(squeezed({900, 200}));
    EXPECT_EQ(arm(), far);

    up(squeezed({900, 200}));
    wait(0.2);
    EXPECT_LT(arm(), near - 60);
    EXPECT_EQ(find<Thrower>()->findSlot("9")->color.a, 0);
}

TEST_F(BasketBallTest, ADroppedBallBouncesMissesAndIsReplaced) {
    waitTill(kStart + 0.1);
    // A tap without a pull lets the ball drop.
    tap(kThrowersHead);
    wait(2.1);
    EXPECT_EQ(timesHeardAny(kMissClips), 1);
    EXPECT_GT(timesHeard("basket ball 1.mp3"), 0);
    EXPECT_FALSE(find<Thrower>()->holdsBall());
    // The hand is empty at 2.1 s and filled again within the next 0.4 s; the second throw clip
    // below proves it.
    wait(0.4);
    tap(kThrowersHead);
    wait(1);
    EXPECT_EQ(timesHeard("basket ball throw.mp3"), 2);
    EXPECT_EQ(timesHeardAny(kMissClips), 1) << "the second miss came within 3 s";
    EXPECT_TRUE(findLabel("0/10"));
}

TEST_F(BasketBallTest, OnlyABallThatComesFromAboveScores) {
    const auto layer = makeNode<Layer>();
    PhysicsWorld world({});
    Hoop hoop(layer.get(), world);
    const auto passes = [&](float y) { return hoop.follow(Rect::around({147, y}, {20, 20})); };
    // The hoop remembers the calls before, so one hoop has to see the heights in this order. 601
    // is refused at first and again straight after 713, and counts only when 651 came just before
    // it.
    for (const float y : {601, 651, 713, 601, 651}) EXPECT_FALSE(passes(y)) << y;
    EXPECT_TRUE(passes(601));
}

TEST_F(BasketBallTest, CallsAnIdleChildBack) {
    waitTill(kStart + 0.1);
    // A touch starts the idle time afresh. No reminder comes within 40.9 s of it, two have come by
    // 51.1 s, and the second tap below holds off a third for 40 s.
    tap({500, 100});
    wait(40.9);
    EXPECT_EQ(reminders(), 0);
    wait(10.2);
    EXPECT_EQ(reminders(), 2);
    tap({500, 100});
    wait(40);
    EXPECT_EQ(reminders(), 2);
}

TEST_F(BasketBallTest, TheClockEndsTheGameAndReplayStartsAnother) {
    // The label shows 200 less the full seconds played: 195 gone leaves 5, still white, and a
    // second later 4 is the first seen in red.
    waitTill(kStart + 195.5);
    EXPECT_EQ(findLabel("5")->color(), kWhite);
    wait(1);
    EXPECT_EQ(findLabel("4")->color(), kRed);
    wait(5);
    EXPECT_THAT(timesOf("effect", "game over.mp3"), ElementsAre(testing::DoubleNear(opened + kStart + 201, 0.1)));
    EXPECT_THAT(namesOf("log"), Contains("Level Fail"));
    tap(kBasketballHome);
    wait(1);
    EXPECT_FALSE(find<ExitPopup>());

    // Replay is chosen first, so the tap on home right after it must not count. The new game is
    // then played through, and no ad was requested.
    tap(kGameOverReplay);
    tap(kGameOverHome);
    wait(1);
    playBasketBall(*this);
    EXPECT_EQ(timesRequested("showInterstitialAd"), 0);
}

TEST_F(BasketBallTest, ATenthBasketAfterTheEndLeavesTheButtonsWorking) {
    waitTill(kStart + 0.1);
    for (int basket = 0; basket < 9; ++basket) throwBasketball(*this);
    // Between the clock's end at 200 s and the "game over" at 201 s. The ball can still be thrown,
    // but its basket must not turn 9/10 into a win that gets in the way of the buttons.
    waitTill(kStart + 200.3);
    throwBasketball(*this);
    wait(4);
    EXPECT_TRUE(findLabel("9/10"));
    tap(kGameOverHome);
    EXPECT_TRUE(waitForScene("LevelScreen", 2));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
}

TEST_F(BasketBallTest, SurvivesAnAimWhoseReleaseTheExitPopupSwallowed) {
    waitTill(kStart + 0.1);
    throwBasketball(*this);
    wait(4);
    tap(kBasketballHome);
    // The finger lands while the exit popup is coming up and lifts once it is there, so the
    // thrower never learns of the release. The aim has to be dropped all the same: no dots stay,
    // and a tap elsewhere must not throw the ball.
    down(kThrowersHead);
    wait(0.5);
    up(kThrowersHead);
    answerExitPopup("No");
    EXPECT_FALSE(isOnShow("dot.png"));
    tap({500, 100});
    EXPECT_TRUE(find<Thrower>()->holdsBall());
    throwBasketball(*this);
    wait(2);
    EXPECT_TRUE(findLabel("2/10"));
}

TEST_F(BasketBallTest, AnAbandonedGameLeavesNothingToTheNext) {
    // Once during the count-down and once after the game is over. These flags are globals that
    // outlive the scene, so opening it has to clear both; the assertion makes sure that one was
    // set beforehand.
    for (const Seconds abandonedAt : {2.0, 210.0}) {
        open("BasketBall");
        wait(abandonedAt);
        ASSERT_TRUE(IsCountingPopup || IsGO);
        open("BasketBall");
        EXPECT_FALSE(IsCountingPopup || IsGO);
    }
}

} // namespace
} // namespace kelmorath::balls
