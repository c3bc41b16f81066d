#include "app/scenes.h"
#include "driver/protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace kelmorath {
namespace {

/// What a driver answers to a script: a few lines of its own, and then random taps in every scene.
std::vector<std::string> answersTo(std::uint32_t seed, const std::vector<std::string>& firstLines) {
    Driver driver({.seed = seed});
    std::vector<std::string> script = firstLines;
    std::mt19937 chance(seed);
    for (const SceneEntry& scene : allScenes()) {
        script.push_back("open " + std::string(scene.name));
        for (int i = 0; i < 6; ++i) {
            script.push_back("tap " + std::to_string(chance() % 1024) + " " + std::to_string(chance() % 768));
            script.push_back("wait 0.3");
        }
    }
    std::stringstream out;
    for (const std::string& line : script) execute(driver, line, out);
    std::vector<std::string> answers;
    for (std::string answer; std::getline(out, answer);) answers.push_back(answer);
    return answers;
}

TEST(Drivers, StartFromTheStateOfAFreshProcess) {
    const auto first = answersTo(9, {});
    // The music and the effects switched off, an interstitial asked for, and every scene left as a child leaves it.
    answersTo(4, {"java isshowFullAdAtLevelScreenFromService true", "java getMoreAppExtras [1, 2, 3]",
                  "open MainScreen", "tap 59 695", "tap 59 595"});
    const auto again = answersTo(9, {});
    const auto [one, other] = std::ranges::mismatch(first, again);
    ASSERT_TRUE(one == first.end() && other == again.end())
        << "they part at answer " << one - first.begin() + 1 << ":\n"
        << (one == first.end() ? "(none)" : *one) << "\n"
        << (other == again.end() ? "(none)" : *other);
}

} // namespace
} // namespace kelmorath
