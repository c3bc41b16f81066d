#pragma once

#include "engine/clock.h"

namespace kelmorath {

/// How one scene gives way to the next. By default: at once.
struct Transition {
    enum class Kind {
        Plain, ///< the new scene shows through the old
        Black, ///< through black
        Round, ///< a circle closes on the old scene and opens on the new
    };

    Kind kind = Kind::Plain;
    Seconds duration = 0;
};

inline constexpr Transition kNoTransition{};

constexpr Transition plainFade(Seconds duration) {
    return {Transition::Kind::Plain, duration};
}

constexpr Transition blackFade(Seconds duration = 1.0) {
    return {Transition::Kind::Black, duration};
}

constexpr Transition roundFade(Seconds duration = 1.0) {
    return {Transition::Kind::Round, duration};
}

} // namespace kelmorath
