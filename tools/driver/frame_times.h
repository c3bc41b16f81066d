#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kelmorath {

/// The times of any number of frames, in a summary of a fixed size: how many fell in each band of times 1% wide. A
/// percentile read from it is within 0.5% of the exact one, or within 0.0001 ms of it for shorter times; the least
/// and the greatest are exact.
class FrameTimes {
public:
    void add(double milliseconds);

    std::uint64_t count() const { return count_; }
    /// The time at (count - 1) * p / 100, rounded down, among all in order; 0 if there are none.
    double percentile(std::uint64_t p) const;
    /// The time added last; 0 if there is none.
    double last() const { return last_; }

private:
    static constexpr double kShortest = 1e-4;
    static constexpr double kBandRatio = 1.01;
    /// Past a week.
    static constexpr std::size_t kBands = 3100;

    std::array<std::uint64_t, kBands> counts_{};
    std::uint64_t count_ = 0;
    double least_ = std::numeric_limits<double>::infinity();
    double most_ = 0;
    double last_ = 0;
};

} // namespace kelmorath
