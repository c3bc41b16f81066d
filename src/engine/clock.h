#pragma once

#include <cstdint>

namespace kelmorath {

/// Game time. It passes in whole steps, whatever the display does.
using Seconds = double;

inline constexpr Seconds kStep = 1.0 / 60;

/// Whether a clip or an animation starts again at its end.
enum class Loop : bool { No, Yes };

/// Whether `time` has come to `moment`. Forgives rounding, so that 0.1 s is six steps and not seven.
constexpr bool reached(Seconds time, Seconds moment) {
    return time >= moment - 1e-5;
}

/// The number of the step under way or, between steps, of the last one.
std::uint64_t currentStep();

} // namespace kelmorath
