/*
 * An `ExcitedChild` plays at random in single scenes with one finger, in single scenes with
 * several, and through the whole game. The test bodies hold no expectations of their own: what has
 * to be true afterwards is checked in the shared `TearDown`. The run number among a test's
 * parameters is added to the base seed, so runs of one scene differ while the same settings give
 * the same seeds again.
 */
#include "app/excited_child.h"
#include "app/scenes.h"
#include "support/game_test.h"

#include <cstdlib>

namespace kelmorath {
namespace {

/// For longer hunts than CI's: TAPPING_SECONDS of game time in each test, and other seeds from TAPPING_SEED on.
int setting(const char* variable, int absent) {
    // An unset variable gives `absent`, but one that is set to something other than a number makes
    // `std::stoi` throw.
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : absent;
}

// Called while the tests are being registered, before any fixture exists, so it cannot lean on a
// running game.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : allScenes()) names.emplace_back(entry.name);
    return names;
}

class Tapping : public GameTest {
protected:
    // With TAPPING_SEED=10, runs 0 to 2 get the seeds 10 to 12.
    explicit Tapping(int run, ExcitedChild::Hands hands = ExcitedChild::Hands::OneFinger)
        : child(*this, setting("TAPPING_SEED", 1) + run, hands) {}

    void TearDown() override {
        EXPECT_TRUE(child.getOut()) << "the child is stuck in " << sceneName();
        EXPECT_THAT(child.missing(), testing::IsEmpty());
    }

    const Seconds duration = setting("TAPPING_SECONDS", 90);
    ExcitedChild child;
};

struct RandomTapping : Tapping, testing::WithParamInterface<std::tuple<std::string, int>> {
    RandomTapping() : Tapping(std::get<int>(GetParam())) {}
};

TEST_P(RandomTapping, BreaksNothing) {
    child.playIn(std::get<std::string>(GetParam()), duration);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomTapping,
                         testing::Combine(testing::ValuesIn(sceneNames()), testing::Range(0, 3)), [](const auto& test) {
                             // Scene "Phase16" in run 2 gives "Phase16_2". GoogleTest takes only
                             // letters, digits and underscores here, so scene names have to keep
                             // to them.
                             return std::get<0>(test.param) + "_" + std::to_string(std::get<1>(test.param));
                         });

/// Two to four fingers from the start, in no order, as after a race.
struct ManyFingers : Tapping, testing::WithParamInterface<std::tuple<std::string, int>> {
    ManyFingers() : Tapping(std::get<int>(GetParam()), ExcitedChild::Hands::AllFingers) {}
};

TEST_P(ManyFingers, BreakNothing) {
    child.playIn(std::get<std::string>(GetParam()), duration);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ManyFingers,
                         testing::Combine(testing::ValuesIn(sceneNames()), testing::Range(0, 3)), [](const auto& test) {
                             return std::get<0>(test.param) + "_" + std::to_string(std::get<1>(test.param));
                         });

struct RandomRoaming : Tapping, testing::WithParamInterface<int> {
    RandomRoaming() : Tapping(GetParam()) {}
};

TEST_P(RandomRoaming, BreaksNothing) {
    // 450 s of game time with the default of 90.
    child.roam(5 * duration);
}

INSTANTIATE_TEST_SUITE_P(FromTheSplash, RandomRoaming, testing::Range(0, 4));

} // namespace
} // namespace kelmorath
