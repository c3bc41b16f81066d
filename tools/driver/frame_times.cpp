#include "driver/frame_times.h"

#include <algorithm>
#include <cmath>

namespace kelmorath {

void FrameTimes::add(double milliseconds) {
    // Band 0 holds the times below kShortest, and band b those from kShortest * kBandRatio^(b - 1) up to the next.
    const double band = 1 + std::floor(std::log(milliseconds / kShortest) / std::log(kBandRatio));
    ++counts_[static_cast<std::size_t>(std::clamp(band, 0.0, static_cast<double>(kBands - 1)))];
    ++count_;
    least_ = std::min(least_, milliseconds);
    most_ = std::max(most_, milliseconds);
    last_ = milliseconds;
}

double FrameTimes::percentile(std::uint64_t p) const {
    if (count_ == 0) return 0;
    const std::uint64_t rank = (count_ - 1) * p / 100;
    if (rank == 0) return least_;
    if (rank == count_ - 1) return most_;
    std::size_t band = 0;
    for (std::uint64_t below = counts_[0]; below <= rank; below += counts_[++band]) {
    }
    // The middle of a band, as a ratio, is at most half a band from any time in it.
    const double middle = band == 0 ? kShortest / 2 : kShortest * std::pow(kBandRatio, static_cast<double>(band) - 0.5);
    return std::clamp(middle, least_, most_);
}

} // namespace kelmorath
