#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/node.h"

#include <span>

namespace kelmorath {

using Clips = std::span<const char* const>;

inline constexpr const char* kPraiseClips[] = {"Nice shot.mp3", "amazing.mp3", "awesome.mp3", "fantatic.mp3",
                                               "good one.mp3",  "great.mp3",   "lovely.mp3",  "marvellous.mp3",
                                               "nice.mp3",      "perfect.mp3"};
inline constexpr const char* kMissClips[] = {"a aw.mp3", "try again.mp3", "ops.mp3", "not there.mp3",
                                             "you missed it.mp3"};

/// The voice of a challenge: it praises, consoles and calls an idle child back, one clip at a time.
class Commentator final : public Node {
public:
    explicit Commentator(Clips missClips = kMissClips) : missClips_(missClips) {}

    /// Cuts off the last clip. It neither heeds the lock nor takes it.
    void say(const std::string& clip);

    // Silent within 3 s of one another, and of an idle reminder.
    void Appreciation() { sayUnderLock(kPraiseClips); }
    void WrongAppreciation() { sayUnderLock(missClips_); }

    /// For a finger that lifts: 41 s on, and every 10 s after that, the child is called back. A running count goes on.
    void watchForIdling() { schedule(&Commentator::IdleTimer, 1.0); }
    /// For a finger that comes down, and for the end of the game.
    void stopWatching();

private:
    void sayUnderLock(Clips clips);
    void Reset_Vocal() { voiceBusy = false; }
    void IdleTimer();
    void IdleVocal();

    Clips missClips_;
    EffectId voiceId = 0;
    bool voiceBusy = false;
    int idleTicks = 0;
};

} // namespace kelmorath
