/*
 * Wins the three games in a row by looking at the sprites on show and choosing each move from
 * them. The ball is thrown only when a toy stands above it, the gun is aimed by searching the
 * game's own flight calculation, and the runners are steered by the nearest thing on the road. The
 * play functions use the single moves below, which turn points of the layer into points of the
 * screen before they touch it. Nothing depends on a fixed order of toys or things on the road.
 */
#include "minigames/kidsfun/playthroughs.h"

#include "minigames/kidsfun/marks.h"
#include "minigames/kidsfun/popup_common.h"
#include "minigames/kidsfun/trajectories.h"

#include <algorithm>
#include <optional>

namespace kelmorath::kidsfun {
namespace {

// The throw goes straight up, so a toy must be within 30 points of the ball's column, as well as
// in play and at full size.
bool isToyAboveBall(const Sprite* toy) {
    return toy->picture().starts_with("HTB_Object") && toy->opacity() == kInPlay && toy->y() > kBallRest.y &&
           toy->scale().x == 1 && std::abs(toy->x() - kBallRest.x) < 30;
}

bool isBallReady() {
    // Being at the resting point is not enough; the ball must also be visible and no longer busy.
    return std::ranges::any_of(sprites("HTB_ball.png"), [](const Sprite* ball) {
        return ball->isVisible() && ball->position() == kBallRest && !ball->isBusy();
    });
}

/// The finger whose shot lands nearest. Half points survive the squeeze without changing their whole part.
Vec2 fingerFor(Vec2 target) {
    // The flight is dereferenced unchecked, so the starting guess and every point of the grid
    // below must be an aim that gives a shot.
    const auto error = [&](Vec2 finger) { return glm::distance(bulletFlight(finger)->target, target); };
    Vec2 best{400, 171};
    // Tries 150 by 60 points, 9000 in all. Of equally good ones the first stays.
    for (int x = 280; x < 430; ++x) {
        for (int y = 150; y < 210; ++y) {
            const Vec2 finger = Vec2(x, y) + 0.5F;
            if (error(finger) < error(best)) best = finger;
        }
    }
    return best;
}

/// The arrow for the nearest thing that is still ahead, if there is one.
std::optional<Vec2> arrowToPress() {
    const Sprite* nearest = nullptr;
    for (const char* picture : {"Jogging_Coin.png", "WaterBottle.png", "Jogging_Hurdle.png"}) {
        for (const Sprite* thing : sprites(picture)) {
            // A coin at a height of 200 or less no longer counts, while bottles and hurdles count
            // for as long as they are in play.
            const bool ahead =
                thing->opacity() == kInPlay && (thing->y() > 200 || thing->picture() != "Jogging_Coin.png");
            if (ahead && (!nearest || thing->y() < nearest->y())) nearest = thing;
        }
    }
    if (!nearest) return std::nullopt;
    const bool onTheLeft = nearest->x() < 512;
    // Hurdles turn the choice round. A coin at x = 400 gives true != false, the left arrow; a
    // hurdle there gives true != true, the right one.
    return onTheLeft != (nearest->picture() == "Jogging_Hurdle.png") ? kLeftArrow : kRightArrow;
}

} // namespace

void swipeBall(GameTest& game, Vec2 to) {
    game.down(squeezed(kBallRest));
    game.move(squeezed(to));
    game.up(squeezed(to));
}

bool hitAToy(GameTest& game) {
    // Earlier hits have left the same sound, so only a rise above this count proves the new one.
    const int hitsBefore = game.timesHeard("object hit 2.mp3");
    if (!game.waitUntil([] { return isBallReady() && std::ranges::any_of(findAll<Sprite>(), isToyAboveBall); }, 15)) {
        return false;
    }
    swipeBall(game);
    return game.waitUntil([&] { return game.timesHeard("object hit 2.mp3") > hitsBefore; }, 1);
}

void playHitTheBall(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("hittheball"));
    for (int hit = 1; hit <= 10; ++hit) ASSERT_TRUE(hitAToy(game)) << "toy " << hit;
    ASSERT_TRUE(findLabel("10/10"));
}

// Leaves the finger down, so the caller can look at the aim before lifting it at the returned
// point.
Vec2 aimWith(GameTest& game, Vec2 finger) {
    game.down(squeezed({198, 248}));
    game.move(squeezed(finger));
    return squeezed(finger);
}

void shootAt(GameTest& game, Vec2 target) {
    game.up(aimWith(game, fingerFor(target)));
    game.wait(0.5);
}

void playShootTheBalloon(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("shoottheballoon"));
    ASSERT_TRUE(game.waitUntil([] { return isOnShow("dotted_arrow.png"); }, 6));

    // The centres are copied before the first shot, so later changes to the sprites do not matter.
    std::vector<Vec2> targets;
    for (const Sprite* balloon : findAll<Sprite>()) {
        if (balloon->picture().starts_with("STB_Balloon")) targets.push_back(balloon->boundingBox().center());
    }
    ASSERT_EQ(targets.size(), 24U);
    for (const Vec2 target : std::span(targets).first(23)) shootAt(game, target);
    // The last shot does not use shootAt, whose half second of waiting would delay the return
    // beyond the moment of the win.
    game.up(aimWith(game, fingerFor(targets.back())));
    ASSERT_TRUE(game.waitUntil([] { return findLabel("24/24"); }, 1));
}

bool jogUntil(GameTest& game, const std::function<bool()>& condition, Seconds limit) {
    std::optional<Vec2> pressed;
    for (const Seconds end = game.time() + limit; game.time() < end;) {
        if (condition()) return true;
        // Taps only when the wanted arrow changes. In all other rounds the game moves on by a
        // step.
        if (const auto arrow = arrowToPress(); arrow && arrow != pressed) {
            game.tap(*arrow);
            pressed = arrow;
        } else {
            game.step();
        }
    }
    return false;
}

void playJoggingView(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("JoggingView"));
    game.tap(windowCenter());
    // Any popup ends the run, a lost one too, so the label has to tell which it was.
    ASSERT_TRUE(jogUntil(game, [] { return find<PopupCommon>(); }));
    ASSERT_TRUE(findLabel("congratulation You win!"));
}

} // namespace kelmorath::kidsfun
