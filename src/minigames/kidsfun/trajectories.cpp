#include "minigames/kidsfun/trajectories.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace kelmorath::kidsfun {
namespace {

constexpr Vec2 kSight{400, 300};

/// Sideways for each point upward, in whole points. Nothing if the line is level.
std::optional<float> slope(Vec2 from, Vec2 to) {
    const Vec2 line = glm::trunc(to - from);
    return line.y == 0 ? std::nullopt : std::optional(line.x / line.y);
}

/// The slope is multiplied by the height itself, not by the climb to it, so flights go wider than they are aimed.
Vec2 targetAt(float height, float slope, float baseX) {
    const float y = std::trunc(height);
    return {std::trunc(baseX + slope * y), y};
}

} // namespace

Flight ballFlight(Vec2 lastMove, Vec2 end) {
    constexpr float kLongestSwipe = 120;
    constexpr float kSpeed = 500;

    const float height = std::min(lastMove.y - kBallRest.y, kLongestSwipe) * 5 + 367;
    const Vec2 target = targetAt(height, slope(kBallRest, end).value_or(0), kBallRest.x);
    return {target, glm::distance(kBallRest, target) / kSpeed};
}

float aimAngle(Vec2 screenPoint) {
    return glm::degrees(std::atan2(kSight.x - screenPoint.x, kSight.y - screenPoint.y));
}

float pullOf(Vec2 finger) {
    return kGunPivot.y - finger.y;
}

std::optional<Flight> bulletFlight(Vec2 finger) {
    constexpr float kSpeed = 1500;

    const auto aimed = slope(kSight, finger);
    if (!aimed) return std::nullopt;
    const Vec2 target = targetAt(pullOf(finger) * 4 + 589, *aimed, 320);
    return Flight{target, glm::distance(kSight, target) / kSpeed};
}

bool isInTargetArea(Vec2 landing) {
    return 149 < landing.x && landing.x < 880 && 435 < landing.y && landing.y < 763;
}

} // namespace kelmorath::kidsfun
