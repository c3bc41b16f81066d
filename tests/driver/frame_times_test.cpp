#include "driver/frame_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace kelmorath {
namespace {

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

} // namespace
} // namespace kelmorath
