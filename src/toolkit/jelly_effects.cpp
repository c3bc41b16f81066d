/*
 * Squashes, shakes and swells nodes by running chains of scale actions on them. Each public method
 * picks a unit and a resting scale and passes them to a shared builder, so variants of one effect
 * differ only in those. The scales are absolute: whatever size a node had, it ends at the resting
 * scale of the effect.
 */
#include "toolkit/jelly_effects.h"

#include "engine/action/actions.h"
#include "toolkit/layout.h"

namespace kelmorath {
namespace {

constexpr Vec2 kInner{1, 1};

// Follows the design on each axis separately, so the two scales may differ.
Vec2 square() {
    return designFactors();
}

// The same scale on both axes, which keeps a round picture round.
Vec2 circle() {
    return Vec2(averageDesignScale());
}

Action shapeTo(Seconds duration, Vec2 scale) {
    return scaleTo(duration, scale.x, scale.y);
}

// Takes the lead plus three beats. With design factors of 1 it goes to (1.2, 0.9), then (0.85, 1),
// then to rest.
Action bouncing(Seconds beat, Seconds lead, Vec2 rest) {
    return sequence(delay(lead), shapeTo(beat, square() * Vec2(1.2, 0.9)), shapeTo(beat, square() * Vec2(0.85, 1)),
                    shapeTo(beat, rest));
}

Action springing(Seconds beat, Seconds lead, Vec2 unit, Vec2 rest) {
    return sequence(shapeTo(lead, unit * Vec2(1, 0.4)), easeBackOut(shapeTo(beat, rest)));
}

// Five beats without a pause. With all scales at 1: (1.2, 1.2), (1, 1.2), (1.2, 1), (1, 1.2), (1,
// 1).
Action shaking(Seconds beat, Vec2 swollen, Vec2 unit, Vec2 rest) {
    const Vec2 tall = unit * Vec2(1, 1.2);
    return sequence(shapeTo(beat, swollen * 1.2F), shapeTo(beat, tall), shapeTo(beat, unit * Vec2(1.2, 1)),
                    shapeTo(beat, tall), shapeTo(beat, rest));
}

// The lead comes before every swell, not just the first, so a cycle lasts the lead plus two beats.
Action indicating(Seconds beat, Seconds lead, Vec2 rest) {
    return repeatForever(delay(lead), shapeTo(beat, rest * 1.05F), shapeTo(beat, rest));
}

} // namespace

void JellyEffects::BouncingJelly_Square(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(bouncing(beat, lead, square()));
}

void JellyEffects::BouncingJelly_Circle(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(bouncing(beat, lead, circle()));
}

void JellyEffects::SmartJelly_Square(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(springing(beat, lead, square(), square()));
}

void JellyEffects::SmartJelly_Circle(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(springing(beat, lead, square(), circle()));
}

void JellyEffects::SmartJelly_Circle_inner(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(springing(beat, lead, kInner, kInner));
}

void JellyEffects::SimpleJelly(Node* sprite, Seconds beat, Seconds /*lead*/) {
    sprite->run(shaking(beat, kInner, kInner, kInner));
}

void JellyEffects::ShakingJelly_Square(Node* sprite, Seconds beat, Seconds /*lead*/) {
    sprite->run(shaking(beat, circle(), square(), square()));
}

void JellyEffects::ShakingJelly_Circle(Node* sprite, Seconds beat, Seconds /*lead*/) {
    sprite->run(shaking(beat, circle(), square(), circle()));
}

void JellyEffects::Visible_Effect(Node* sprite, Seconds /*beat*/, Seconds lead) {
    // Changes visibility only, so the node has to be hidden beforehand for this to show.
    sprite->run(sequence(delay(lead), show()));
}

void JellyEffects::Jumping_Circle(Node* sprite, Seconds beat, Seconds lead) {
    // Captures by reference, which holds because both hops are built before the method returns.
    // The jump lands where it began, and lean and shape are absolute, so nothing adds up over the
    // repeats.
    const auto hop = [&](float lean, Vec2 shape) {
        return parallel(jumpBy(beat, {0, 0}, 10 * square().y, 1), rotateTo(beat, lean),
                        shapeTo(beat, square() * shape));
    };
    sprite->run(repeatForever(delay(lead), hop(-5, {1, 1.1}), delay(0), hop(5, {1.1, 1})));
}

void JellyEffects::Indication_Square(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(indicating(beat, lead, square()));
}

void JellyEffects::Indication_Circle(Node* sprite, Seconds beat, Seconds lead) {
    sprite->run(indicating(beat, lead, circle()));
}

void JellyEffects::Indication_Circle_inner(Node* sprite, Seconds beat, Seconds lead) {
    // Rests at 2 and swells to 2.1, whatever the design scale.
    sprite->run(indicating(beat, lead, {2, 2}));
}

} // namespace kelmorath
