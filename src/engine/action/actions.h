#pragma once

#include "engine/action/action.h"
#include "engine/geometry.h"

#include <functional>
#include <string>

/// The actions that a node can run. A timeline reads in the order in which the child sees it:
///
///     popup->run(sequence(delay(0.5), call([this] { playFanfare(); }), easeBackOut(scaleTo(1.0, 1))));
///
/// The duration always comes first. A "to" action reads its start value when its turn comes, and lands exactly.
namespace kelmorath {

// ---- Putting actions together

/// One after another; time left over from one goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest is done.
Action parallel(std::vector<Action> actions);
Action repeat(std::uint32_t passes, Action action);
Action repeatForever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... actions) {
    return sequence(actionList(std::move(actions)...));
}

template <std::same_as<Action>... Actions>
Action parallel(Actions... actions) {
    return parallel(actionList(std::move(actions)...));
}

/// These steps in turn, for ever.
template <std::same_as<Action>... Actions>
Action repeatForever(Action first, Action second, Actions... rest) {
    return repeatForever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

// ---- Waiting, and what takes no time

/// A delay of 0 or less ends on the next step.
Action delay(Seconds duration);
Action call(std::function<void()> callback);
/// Calls back with the node that runs the action.
Action callWith(std::function<void(Node&)> callback);
Action show();
Action hide();
Action place(Vec2 position);
/// Callbacks that follow it at once still run.
Action removeSelf();

// ---- Moving. Each adds its own increment to wherever the node is, so two at once combine.

Action moveTo(Seconds duration, Vec2 position);
Action moveBy(Seconds duration, Vec2 offset);
Action jumpTo(Seconds duration, Vec2 position, float height, int jumps);
Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps);
/// A cubic curve from where the node is.
Action bezierTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

// ---- Scale, rotation and opacity. Of two at once, the one added later wins.

Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float x, float y);
/// Clockwise degrees, by the shorter way round.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);

// ---- Eases. Each may wrap a whole sequence.

Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeSineOut(Action action);
Action easeElasticIn(Action action, double period = 0.3);
Action easeElasticOut(Action action, double period = 0.3);
Action easeBounceOut(Action action);
Action easeBounceInOut(Action action);
Action easeCircleInOut(Action action);

} // namespace kelmorath
