#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace kelmorath {

/// Where a kind of number in the pack must lie. One outside it, or one that is not finite, makes its file damaged.
struct Range {
    double least, most;
    const char* kind;

    /// Throws, naming the number and its kind, where it does not belong.
    float check(double number) const {
        if (!(number >= least && number <= most)) {
            throw std::runtime_error(fmt::format("{} is out of range for {}", number, kind));
        }
        return static_cast<float>(number);
    }
};

constexpr Range kLength{-1e5, 1e5, "a length"};
constexpr Range kAngle{-36'000, 36'000, "an angle"};
constexpr Range kScale{-1'000, 1'000, "a scale"};
constexpr Range kTime{0, 3'600, "a time"};
constexpr Range kShade{0, 1, "a colour"};

} // namespace kelmorath
