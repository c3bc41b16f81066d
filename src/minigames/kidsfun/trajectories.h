#pragma once

#include "engine/clock.h"
#include "engine/geometry.h"

#include <optional>

/// Where a thrown ball and a shot bullet go. Points are the layer's unless said.
namespace kelmorath::kidsfun {

// ---- The ball

inline constexpr Vec2 kBallRest{384, 200};

struct Flight {
    Vec2 target;
    Seconds time;
};

/// The swipe's last move gives the height, and its end the direction.
Flight ballFlight(Vec2 lastMove, Vec2 end);

// ---- The gun. It is aimed like a slingshot: the shot goes away from the finger.

inline constexpr Vec2 kGunPivot{353, 171};
inline constexpr float kLeastAngle = -25;
inline constexpr float kMostAngle = 50;
inline constexpr float kLongestPull = 100;

/// Clockwise degrees from straight up, for a finger at a point of the screen.
float aimAngle(Vec2 screenPoint);
/// How far the finger is below the gun's pivot.
float pullOf(Vec2 finger);
/// Nothing for a finger that is level with the point that it aims through.
std::optional<Flight> bulletFlight(Vec2 finger);
/// Whether a bullet that lands there is among the balloons.
bool isInTargetArea(Vec2 landing);

} // namespace kelmorath::kidsfun
