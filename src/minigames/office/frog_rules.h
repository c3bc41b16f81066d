#pragma once

#include <string>

namespace kelmorath::office {

/// The frog never leaves this column: the river moves under it.
inline constexpr float kFrogX = 384;
/// From one stand of a run to the next. One slot stays empty between two runs.
inline constexpr float kSlotWidth = 200;

/// Its value is both the slots that a jump crosses and the points that its landing scores.
enum class Jump { None, Single, Double };

constexpr bool isAtFrog(float x) {
    return x > kFrogX - 1 && x < kFrogX + 1;
}

/// Of a game's n-th stand, from 1: the colour changes after every fifty.
const char* standPicture(int number);

/// What a tick writes on the clock.
std::string clockText(int seconds);

} // namespace kelmorath::office
