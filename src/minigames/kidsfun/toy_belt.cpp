/*
 * Draws a conveyor belt that runs either way and keeps track of the toys on it. The layout's start
 * and end points set the direction, addToy sends a random toy across, and toyHitBy tests a ball
 * against those still in play.
 */
#include "minigames/kidsfun/toy_belt.h"

#include "minigames/kidsfun/marks.h"
#include "toolkit/helpers.h"

#include <algorithm>

namespace kelmorath::kidsfun {
namespace {

/// One for each toy.
constexpr float kShadowScales[] = {1, 1.2, 0.6, 1, 1};
constexpr int kRollerFrames = 8;
constexpr Seconds kCrossingTime = 10;

} // namespace

void ToyBelt::build(Node* stage) const {
    const bool rightward = layout.toyEndX > layout.toyStart.x;
    createSprite(stage, "HTB_Track.png", {384, layout.trackY}, 3);

    auto frames = numbered("HTB_Roll_%d.png", kRollerFrames);
    // Playing the frames backwards turns the rollers the other way for a leftward belt.
    if (!rightward) std::ranges::reverse(frames);
    createSprite(stage, "HTB_Roll_1.png", {512, layout.rollersY}, 5)->run(repeatForever(animateFrames(frames, 0.15)));

    for (int i = 0; i < layout.wheels; ++i) {
        Sprite* wheel = createSprite(stage, "HTB_wheek.png", {34 + 65 * i, layout.wheelsY}, 5);
        wheel->run(repeatForever(rotateBy(1.0, rightward ? 150 : -150)));
    }
}

Sprite* ToyBelt::addToy(Node* stage) {
    const int kind = randomBelow(std::size(kShadowScales));
    Sprite* toy = createSprite(stage, fmt::format("HTB_Object_{}.png", kind + 1), layout.toyStart, layout.toyZ);
    toy->setAnchor({0.5, 0});
    toy->setTag(nextTag_++);
    toy->run(sequence(moveTo(kCrossingTime, {layout.toyEndX, layout.toyStart.y}), removeSelf()));

    Sprite* shadow = createSprite(toy, "HTB_shadow.png", {toy->width() / 2, -5}, -1);
    shadow->setAnchor({0.5, 0});
    shadow->setScale(kShadowScales[kind]);

    // Toys remove themselves after crossing, which leaves null references. They are cleared only
    // here, so toyHitBy has to check for null too.
    std::erase(toys_, nullptr);
    toys_.emplace_back(toy);
    return toy;
}

Sprite* ToyBelt::toyHitBy(const Node& ball) const {
    for (Sprite* toy : toys_) {
        if (!toy || toy->opacity() != kInPlay) continue;
        const bool withinReach = 10 < toy->x() && toy->x() < 758;
        // The ball must be over 50 above the toy's base: for a toy at 300, a ball at 350 still
        // misses.
        const bool highEnough = ball.y() > toy->y() + 50;
        if (withinReach && highEnough && toy->boundingBox().intersects(ball.boundingBox())) return toy;
    }
    return nullptr;
}

} // namespace kelmorath::kidsfun
