/*
 * Checks the flight calculations for the thrown ball and for the bullet directly, with no scene
 * open. Targets are compared exactly, as whole points, and times and angles with a small
 * tolerance.
 */
#include "minigames/kidsfun/trajectories.h"
#include "support/game_test.h"

namespace kelmorath::kidsfun {
namespace {

TEST(KidsFunTrajectories, TheSwipeGivesTheBallItsTargetAndTime) {
    // The rows fit a height of 367 plus 5 for each point that the last move lies above 200, up to
    // 967: 240 gives 567. The sideways part comes from the end point: 20 across and 40 up make a
    // slope of 0.5, and 0.5 * 567 = 283.5 beyond 384 is cut to 667.
    constexpr struct {
        const char* what;
        Vec2 lastMove, end, target;
        Seconds time;
    } kCases[] = {
        {"short and straight", {384, 240}, {384, 240}, {384, 567}, 0.734},
        {"longer than counts", {384, 700}, {384, 700}, {384, 967}, 1.534},
        {"the slope times the whole height", {404, 240}, {404, 240}, {667, 567}, 0.927},
        {"ending level with the ball: straight up", {450, 200.5}, {450, 200.5}, {384, 369}, 0.338},
        {"so wide that the squares pass 32 bits", {384, 320}, {984, 201}, {580584, 967}, 1160.401},
        {"no move ever: down", {0, 0}, {384, 240}, {384, -633}, 1.666},
    };
    for (const auto& [what, lastMove, end, target, time] : kCases) {
        const Flight flight = ballFlight(lastMove, end);
        EXPECT_EQ(flight.target, target) << what;
        EXPECT_NEAR(flight.time, time, 0.001) << what;
    }
}

TEST(KidsFunTrajectories, TheShotGoesAwayFromTheFinger) {
    EXPECT_EQ(aimAngle({400, 100}), 0);
    EXPECT_NEAR(aimAngle({300, 200}), 45, 1e-4);

    EXPECT_EQ(bulletFlight({400, 171})->target, Vec2(320, 589));
    EXPECT_EQ(bulletFlight({350, 200})->target, Vec2(556, 473));
    EXPECT_NEAR(bulletFlight({350, 200})->time, 0.1553, 1e-4);
    EXPECT_FALSE(bulletFlight({372, 299.5}));
}

} // namespace
} // namespace kelmorath::kidsfun
