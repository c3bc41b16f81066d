#include "driver/frame_times.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <random>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' allocator stands in for the system's, whose figures then stay as they were.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kelmorath {
namespace {

/// The bytes that the program has been given on the heap and not given back.
std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

TEST(FrameTimes, GiveThePercentilesOfAllTheTimesWithinHalfAPercent) {
    std::mt19937 chance(5);
    const auto draw = [&](auto distribution, int times) {
        std::vector<double> drawn(times);
        std::ranges::generate(drawn, [&] { return distribution(chance); });
        return drawn;
    };
    const std::vector<std::pair<const char*, std::vector<double>>> cases = {
        {"one", {0.07}},
        {"alike", std::vector<double>(1000, 0.065)},
        {"steps", draw(std::uniform_real_distribution(0.03, 0.2), 100'000)},
        {"a long tail", draw(std::lognormal_distribution(0.0, 2.0), 100'000)},
        {"shorter than the bands", draw(std::uniform_real_distribution(0.0, 1e-4), 1000)},
        {"zero and an hour", {0, 0, 3.6e6}},
        {"beyond the bands", {1e8, 2e8}},
    };
    for (const auto& [name, times] : cases) {
        FrameTimes summary;
        for (const double time : times) summary.add(time);
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        EXPECT_EQ(summary.count(), times.size()) << name;
        EXPECT_EQ(summary.last(), times.back()) << name;
        for (const std::size_t p : {0, 50, 99, 100}) {
            const double exact = sorted[(sorted.size() - 1) * p / 100];
            EXPECT_NEAR(summary.percentile(p), exact, std::max(0.005 * exact, 1e-4)) << name << ", p" << p;
        }
    }
    EXPECT_EQ(FrameTimes().percentile(50), 0);
}

TEST(FrameTimes, TakeNoMoreMemoryForAMillionTimesThanForNone) {
    // A long wait steps millions of times, which would take 8 MB a million if each were kept.
    constexpr int kTimes = 1'000'000;
    FrameTimes summary;
    const std::size_t before = heapInUse();
    for (int i = 0; i < kTimes; ++i) summary.add(0.01 * (i % 5000));
    EXPECT_LT(heapInUse(), before + std::size_t{64} * 1024);
    EXPECT_EQ(summary.count(), kTimes);
}

} // namespace
} // namespace kelmorath
