/*
 * Builds scale and move actions and runs them on the node it is given. Tags mark the pulses and
 * moves so that they can be found again while they run.
 */
#include "toolkit/effects.h"

#include "engine/action/actions.h"
#include "toolkit/layout.h"

namespace kelmorath {
namespace {

Action swell(Seconds eachWay) {
    // Both ends are multiples of the design scale: at 2 the node swells to 2.2 and settles at 2.
    return pulse(eachWay, 1.1F * averageDesignScale(), averageDesignScale());
}

} // namespace

Action pulse(Seconds eachWay, float peak, float rest) {
    return sequence(scaleTo(eachWay, peak), scaleTo(eachWay, rest));
}

Action pressFeedback() {
    return pulse(0.2, 0.9);
}

void TapEffect(Node* node) {
    node->run(easeBackOut(swell(0.2).tagged(kTapEffectTag)));
}

void ScaleInOutEffect(Node* node) {
    node->run(repeatForever(swell(0.5)).tagged(kPulseTag));
}

void ScaleInOutEffect(Node* node, Seconds wait) {
    if (node->runsAction(kPulseTag)) return;
    // Read at the call, not after the wait: a node at 0.8 will beat between 0.9 and 0.8 even if it
    // is rescaled meanwhile.
    const Vec2 rest = node->scale();
    Action beat = sequence(scaleTo(0.5, rest.x + 0.1F, rest.y + 0.1F), scaleTo(0.5, rest.x, rest.y)).tagged(kPulseTag);
    node->run(sequence(delay(wait), repeatForever(std::move(beat))));
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(swell(0.2).tagged(kPulseTag));
}

void MoveToPositionEffect(Node* node, Vec2 target, Seconds wait) {
    node->run(sequence(delay(wait), easeBackOut(moveTo(1.0, target).tagged(kEasedMoveTag))));
}

void ToolBackToPositionEffect(Node* tool, Node* other, Vec2 target, Seconds wait) {
    tool->run(sequence(delay(wait), easeSineOut(moveTo(1.0, target).tagged(kEasedMoveTag)), place({200000, 200000}),
                       call([other = NodeRef(other)] {
                           // Runs a second or more after the call, so the reference is tested
                           // again here.
                           if (other) other->setVisible(true);
                       })));
}

} // namespace kelmorath
