#pragma once

#include "engine/skeleton/skeleton.h"

namespace kelmorath::kidsfun {

/// Father and son on the road, and their shadow, which does whatever they do.
struct Joggers {
    static Joggers addTo(Node* road, Vec2 position, int z);

    /// At once, in place of whatever is playing or queued.
    void play(std::string_view animation, Loop loop = Loop::No) const;
    void queue(std::string_view animation, Loop loop = Loop::No) const;
    bool hasQueued() const;

    static constexpr int kTrack = 1;

    Skeleton* runner = nullptr;
    Skeleton* runnerShadow = nullptr;
};

} // namespace kelmorath::kidsfun
