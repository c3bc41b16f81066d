/*
 * Plays the basketball, football and air hockey scenes to their end by the touches a finger would
 * make. Each play function repeats a single move and then checks the label or picture that closes
 * the game. The ASSERT macros leave only the function they stand in, so a caller that must stop as
 * well has to check for fatal failures itself. In hockey, the score read from the labels before
 * and after a rally tells a goal from the end of the time.
 */
#include "minigames/balls/playthroughs.h"

#include "engine/skeleton/skeleton.h"
#include "minigames/balls/thrower.h"

#include <algorithm>

namespace kelmorath::balls {
namespace {

// A label must stand exactly at (x, 720), since the search result is dereferenced as it is, and
// its text must begin with a number, or std::stoi throws.
int numberAt(float x) {
    const auto labels = findAll<Label>();
    return std::stoi((*std::ranges::find(labels, Vec2(x, 720), &Label::position))->text());
}

} // namespace

// ---- Basketball

void throwBasketball(GameTest& game, Vec2 pull) {
    ASSERT_TRUE(game.waitUntil([] { return find<Thrower>()->holdsBall(); }, 10));
    game.drag({kThrowersHead, kThrowersHead + pull});
}

void playBasketBall(GameTest& game) {
    ASSERT_TRUE(game.waitUntil([] { return isOnShow("IndicationHand.png"); }, 6));
    for (int basket = 0; basket < 10; ++basket) throwBasketball(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.homePulses(); }, 5));
    ASSERT_TRUE(findLabel("10/10"));
}

// ---- Penalty kick

void kickPenalty(GameTest& game, Vec2 swipe) {
    constexpr Vec2 kBall{512, 165};
    game.drag({kBall, kBall + swipe});
    ASSERT_TRUE(game.waitUntil([] { return sprite("FootBall.png").opacity() == 255; }, 3));
    game.wait(0.6);
}

void playFootball(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("Football", 2));
    // The swipes grow by 20 points a kick, from 320 for the first to 600 for the fifteenth.
    for (int kick = 0; kick < 15; ++kick) kickPenalty(game, {0, 320 + 20 * kick});
    game.wait(1);
    ASSERT_TRUE(findLabel("Moves : 15/15"));
    ASSERT_TRUE(isOnShow("Common_gameover.jpg"));
}

// ---- Air hockey

std::pair<int, int> hockeyScore() {
    return {numberAt(452), numberAt(574)};
}

bool playRally(GameTest& game) {
    constexpr float kFingerSpeed = 60;
    const auto before = hockeyScore();
    const Sprite& puck = sprite("Ph3_4_stick.png");
    Vec2 finger = sprite("Ph3_4_player-2.png").position();

    game.down(squeezed(finger));
    while (hockeyScore() == before && isOnShow("VG_Timer1.png")) {
        // Strike from behind the puck, and otherwise get behind it.
        const bool strikes = puck.x() > 470 && finger.x > puck.x() && std::abs(finger.y - puck.y()) < 60;
        const Vec2 target = strikes ? puck.position() : Vec2(850, puck.y());
        const float distance = glm::distance(finger, target);
        // No move is longer than 60 points: at a distance of 240 the factor is 0.25. Nearer than
        // that the finger lands right on the target, which also keeps a distance of 0 out of the
        // division.
        finger += (target - finger) * (distance > kFingerSpeed ? kFingerSpeed / distance : 1);
        game.move(squeezed(finger));
    }
    game.up(squeezed(finger));
    // Compares the score again instead of asking for the timer, so a goal still counts if the time
    // ends in the same step.
    return hockeyScore() != before;
}

void playGlowHockey(GameTest& game) {
    ASSERT_EQ(game.sceneName(), "GlowHockey");
    while (playRally(game)) {
        const auto [computer, player] = hockeyScore();
        if (std::max(computer, player) == 5) return;
        game.wait(1.1);
    }
    ASSERT_FALSE(isOnShow("VG_Timer1.png"));
}

} // namespace kelmorath::balls
