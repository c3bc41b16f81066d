/*
 * Checks the toolkit's sounds against the game clock: spoken lines, reminders, random clips, sound
 * actions and the celebration. A test starts sounds, lets game time pass, and then reads the
 * recorded effect and stop events, or the effects still active.
 */
#include "support/stage_test.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Voice = StageTest;

constexpr const char* kLong = "Because there are so many responsibilities fall on husband during this time.mp3";
constexpr const char* kShort = "Baby is born.mp3";

TEST_F(Voice, ANewLineCutsOffTheOneBefore) {
    const Seconds start = time();
    PlayVocal(kShort, 2);
    wait(1);
    PlayVocal(kLong);
    EXPECT_THAT(audio().activeEffects(), ElementsAre(kLong));
    wait(1);
    EXPECT_THAT(audio().activeEffects(), ElementsAre(kShort));
    // The long line starts at 1 s and leaves the waiting short one alone. That one starts at 2 s
    // and stops the long one.
    EXPECT_THAT(timesOf("effect_stop", kLong), ElementsAre(isAbout(start + 2)));
}

TEST_F(Voice, ASceneChangeDropsTheDelayedLines) {
    PlayVocal(kShort, 0.5);
    PlayVocalCrying(0.5);
    director().claimChange(*director().runningScene())->replace(Scene::showing<Layer>(), roundFade());
    wait(3);
    EXPECT_THAT(namesOf("effect"), IsEmpty());
}

TEST_F(Voice, TheReminderComesEvery35SecondsUnlessThePhaseWasDone) {
    startIdleVocal(stage);
    IsWellDonePopup = true;
    startIdleVocal(stage);
    // The second start, made while the flag is set, adds no reminder: one step before 70 s there
    // is only the one from 35 s, and the next step brings the second.
    wait(70 - kStep);
    EXPECT_EQ(namesOf("effect").size(), 1);
    step();
    EXPECT_THAT(namesOf("effect"), ElementsAre(testing::StartsWith("Hey "), testing::StartsWith("Hey ")));
}

TEST_F(Voice, EveryLineAndSoundOfTheToolkitComesUp) {
    PlayVocalSmiling(0);
    EXPECT_THAT(namesOf("effect"), IsEmpty()) << "not before the next step";
    // The voices and the sparkle vary their clips, so many rounds are needed for every clip to
    // turn up. The six sounds played once below leave 15 of the 21 names to this loop.
    for (int i = 0; i < 60; ++i) {
        PlayVocalCrying(0);
        PlayVocalSmiling(0);
        PlaySparkle();
        step();
    }
    for (const auto play : {TapSound, TapButtonSound, PopupOpenSound, PopupCloseSound, PutSound, ToolEntrySound})
        play();
    const auto heard = namesOf("effect");
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 5 + 6 + 4 + 6);
}

TEST_F(Voice, OneOfNoClipsIsSilenceAndOneOfSeveralReachesEach) {
    playOneOf({});
    EXPECT_THAT(namesOf("effect"), IsEmpty());
    constexpr const char* kClips[] = {kShort, kLong};
    for (int i = 0; i < 30; ++i) playOneOf(kClips);
    const auto heard = namesOf("effect");
    EXPECT_EQ(heard.size(), 30);
    EXPECT_THAT(std::set(heard.begin(), heard.end()), testing::UnorderedElementsAre(kShort, kLong));
}

TEST_F(Voice, ASoundActionCutsItsClipAtItsDurationButNotWhenItIsStopped) {
    const Seconds start = time();
    stage->run(sequence(delay(1), SoundAction::create(kLong, 2), SoundAction::create(kShort, 3),
                        SoundAction::create(kLong, 1), SoundAction::create(kShort, 1)));
    wait(6.5);
    // The clips start at 1, 3 and 6 s. The first is cut at 3 s, when its 2 s are over. This stop,
    // at 6.5 s, falls within the third: it records no cut, and the fourth never starts.
    stage->stopActions();
    wait(10);
    EXPECT_THAT(timesOf("effect", kLong), ElementsAre(isAbout(start + 1), isAbout(start + 6)));
    EXPECT_THAT(timesOf("effect", kShort), ElementsAre(isAbout(start + 3)));
    EXPECT_THAT(namesOf("effect_stop"), ElementsAre(kLong));
}

TEST_F(Voice, ASecondCelebrationReplacesAPendingOne) {
    auto* celebration = stage->add<ParticleSetup>();
    const Seconds start = time();
    celebration->ResetParticle(false, {100, 100}, 1);
    wait(0.5);
    celebration->ResetParticle(true, {7, 7}, 1);
    wait(2);
    celebration->ResetParticle(false, {300, 400}, 0);
    wait(10);
    EXPECT_THAT(namesOf("effect"), ElementsAre("PARTICLE.mp3", "PARTICLE 1.mp3"));
    // The first celebration was due at 1 s. The second call, at 0.5 s, put its own in that place,
    // 1 s later.
    EXPECT_THAT(timesOf("effect", "PARTICLE.mp3"), ElementsAre(isAbout(start + 1.5)));

    const auto bursts = findAll<ParticleSystem>();
    ASSERT_EQ(bursts.size(), 2);
    // With true the given {7, 7} is not used; with false, as below, the burst stands at the given
    // point.
    EXPECT_EQ(bursts[0]->position(), Vec2(512, 100));
    EXPECT_EQ(bursts[1]->position(), Vec2(300, 400));
    for (const ParticleSystem* burst : bursts) EXPECT_EQ(burst->particleCount(), 0) << "it is finite";
}

} // namespace
} // namespace kelmorath
