#pragma once

#include "toolkit/helpers.h"

/// Small moves that the planting and the repairs share.
namespace kelmorath::helper {

/// The chapter's skeletons all play on this track.
inline constexpr int kTrack = 1;

/// Scale 0 is for what is to grow later.
inline Sprite* createScaled(Node* parent, const std::string& file, Vec2 position, float scale, int z = 0) {
    Sprite* sprite = createSprite(parent, file, position, z);
    sprite->setScale(scale);
    return sprite;
}

/// Plays one animation now, and loops another after it.
inline void playThenLoop(Skeleton* skeleton, std::string_view once, std::string_view looped) {
    kelmorath::playThenLoop(skeleton, kTrack, once, 1, looped);
}

} // namespace kelmorath::helper
