#pragma once

#include "navigation/globals.h"
#include "toolkit/scene_table.h"

#include <vector>

namespace kelmorath {

struct NarrationClip {
    Seconds time;
    const char* file;
};

/// What is shown and said before a chapter or a phase, and the scene that follows.
struct IntroductionScript {
    /// What a clip's `time` means.
    enum class Timing {
        StartTimes, ///< when it starts, cutting off the one before
        Durations,  ///< how long it may sound; the clips follow one another from 1.0 s on
    };

    SceneId opens;
    const char* text;
    Seconds totalDuration;
    Timing timing;
    std::vector<NarrationClip> clips;
};

/// By the value of `WhichIntroduction`; null outside 1..kIntroductionCount.
const IntroductionScript* findIntroduction(int number);

} // namespace kelmorath
