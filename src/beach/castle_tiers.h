#pragma once

#include "engine/clock.h"
#include "engine/geometry.h"

#include <span>

/// The castle's three tiers, numbered from 1 at the top, and the three designs that each comes in.
namespace kelmorath::beach {

inline constexpr int kTierCount = 3;
inline constexpr int kDesignCount = 3;

/// How far the castle and its tools stand above the places that they were laid out at.
inline constexpr float castleOffsetY = 50;

constexpr Vec2 raised(Vec2 place) {
    return {place.x, place.y + castleOffsetY};
}

struct Tier {
    /// It is done when the spade has been over all of these. They are yet to be `raised`.
    std::span<const Vec2> castleCheckpoints;
    Vec2 ring;
    /// A finger in here has found the tier, and needs the ring no more.
    Rect region;
    const char* doneClip;
    /// How long after its end the design panel takes no tap.
    Seconds panelRest;
};

const Tier& tierNumbered(int number);

} // namespace kelmorath::beach
