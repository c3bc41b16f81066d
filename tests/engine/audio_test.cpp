#include "engine/audio/decoder.h"
#include "engine/files/assets.h"
#include "engine/workers.h"
#include "support/stage_test.h"

#include <cmath>
#include <future>

namespace kelmorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLine = "Baby is born.mp3";
constexpr const char* kClick = "Other button.mp3";

struct Sound : StageTest {
    /// The energy of what the mixer puts out over that time.
    double listen(Seconds duration) {
        double energy = 0;
        for (Seconds heard = 0; !reached(heard, duration); heard += kStep) {
            step();
            for (const float sample : audio().lastMix()) energy += sample * sample;
        }
        return energy;
    }

    /// After the few samples in which the mixer fades a sound out.
    bool isSilent() {
        listen(0.05);
        return listen(0.3) < 1e-6;
    }
};

TEST_F(Sound, AClipSoundsForItsLengthAndSeveralTimesAtOnce) {
    audio().setEffectsVolume(0.25);
    const EffectId first = audio().playEffect(kLine);
    const double once = listen(3);
    EXPECT_GT(once, 1);
    EXPECT_TRUE(isSilent());

    const EffectId second = audio().playEffect(kLine);
    EXPECT_GT(second, first);
    audio().playEffect(kLine);
    audio().stopEffect(first);
    audio().stopEffect(0);
    EXPECT_NEAR(listen(3) / once, 4, 0.1);
    EXPECT_THAT(namesOf("effect_stop"), IsEmpty());
}

TEST_F(Sound, ALoopGoesOnAcrossScenesUntilItIsStopped) {
    const EffectId loop = audio().playEffect(kClick, Loop::Yes);
    director().runScene(Scene::showing<Layer>());
    wait(5);
    EXPECT_FALSE(isSilent());
    audio().stopEffect(loop);
    EXPECT_TRUE(isSilent());
    EXPECT_THAT(namesOf("effect_stop"), ElementsAre(kClick));
}

TEST_F(Sound, PauseHoldsOnlyTheEffectsThenPlaying) {
    audio().playEffect(kLine);
    wait(0.2);
    audio().pauseAllEffects();
    EXPECT_TRUE(isSilent());
    audio().playEffect(kClick);
    EXPECT_GT(listen(3), 0.1);
    EXPECT_THAT(audio().activeEffects(), ElementsAre(kLine));
    audio().resumeAllEffects();
    EXPECT_GT(listen(0.3), 1);

    audio().pauseAllEffects();
    audio().stopAllEffects();
    audio().resumeAllEffects();
    EXPECT_TRUE(isSilent());
}

TEST_F(Sound, TheTwoVolumesApplyToPlayingAndLaterSounds) {
    audio().playMusic("MAIN SCREEN MUSIC.mp3");
    audio().setEffectsVolume(0);
    audio().playEffect(kClick, Loop::Yes);
    EXPECT_FALSE(isSilent());
    audio().setMusicVolume(0);
    EXPECT_TRUE(isSilent());
    audio().setEffectsVolume(1);
    EXPECT_FALSE(isSilent());
}

TEST_F(Sound, ADecodeUnderWayStopsAtOnceWhenTheWorkersAreTakenDown) {
    using namespace std::chrono_literals;
    // MP3 files may be put end to end: this is three hours of a line said again and again, some seconds to decode.
    const std::string once = assets().read(kLine).value();
    std::string tune;
    while (tune.size() < 64 * kMegabyte) tune += once;
    const std::string path = file("long.mp3", tune);

    auto pool = std::make_unique<Workers>();
    auto decoding = pool->start([&](const std::stop_token& stop) { return decodeClip(path, stop); });
    ASSERT_EQ(decoding.wait_for(200ms), std::future_status::timeout) << "the decode ends before it can be stopped";
    // A decode that heard the stop gives nothing back, where one that ran on to the end would give the whole clip.
    pool.reset();
    EXPECT_EQ(decoding.get(), std::nullopt);
}

TEST_F(Sound, ATuneWhoseFileWentAwayBeforeItWasDecodedIsDecodedAgainOnceItIsBack) {
    const std::string tune = file("tune.mp3", assets().read(kLine).value());
    mayBeMissing = {tune};
    // Every worker waits, so that the file goes between the look for it and its decoding.
    std::promise<void> gate;
    const std::shared_future<void> held = gate.get_future().share();
    for (int job = 0; job < 8; ++job) workers().start([held] { held.wait(); });
    audio().preloadMusic(tune);
    std::filesystem::rename(tune, tune + ".away");
    gate.set_value();
    // Its decoding starts after the tune's, and takes far longer than a file that is not there.
    audio().playEffect(kLine);
    audio().stopAllEffects();

    std::filesystem::rename(tune + ".away", tune);
    audio().playMusic(tune);
    EXPECT_GT(listen(1), 1);
    EXPECT_THAT(namesOf("missing"), IsEmpty());
}

TEST_F(Sound, TheEmptyNameIsSilenceAndNoMissingAsset) {
    EXPECT_NE(audio().playEffect(""), 0);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace kelmorath
