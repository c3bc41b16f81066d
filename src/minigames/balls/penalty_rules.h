#pragma once

#include "engine/geometry.h"

#include <optional>

/// The rules of a penalty. A kick's strength is its upward speed, in metres a second.
namespace kelmorath::balls {

inline constexpr int kFirstScoringNet = 3;

enum class Verdict { Goal = 1, Saved, Out };

struct Dive {
    const char* animation;
    bool mirrored = false;
};

/// The one net that a kick of this strength can score in, 3..11; none if it is too weak or too strong.
std::optional<int> netFor(float strength);

/// Where the keeper takes the kick to be going, from where the finger last moved and where it lifted.
Vec2 aimOf(Vec2 ball, Vec2 lastMove, Vec2 end);

Dive diveFor(float aimX, float strength);

/// For a kick that has not scored. Some get no verdict at all.
std::optional<Verdict> verdictOnMiss(float strength, float ballX);

/// The ball shrinks as it flies towards the goal.
float ballScaleAt(float y);

} // namespace kelmorath::balls
