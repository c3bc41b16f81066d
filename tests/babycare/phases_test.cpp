// What holds for all ten phases.

#include "babycare/playthroughs.h"
#include "engine/files/store.h"
#include "host/desktop/key_tilt.h"

#include <algorithm>

namespace kelmorath::babycare {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// The phase does not fail within the 120 s that the test watches it.
constexpr Seconds kNever = 0;
// Negative, so it cannot be taken for a moment of failure.
constexpr Seconds kWinsItself = -1;

struct Phase {
    const char* name;
    const char* level;
    // The entry in the store that a win sets and a loss leaves unset.
    const char* key;
    /// When the phase is left alone.
    Seconds failsAt;
};

constexpr Phase kPhases[] = {
    {"Phase_11", "Level1", "Lock12", kNever}, {"Phase16", "Level2", "Lock17", 107.15},
    {"Phase21", "Level3", "Lock22", 91.25},   {"Phase42", "Level4", "Lock16", 96.35},
    {"Phase_38", "Level5", "Lock41", 106.25}, {"Phase40", "Level6", "Lock43", 106.25},
    {"Phase10", "Level7", "Lock11", 106.25},  {"Phase_20", "Level8", "Lock21", 82.25},
    {"Phase4", "Level9", "Lock5", kNever},    {"Phase77", "Level10", "Lock8", kWinsItself},
};

struct BabyCarePhase : GameTest, testing::WithParamInterface<Phase> {
    BabyCarePhase() { open(GetParam().name); }
};

TEST_P(BabyCarePhase, IsWonAndAfterReplayWonAgain) {
    for (int visit = 0; visit < 2; ++visit) {
        // Sounds are counted for each visit separately, so those of the first must be gone before
        // the second.
        forgetEvents();
        ASSERT_NO_FATAL_FAILURE(playBabyCarePhase(*this));
        const Seconds wonAt = time();
        EXPECT_TRUE(store().getBool(GetParam().key));
        EXPECT_NE(findLabel(GetParam().level), nullptr);
        EXPECT_FALSE(isOnShow("close_on.png"));
        // The music outlasts one turn of the clock.
        EXPECT_EQ(overlay().getNumberOfWrongAction(), sceneName() == "Phase77" ? 1 : 0);

        // The first win is followed by a replay, the second by the way home, which ends on the
        // chapter map.
        visit == 0 ? replay(*this) : leaveResultPopup(*this);
        EXPECT_THAT(timesOf("effect", "AHA LEVEL COMPLETED.mp3"), ElementsAre(isAbout(wonAt + 0.5)));
        EXPECT_EQ(timesHeard("PARTICLE.mp3"), 1);
        EXPECT_EQ(sceneName(), visit == 0 ? GetParam().name : "LevelScreen");
    }
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
}

TEST_P(BabyCarePhase, IsLostAndAfterReplayWon) {
    const Seconds start = time();
    // Left alone this phase would be won; a tilt held to one side loses it.
    if (GetParam().failsAt == kWinsItself) tilt(kKeyTilt);
    const bool failed = waitUntil([] { return !result().empty(); }, 120);
    if (GetParam().failsAt == kNever) {
        ASSERT_FALSE(failed);
        // Just "Phase_11" and "Phase4" come here, and in both a tap on the star costs a mistake,
        // so three lose the phase.
        for (int taps = 0; taps < 3; ++taps) tapOn(star());
        wait(1.3);
    } else if (GetParam().failsAt != kWinsItself) {
        EXPECT_THAT(time() - start, DoubleNear(GetParam().failsAt, 0.1));
    }
    ASSERT_EQ(result(), "Failed");
    // One cross for each of the three mistakes.
    EXPECT_EQ(std::ranges::count_if(sprites("close_on.png"), &Node::isShown), 3);
    EXPECT_FALSE(store().getBool(GetParam().key));

    // Time enough for a second popup or a leftover sound to show itself.
    wait(6);
    EXPECT_EQ(timesHeard("OH LEVEL FAILD.mp3"), 1);
    EXPECT_THAT(audio().activeEffects(), testing::IsEmpty());

    replay(*this);
    playBabyCarePhase(*this);
}

TEST_P(BabyCarePhase, GoesOnAfterTheExitPopupsNo) {
    wait(0.3);
    openExitPopup();
    // Longer than the latest failure in the table, 107.15 s, so the phase can only be won
    // afterwards if its clock stands still under the popup.
    wait(120);
    answerExitPopup("No");
    playBabyCarePhase(*this);
}

INSTANTIATE_TEST_SUITE_P(All, BabyCarePhase, testing::ValuesIn(kPhases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace kelmorath::babycare
