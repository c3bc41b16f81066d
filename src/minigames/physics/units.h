/*
 * Converts between the scene's points and Box2D's metres at a fixed scale: 64 points are 2 metres.
 */
#pragma once

#include "engine/geometry.h"

#include <box2d/b2_math.h>

namespace kelmorath {

inline constexpr float kPointsPerMetre = 32;

inline b2Vec2 toMetres(Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}

inline Vec2 toPoints(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * kPointsPerMetre;
}

} // namespace kelmorath
