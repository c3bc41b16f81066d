#pragma once

#include "toolkit/helpers.h"

/// Small moves that the planting and the repairs share.
namespace kelmorath::helper {

/// The chapter's skeletons all play on this track.
inline constexpr int kTrack = 1;

inline Sprite* createHidden(Node* parent, const std::string& file, Vec2 position, int z = 0) {
    Sprite* sprite = createSprite(parent, file, position, z);
    sprite->setVisible(false);
    return sprite;
}

/// Scale 0 is for what is to grow later.
inline Sprite* createScaled(Node* parent, const std::string& file, Vec2 position, float scale, int z = 0) {
    Sprite* sprite = createSprite(parent, file, position, z);
    sprite->setScale(scale);
    return sprite;
}

inline Action pulse(Seconds eachWay, float peak, float rest = 1) {
    return sequence(scaleTo(eachWay, peak), scaleTo(eachWay, rest));
}

/// The pictures of a format such as "eye_%d.png", one after another.
inline Action numberedFrames(const std::string& format, const std::vector<int>& numbers, Seconds perFrame) {
    std::vector<std::string> files;
    files.reserve(numbers.size());
    for (const int number : numbers) files.push_back(getFormatedString(format, number));
    return animateFrames(files, perFrame);
}

/// Plays one animation now, and loops another after it.
inline void playThenLoop(Skeleton* skeleton, std::string_view once, std::string_view looped) {
    skeleton->setAnimation(kTrack, once);
    skeleton->addAnimation(kTrack, looped, Loop::Yes);
}

} // namespace kelmorath::helper
