/*
 * Builds the actions that change a node directly, each factory pairing a small lambda with one of
 * the `TimedAction` types here. Scale, rotation and opacity go through a tween, which keeps the
 * value read at the start and works out each new value from that, so rounding does not pile up
 * from step to step. Moves go through `Travel`, which also allows for changes of position made by
 * others between its updates. Effects that take no time run when the action ends, so an action
 * that is stopped first has no effect.
 */
#include "engine/action/actions.h"

#include "engine/scene/node.h"

#include <cmath>

namespace kelmorath {
namespace {

// Acts in `stop`, not in `startWithTarget`, so the effect belongs to the end of the action. It
// runs again on each pass of a repeat.
class Instant final : public TimedAction {
public:
    explicit Instant(std::function<void(Node&)> effect) : TimedAction(0), effect_(std::move(effect)) {}

private:
    void stop(Node& target) override { effect_(target); }

    std::function<void(Node&)> effect_;
};

/// Reads a property when it starts, and hands that to `write` with each progress.
template <class Value, class Write>
class Tween final : public TimedAction {
public:
    using Read = Value (Node::*)() const;

    Tween(Seconds duration, Read read, Write write) : TimedAction(duration), read_(read), write_(std::move(write)) {}

private:
    // A repeat starts its body anew for each pass, so the value is read again. The second pass of
    // a repeated `fadeTo` 0 therefore begins at 0 and shows no change.
    void startWithTarget(Node& target) override { from_ = (target.*read_)(); }
    void update(Node& target, float progress) override { write_(target, from_, progress); }

    Read read_;
    Write write_;
    Value from_{};
};

template <class Value, class Write>
Action tween(Seconds duration, Value (Node::*read)() const, Write write) {
    return Action::of<Tween<Value, Write>>(duration, read, std::move(write));
}

/// Follows a path, displaced by whatever else moves the node meanwhile.
class Travel final : public TimedAction {
public:
    using Path = std::function<Vec2(Vec2 from, float progress)>;

    Travel(Seconds duration, Path path) : TimedAction(duration), path_(std::move(path)) {}

private:
    void startWithTarget(Node& target) override {
        // All three are reset here because a repeat reuses this object, and a displacement left
        // from the pass before would be added twice.
        from_ = last_ = target.position();
        displacement_ = {};
    }

    void update(Node& target, float progress) override {
        // Whatever the position gained since the last write was somebody else's doing, and is
        // kept. Example for a `moveBy` of 100 from 0: it wrote 50, another action moved the node
        // to 53, so at progress 0.6 the displacement is 3 and the node goes to 63.
        displacement_ += target.position() - last_;
        last_ = path_(from_, progress) + displacement_;
        target.setPosition(last_);
    }

    Path path_;
    Vec2 from_{}, last_{}, displacement_{};
};

/// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    // `std::lerp` returns `to` itself at progress 1, which `from + (to - from) * progress` does
    // not promise in floating point.
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Vec2 hop(float progress, float height, int jumps) {
    float whole = 0;
    // The fraction is the place within the current hop. With 2 jumps, progress 0.25 gives 0.5 and
    // so the full height; progress 1 gives a fraction of 0, so the landing adds nothing.
    const float part = std::modf(progress * static_cast<float>(jumps), &whole);
    return {0, 4 * height * part * (1 - part)};
}

} // namespace

Action delay(Seconds duration) {
    // The base class does as a delay, since its hooks are empty by default.
    return Action::of<TimedAction>(duration);
}

Action callWith(std::function<void(Node&)> callback) {
    return Action::of<Instant>(std::move(callback));
}

Action call(std::function<void()> callback) {
    return callWith([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return callWith([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWith([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return callWith([=](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWith([](Node& node) { node.removeFromParent(); });
}

Action moveTo(Seconds duration, Vec2 position) {
    return Action::of<Travel>(duration, [=](Vec2 from, float t) { return between(from, position, t); });
}

Action moveBy(Seconds duration, Vec2 offset) {
    return Action::of<Travel>(duration, [=](Vec2 from, float t) { return from + offset * t; });
}

Action jumpTo(Seconds duration, Vec2 position, float height, int jumps) {
    return Action::of<Travel>(duration,
                              [=](Vec2 from, float t) { return between(from, position, t) + hop(t, height, jumps); });
}

Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps) {
    return Action::of<Travel>(duration, [=](Vec2 from, float t) { return from + offset * t + hop(t, height, jumps); });
}

Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return Action::of<Travel>(duration, [=](Vec2 from, float t) {
        // The four weights add up to 1. At `t` = 1 `u` is 0, which leaves `end` alone.
        const float u = 1 - t;
        return u * u * u * from + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * end;
    });
}

Action scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Seconds duration, float x, float y) {
    return tween(duration, &Node::scale, [=](Node& node, Vec2 from, float t) {
        const Vec2 scale = between(from, {x, y}, t);
        node.setScale(scale.x, scale.y);
    });
}

Action rotateTo(Seconds duration, float degrees) {
    return tween(duration, &Node::rotation, [=](Node& node, float from, float t) {
        // `std::remainder` brings the turn to between -180 and 180: from 350 to 10 it is 20, not
        // -340. The path then runs up to 370, so the end writes `degrees` itself to leave the
        // angle that was asked for.
        node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.F) * t);
    });
}

Action rotateBy(Seconds duration, float degrees) {
    // The turn is not shortened here, so 720 goes round twice.
    return tween(duration, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(Seconds duration, int opacity) {
    return tween(duration, &Node::opacity, [=](Node& node, int from, float t) {
        // The cast drops the fraction: halfway from 255 to 0 is 127.5 and gives 127. The end is
        // still exact, as the interpolation returns the target there.
        node.setOpacity(static_cast<int>(std::lerp(static_cast<float>(from), static_cast<float>(opacity), t)));
    });
}

Action fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

} // namespace kelmorath
