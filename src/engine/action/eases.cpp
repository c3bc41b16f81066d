/*
 * Changes the pace of an action by bending the time that `seek` passes on to it, while `start` and
 * `finish` go through unchanged. Each factory supplies a curve from progress to progress, which
 * may leave the range 0 to 1 on the way.
 */
#include "engine/action/actions.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <cmath>
#include <numbers>

namespace kelmorath {
namespace {

/// Runs its action on a bent clock.
class Ease final : public ActionBody {
public:
    using Curve = std::function<double(double)>;

    // The base class is initialised first, so the duration is read before `action` is moved from.
    Ease(Action action, Curve curve)
        : ActionBody(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

    void start(ActionRun& run) override { action_->start(run); }

    void seek(ActionRun& run, Seconds time) override {
        // Only the input is clamped, so a curve can still overshoot. With a duration of 2, time 1
        // under a sine-out curve becomes about 1.41. A duration of 0 would divide by zero, and is
        // left to `finish`.
        if (duration() > 0) action_->seek(run, curve_(glm::clamp(time / duration(), 0.0, 1.0)) * duration());
    }

    // The curve is bypassed, so the action ends exactly even if its curve does not reach 1.
    bool finish(ActionRun& run) override { return action_->finish(run); }

private:
    Action action_;
    Curve curve_;
};

/// A spring let go at 0 that comes to rest at 1.
double spring(double t, double period) {
    // With a period of 0.3, `t` = 0.15 gives about 1.35, the first overshoot. The period must not
    // be 0.
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
}

} // namespace

Action easeBackIn(Action action) {
    return Action::of<Ease>(std::move(action), [](double t) { return glm::backEaseIn(t); });
}

Action easeBackOut(Action action) {
    return Action::of<Ease>(std::move(action), [](double t) { return glm::backEaseOut(t); });
}

Action easeSineOut(Action action) {
    return Action::of<Ease>(std::move(action), glm::sineEaseOut<double>);
}

Action easeElasticIn(Action action, double period) {
    // The elastic-out curve turned about its middle, so the swings come first.
    return Action::of<Ease>(std::move(action), [period](double t) { return 1 - spring(1 - t, period); });
}

Action easeElasticOut(Action action, double period) {
    return Action::of<Ease>(std::move(action), [period](double t) { return spring(t, period); });
}

Action easeBounceOut(Action action) {
    return Action::of<Ease>(std::move(action), glm::bounceEaseOut<double>);
}

Action easeBounceInOut(Action action) {
    return Action::of<Ease>(std::move(action), [](double t) {
        // Both halves meet at 0.5, where the bounce is at its 0.
        return t < 0.5 ? (1 - glm::bounceEaseOut(1 - 2 * t)) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
    });
}

Action easeCircleInOut(Action action) {
    return Action::of<Ease>(std::move(action), glm::circularEaseInOut<double>);
}

} // namespace kelmorath
