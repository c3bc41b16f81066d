#pragma once

#include "support/game_test.h"

namespace kelmorath::kidsfun {

// Each plays a scene that has just been opened, and returns at the moment of the win.

/// The balloons open by themselves 4 s later.
void playHitTheBall(GameTest& game);
/// The jogging run opens by itself 2.5 s later.
void playShootTheBalloon(GameTest& game);
/// Leaves the result popup on show.
void playJoggingView(GameTest& game);

// ---- Single moves

/// A quick swipe from the ball to a point of the layer.
void swipeBall(GameTest& game, Vec2 to = {384, 330});
/// Waits for the ball and for a toy above it, and knocks that off. False if none comes.
[[nodiscard]] bool hitAToy(GameTest& game);

/// Puts a finger on the shooter and moves it to a point of the layer; returns that point on the screen.
Vec2 aimWith(GameTest& game, Vec2 finger);
/// Fires at a point of the layer, and waits until the gun is ready again.
void shootAt(GameTest& game, Vec2 target);

/// Goes for coins and water, and round hurdles, until the condition holds. False if it does not within the limit.
[[nodiscard]] bool jogUntil(GameTest& game, const std::function<bool()>& condition, Seconds limit = 400);

inline constexpr Vec2 kLeftArrow = squeezed({181, 174});
inline constexpr Vec2 kRightArrow = squeezed({846, 172});
// The buttons of the run's result popup.
inline constexpr Vec2 kResultHome = squeezed({342, 261});
inline constexpr Vec2 kResultReplay = squeezed({682, 261});
// Those of the timed games' game-over layer.
inline constexpr Vec2 kGameOverHome = squeezed({360, 340});
inline constexpr Vec2 kGameOverReplay = squeezed({650, 340});

} // namespace kelmorath::kidsfun
