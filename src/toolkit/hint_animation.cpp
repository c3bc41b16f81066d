/*
 * Keeps four sprites, made once in init, and reuses them for every hint. A new hint stops the
 * sprite's running actions, sets it up again and runs a fresh sequence that begins with the wait.
 * Hiding never removes a sprite: it is stopped and parked far outside the picture. The hand and
 * the ring are also hidden by opacity and the tapping pointers by visibility, so each hint has to
 * undo the kind of hiding its sprite uses.
 */
#include "toolkit/hint_animation.h"

#include "engine/action/actions.h"
#include "toolkit/factories.h"
#include "toolkit/layout.h"

namespace kelmorath {
namespace {

constexpr const char* kHandPicture = "IndicationHand.png";
// Parking places, far beyond any point where a hint is shown.
constexpr Vec2 kUnused{1000000, 1000000};
constexpr Vec2 kHidden{10000, 100000};
constexpr Vec2 kAside{10000, 10000};

/// By `HintAnimation::Direction`.
constexpr Vec2 kBobs[] = {{0, -15}, {0, 15}, {15, 0}, {-15, 0}, {-15, -15}, {15, 15}, {15, -15}, {-15, 15}};

// A share of the design scale, not a plain scale: at a design scale of 0.5, a share of 0.8 gives
// 0.4.
Action sizeTo(Seconds duration, float share) {
    return scaleTo(duration, share * averageDesignScale());
}

void putAway(Sprite* sprite, Vec2 place) {
    // Stopped first, since a move still running would pull the sprite away from its new place.
    sprite->stopActions();
    sprite->setPosition(place);
}

void tapAt(Sprite* pointer, Vec2 anchor, Vec2 point, float degrees, Seconds wait, Action press) {
    putAway(pointer, point);
    pointer->setVisible(false);
    pointer->setAnchor(anchor);
    pointer->setRotation(degrees);
    // The press repeats for ever, so the pointer taps until its actions are stopped.
    pointer->run(sequence(delay(wait), show(), repeatForever(std::move(press))));
}

} // namespace

void HintAnimation::init() {
    hand = createSprite(this, kHandPicture, kUnused);
    roundIndicator = createSprite(this, "Common_Indication_Round.png", kUnused);
    tapHand = createSprite(this, kHandPicture, {0, 0});
    for (Sprite* sprite : {hand, roundIndicator, tapHand}) sprite->setScale(averageDesignScale());
    hand->setOpacity(0);
    roundIndicator->setOpacity(0);
    tapHand->setAnchor({0, 1});
    tapHand->setVisible(false);

    arrow = createSprite(this, "Common_ArrowIndication.png", kAside, 20);
    arrow->setScale(1);
}

/// Shows the sprite too: its last hint may have been stopped while it was hidden.
void HintAnimation::restart(Sprite* sprite, Vec2 position) const {
    putAway(sprite, position);
    sprite->setRotation(baseRotation);
    sprite->setVisible(true);
}

void HintAnimation::OneWayHintAnimation(Seconds wait, Vec2 start, Vec2 end, int passes, Seconds duration) {
    // The hand is placed by its centre, and points with its left edge.
    const Vec2 toCenter{50 * designFactors().x, 0};
    // With a horizontal factor of 2 the shift is 100, so a start at (300, 200) puts the centre at
    // (400, 200).
    restart(hand, start + toCenter);
    // Each pass hides the hand before it jumps back, so only the forward slide is seen. After the
    // last pass it is parked.
    hand->run(sequence(
        delay(wait), fadeIn(0),
        repeat(passes, sequence(moveTo(duration, end + toCenter), hide(), place(start + toCenter), delay(0.2), show())),
        place(kAside)));
}

void HintAnimation::OneWayHintAnimation2(Seconds wait, Vec2 start, Vec2 control, Vec2 end, int passes,
                                         Seconds duration) {
    restart(hand, start);
    hand->setAnchor({0.4, 1});
    // Turns by a quarter while it travels: from a base rotation of 0 to -90.
    Action swing = parallel(bezierTo(duration, start, control, end), rotateTo(duration, baseRotation - 90));
    // Place and rotation are reset between fading out and fading in, so the way back is not seen
    // and the next swing starts from the same pose.
    hand->run(sequence(delay(wait), fadeIn(0),
                       repeat(passes, sequence(std::move(swing), fadeOut(0.2), place(start), rotateTo(0, baseRotation),
                                               delay(0.2), fadeIn(0.2))),
                       place(kAside)));
}

void HintAnimation::TwoWayHintAnimation(Seconds wait, Vec2 start, Vec2 end, int passes, Seconds duration) {
    restart(hand, start);
    // Nothing parks the hand after the last pass: it rests at the start until another hint or
    // HideHint moves it.
    hand->run(
        sequence(delay(wait), fadeIn(0), repeat(passes, sequence(moveTo(duration, end), moveTo(duration, start)))));
}

void HintAnimation::BlinkHint(Vec2 point, int blinks) {
    restart(hand, point);
    // One blink takes 1.5 s and ends faded out, so three take 4.5 s and leave nothing to be seen.
    hand->run(repeat(blinks, sequence(fadeIn(0.5), delay(0.5), fadeOut(0.3), delay(0.2))));
}

void HintAnimation::BlinkHint(Vec2 point, Seconds wait, int blinks) {
    restart(hand, point);
    // Hides the hand during the wait, even if an earlier hint left it opaque. The stretch after
    // the wait gives it its size back.
    hand->setScale(0);
    hand->run(sequence(delay(wait), callWith(stretch),
                       repeat(blinks, sequence(fadeIn(0.3), delay(0.5), fadeOut(0.2), delay(0.2)))));
}

void HintAnimation::ShowTapHintHand(Vec2 point, float degrees, Seconds wait) {
    tapAt(tapHand, {0, 1}, point, degrees, wait, sequence(sizeTo(0.3, 0.8), delay(0.1), sizeTo(0.3, 1), delay(0.3)));
}

void HintAnimation::ShowTapHintArrow(Vec2 point, float degrees, Seconds wait) {
    tapAt(arrow, {0.5, 1}, point, degrees, wait, sequence(sizeTo(0.3, 0.8), sizeTo(0.3, 1)));
}

void HintAnimation::RoundHint(Vec2 point, Seconds wait) {
    pulseRing(point, wait, 1, 0.3, 0.8);
}

void HintAnimation::RoundHint_small(Vec2 point, Seconds wait) {
    pulseRing(point, wait, 0.5, 0.1, 0.4);
}

void HintAnimation::pulseRing(Vec2 point, Seconds wait, float first, float smallest, float largest) {
    restart(roundIndicator, point);
    roundIndicator->setScale(first * averageDesignScale());
    roundIndicator->setZ(100000);
    roundIndicator->run(sequence(delay(wait), fadeIn(0.01), sizeTo(0, largest)));
    // Runs beside the sequence above and starts at once, unseen while the ring is still
    // transparent. A cycle lasts 1 s plus twice the wait: 3 s for a wait of 1.
    roundIndicator->run(repeatForever(sizeTo(0.5, smallest), delay(wait), sizeTo(0.5, largest), delay(wait)));
}

void HintAnimation::ShowArrowHint(Vec2 point, float degrees, Seconds wait, int direction) {
    // The range is checked before the table is read. Direction 2 bobs 15 to the right; 8 or -1
    // gives no bob, and both moves end on the point.
    const Vec2 bob = direction >= 0 && direction < std::ssize(kBobs) ? kBobs[direction] : Vec2{};
    arrow->stopActions();
    arrow->setRotation(degrees);
    arrow->run(sequence(delay(wait), place(point), repeatForever(moveTo(0.5, point + bob), moveTo(0.5, point))));
}

void HintAnimation::HideHint() {
    putAway(hand, kHidden);
    hand->setOpacity(0);
    HideRoundHint();
    HideArrowHint();
    // ShowTapHintArrow anchors the arrow at (0.5, 1) and ShowArrowHint sets no anchor of its own,
    // so the centre is restored here.
    arrow->setAnchor({0.5, 0.5});
    putAway(tapHand, kAside);
}

void HintAnimation::HideRoundHint() {
    putAway(roundIndicator, kHidden);
    roundIndicator->setOpacity(0);
}

void HintAnimation::HideArrowHint() {
    putAway(arrow, kAside);
}

void HintAnimation::setScalingEffect(Node* node) {
    // Clears an earlier pulse, so that repeated calls do not stack, and starts from the resting
    // size.
    StopScalingEffect(node);
    node->run(repeatForever(sizeTo(0.3, 1.1), sizeTo(0.3, 1)));
}

void HintAnimation::StopScalingEffect(Node* node) {
    // Stops everything the node is running, not just the pulse.
    node->stopActions();
    node->setScale(averageDesignScale());
}

} // namespace kelmorath
