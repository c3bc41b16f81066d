#pragma once

#include "engine/skeleton/skeleton.h"

namespace kelmorath::story {

/// The track on which every character of the stories plays.
inline constexpr int kTrack = 1;

/// A skeleton of one or more characters, where it stands, and the animation that it loops there.
struct Figure {
    const char* skeleton;
    Vec2 place;
    const char* animation = "Random";
    float timeScale = 1;
};

Skeleton* addFigure(Node* layer, const Figure& figure, int z);

/// An animation, and how many times in a row it plays.
struct Gesture {
    const char* animation;
    int times = 1;
};

/// Drops whatever the character was doing. Afterwards it loops `rest`, if there is one.
void perform(Skeleton* character, const Gesture& gesture, const char* rest = nullptr);

} // namespace kelmorath::story
