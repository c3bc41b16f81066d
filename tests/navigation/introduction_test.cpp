/*
 * Plays the spoken introductions that stand before the lists and games. `introduce` opens one by
 * its number, and the tests then read off when clips started or stopped and which scene followed.
 * Scripts time their clips either by start or by duration, so both kinds are checked, then
 * skipping, the destinations and numbers out of range.
 */
#include "navigation/introductions.h"
#include "support/game_test.h"

namespace kelmorath {
namespace {

using testing::ElementsAre;

struct Introductions : GameTest {
    void introduce(int number) {
        open("IntroductionScreen", {{"WhichIntroduction", number}});
        // Leaves out what opening the scene caused, so that a test may expect no events at all.
        forgetEvents();
    }

    std::vector<Seconds> clipTimes() const {
        std::vector<Seconds> times;
        for (const Event& event : events) {
            // Only starts count; stops and scene changes are kept under other kinds.
            if (event.kind == "effect") times.push_back(event.time);
        }
        return times;
    }
};

TEST_F(Introductions, ClipsGivenByStartTimeStartThen) {
    introduce(kBabyCareList);
    // Just long enough to include the scene change at 19.29 s.
    wait(19.4);
    EXPECT_THAT(clipTimes(), ElementsAre(isAbout(1), isAbout(2.7), isAbout(5.18), isAbout(8.21), isAbout(11.08)));
    EXPECT_THAT(timesOf("scene", "LevelScreen2"), ElementsAre(isAbout(19.29)));
}

TEST_F(Introductions, ClipsGivenByDurationFollowOneAnother) {
    introduce(kFatherAndSonList);
    wait(21.5);
    // Here each clip starts when the one before has had its time: the first begins at 1 s and
    // lasts 3.78 s, so the second comes at 4.78 s.
    EXPECT_THAT(clipTimes(), ElementsAre(isAbout(1), isAbout(4.78), isAbout(8.36), isAbout(14)));
    EXPECT_THAT(timesOf("scene", "LevelScreen4"), ElementsAre(isAbout(21.4)));
}

TEST_F(Introductions, EachFitsItsPopupAndIsReadOutWhole) {
    for (int number = 1; number <= kIntroductionCount; ++number) {
        SCOPED_TRACE(number);
        // The result is used without a check, so the loop must keep to the numbers from 1 to
        // `kIntroductionCount`.
        const IntroductionScript& script = *findIntroduction(number);
        introduce(number);
        // Longer texts are shrunk to fit, and below 28 they would be too small for the popup.
        EXPECT_GE(findLabel(script.text)->fittedFontSize(), 28);
        wait(script.totalDuration + 1);
        EXPECT_EQ(clipTimes().size(), script.clips.size());
        // A stop would mean that the scene change cut a clip short.
        EXPECT_THAT(namesOf("effect_stop"), testing::IsEmpty());
    }
}

TEST_F(Introductions, SkipSilencesItAndRoutesOnce) {
    introduce(kBabyCareList);
    // The second clip, started at 2.7 s, is sounding now, so it is the one to be stopped. The
    // third, due at 5.18 s, must not come in the 20 s that follow.
    wait(3);
    tap({512, 210});
    // Must neither sound the button nor change the scene a second time.
    tap({512, 210});
    wait(20);
    EXPECT_THAT(namesOf("effect"),
                ElementsAre("Baby is born.mp3", "Husband has become a father, too.mp3", "Other button.mp3"));
    EXPECT_THAT(namesOf("effect_stop"), ElementsAre("Husband has become a father, too.mp3"));
    EXPECT_THAT(timesOf("scene", "LevelScreen2"), ElementsAre(isAbout(3.4)));
}

TEST_F(Introductions, EachLeadsToItsScene) {
    // clang-format off
    constexpr const char* kScenes[kIntroductionCount] = {
        "LevelScreen1", "LevelScreen2",
        "Phase_11", "Phase16", "Phase21", "Phase42", "Phase_38", "Phase40", "Phase10", "Phase_20", "Phase4", "Phase77",
        "phase_7",
        "LevelScreen4", "MorningWalk", "BreakFast", "VideoGamePlaying", "LevelScreen_MiniGame", "TicketView",
        "Car_Race_Level_1", "BookReadingView",
        "DadCompitition",
        "LevelScreen6", "BeachWalk", "BoyMake_ph04", "BeachIceCream",
        "LevelScreen7", "Phase1_View1", "Phase11", "Phase7", "Phase12", "Phase9", "Phase6_dad",
        "LevelScreen8", "hittheball", "shoottheballoon", "JoggingView",
        "LevelScreen9", "Momisnotthere", "Momisnotthere", "Momisnotthere", "Momisnotthere", "Momisnotthere",
        "LevelScreen10",
        "WriteReview",
    };
    // clang-format on
    for (int number = 1; number <= kIntroductionCount; ++number) {
        // Entry `number - 1` of the table belongs to this number, so a new introduction needs its
        // scene at the same place in the list.
        introduce(number);
        tap({512, 210});
        EXPECT_TRUE(waitForScene(kScenes[number - 1], 1.5)) << number;
    }
}

TEST_F(Introductions, ANumberOutOfRangeLeadsNowhere) {
    // The nearest numbers outside the range, one at each end.
    for (const int number : {0, kIntroductionCount + 1}) {
        introduce(number);
        wait(3);
        EXPECT_THAT(events, testing::IsEmpty());
    }
}

} // namespace
} // namespace kelmorath
