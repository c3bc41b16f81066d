#include "engine/audio/decoder.h"
#include "engine/files/assets.h"
#include "engine/workers.h"
#include "support/stage_test.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <future>
#include <latch>
#include <span>

namespace kelmorath {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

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

    /// A second of a 400 Hz tone at each rate and number of channels in turn, as MP3 files put end to end.
    std::string tones(const std::string& name, const std::vector<std::pair<int, int>>& parts) const {
        std::string bytes;
        for (const auto& [rate, channels] : parts) {
            const std::string part = writablePath("part.mp3");
            const std::string command =
                fmt::format("ffmpeg -v error -y -f lavfi -i sine=frequency=400:sample_rate={}:duration=1 -ac {} '{}'",
                            rate, channels, part);
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            bytes += readFile(part).value();
        }
        return file(name, bytes);
    }

    /// Minutes of a 400 Hz tone at 24 kHz in stereo, as MP3 files of a minute put end to end, which tell the length of
    /// a minute at most.
    std::string longTone(const std::string& name, int minutes) const {
        const std::string part = writablePath("minute.mp3");
        const std::string command = fmt::format(
            "ffmpeg -v error -y -f lavfi -i sine=frequency=400:sample_rate=24000:duration=60 -ac 2 -b:a 8k '{}'", part);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        const std::string minute = readFile(part).value();
        std::string bytes;
        for (int each = 0; each < minutes; ++each) bytes += minute;
        return file(name, bytes);
    }

    /// Minutes of the same tone in one M4A file, whose header tells their length before the samples.
    std::string toldTone(const std::string& name, int minutes) const {
        const std::string part = writablePath("minute.m4a");
        std::string list;
        for (int each = 0; each < minutes; ++each) list += fmt::format("file '{}'\n", part);
        const std::string parts = file("minutes.txt", list);
        std::string path = writablePath(name);
        for (const std::string& command :
             {fmt::format(
                  "ffmpeg -v error -y -f lavfi -i sine=frequency=400:sample_rate=24000:duration=60 -ac 2 -b:a 16k '{}'",
                  part),
              fmt::format("ffmpeg -v error -y -f concat -safe 0 -i '{}' -c copy -movflags +faststart '{}'", parts,
                          path)}) {
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        return path;
    }

    /// The pitch of the first channel over that time, from its crossings of zero.
    static double pitchOf(const Samples& clip, Seconds from, Seconds to) {
        const auto at = [&](Seconds time) { return static_cast<std::size_t>(time * clip.rate) * clip.channels; };
        int crossings = 0;
        for (std::size_t i = at(from); i + clip.channels < at(to); i += clip.channels) {
            crossings += (clip.data[i] < 0) != (clip.data[i + clip.channels] < 0);
        }
        return crossings / 2.0 / (to - from);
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
    auto decoding = pool->start([&](const std::stop_token& stop) { return decodeClip(path, stop).samples; });
    ASSERT_EQ(decoding.wait_for(200ms), std::future_status::timeout) << "the decode ends before it can be stopped";
    // A decode that heard the stop gives nothing back, where one that ran on to the end would give the whole clip.
    pool.reset();
    EXPECT_EQ(decoding.get(), std::nullopt);
}

TEST_F(Sound, AClipIsDecodedBeforeThePicturesThatWaitForAWorker) {
    Workers pool;
    // Every thread waits at a gate of its own, so that one of them alone takes what is queued, in its order.
    std::array<std::promise<void>, 3> gates;
    std::latch waiting(std::ssize(gates));
    for (auto& gate : gates) {
        pool.start([&waiting, held = gate.get_future().share()] {
            waiting.count_down();
            held.wait();
        });
    }
    waiting.wait();
    std::string order;
    std::vector<std::future<void>> done;
    for (const char mark : {'p', 'q'}) done.push_back(pool.start([&order, mark] { order += mark; }));
    for (const char mark : {'a', 'b'}) {
        done.push_back(pool.start([&order, mark] { order += mark; }, Workers::Turn::BeforePictures));
    }
    gates[0].set_value();
    for (auto& job : done) job.wait();
    EXPECT_EQ(order, "abpq");
    for (auto& gate : std::span(gates).subspan(1)) gate.set_value();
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

TEST_F(Sound, AClipThatCannotBeReadForNowIsReportedWithTheCauseAndSoundsAtTheNextPlayingOnceItCanBe) {
    const std::string line = file("line.mp3", assets().read(kLine).value());
    const auto samples = decodeClip(line, {}).samples.value();
    const Seconds length = static_cast<double>(samples.data.size()) / samples.channels / samples.rate;
    mayBeMissing = {line};
    std::vector<std::pair<std::string, std::string>> unread;
    // The sanitizers' checks of a virtual call open a pipe of their own, now and then: under them a process that has
    // no free handle reports false faults, so there only the failing reads below show it.
    if (!kSanitized) {
        // Not damaged, only not to be opened for now.
        const NoFreeHandles none;
        for (int playing = 0; playing < 2; ++playing) {
            audio().playEffect(line);
            EXPECT_EQ(events.back().seconds, 0) << playing;
            EXPECT_TRUE(isSilent()) << playing;
        }
        unread.emplace_back(line, "Too many open files");
    }
    // Nor is one whose reads fail, as on a failing card: the first bytes of this one are not the process's to read.
    const std::string failing = "/proc/self/mem";
    mayBeMissing.insert(failing);
    audio().playEffect(failing);
    EXPECT_EQ(events.back().seconds, 0);
    unread.emplace_back(failing, "Input/output error");
    // Once each, whatever else could not be opened meanwhile.
    for (const auto& [clip, cause] : unread) {
        EXPECT_THAT(namesOf("log"), testing::Contains(testing::HasSubstr(clip)).Times(1)) << clip;
        EXPECT_TRUE(logged(fmt::format("cannot load \"{}\": {}", clip, cause))) << clip;
    }

    // Its next playing reads it again.
    audio().playEffect(line);
    EXPECT_NEAR(events.back().seconds.value_or(0), length, 1e-3);
    EXPECT_GT(listen(1), 1);
}

TEST_F(Sound, AClipThatChangesItsRateHalfWayIsHeardWholeAndAtItsPitch) {
    const std::vector<std::pair<std::vector<std::pair<int, int>>, bool>> cases = {
        {{{44100, 1}, {8000, 1}}, true},
        {{{8000, 1}, {44100, 1}}, true},
        {{{22050, 2}, {11025, 2}, {48000, 2}}, true},
        {{{44100, 1}, {44100, 2}}, false},
    };
    int round = 0;
    for (const auto& [parts, whole] : cases) {
        const std::string name = tones(fmt::format("tones {}.mp3", ++round), parts);
        const auto clip = decodeClip(name, {}).samples;
        const Seconds length = std::ssize(parts);
        ASSERT_EQ(clip.has_value(), whole) << name;
        if (!whole) mayBeMissing.insert(name);
        audio().playEffect(name);
        ASSERT_FALSE(events.empty());
        const Driver::Event heard = events.back();
        EXPECT_EQ(heard.kind, "effect");
        if (!whole) {
            EXPECT_EQ(heard.seconds, 0) << name;
            continue;
        }
        const Seconds seconds = static_cast<double>(clip->data.size()) / clip->channels / clip->rate;
        EXPECT_EQ(clip->rate, parts.front().first) << name;
        // Each file brings its encoder's padding.
        EXPECT_NEAR(seconds, length, 0.1 * length) << name;
        EXPECT_NEAR(heard.seconds.value_or(0), seconds, 1e-3) << name;
        for (Seconds part = 0; part < length; ++part)
            EXPECT_NEAR(pitchOf(*clip, part + 0.3, part + 0.9), 400, 10) << name;
    }
}

TEST_F(Sound, AClipTooLongToHoldIsReportedAsTooLongAndIsSilent) {
    // Six and a half hours, which would decode to more than 2 GiB, and do not tell so. Twenty-one minutes, only over
    // the most that a clip may take, which do. And their first tenth alone, which tells the same: refused at its first
    // frame, it is too long, where decoded to its end it would be a clip cut short.
    const std::string told = toldTone("minutes.m4a", 21);
    const std::string whole = readFile(told).value();
    const std::vector<std::string> clips = {longTone("hours.mp3", 390), told,
                                            file("tenth.m4a", whole.substr(0, whole.size() / 10))};
    for (const std::string& clip : clips) {
        mayBeMissing.insert(clip);
        audio().playMusic(clip);
        ASSERT_FALSE(events.empty());
        const Driver::Event heard = events.back();
        EXPECT_EQ(heard.kind, "music");
        EXPECT_EQ(heard.seconds, 0) << clip;
        EXPECT_TRUE(isSilent()) << clip;
        EXPECT_THAT(namesOf("missing"), testing::Contains(clip));
        EXPECT_TRUE(logged(fmt::format("cannot load \"{}\": longer than", clip))) << clip;
    }
}

TEST_F(Sound, TheClipsKeptForLaterTakeABoundedMemory) {
    // A clip that is decoded again sounds as its file is now, where one that is kept sounds as it was.
    const auto heardAfterAChange = [&](const std::string& clip) {
        tones(std::filesystem::path(clip).filename(), {{44100, 1}});
        audio().playEffect(clip);
        return events.back().seconds.value_or(0);
    };
    const std::string line = tones("line.mp3", {{44100, 1}, {44100, 1}, {44100, 1}});
    audio().playEffect(line);
    EXPECT_NEAR(events.back().seconds.value_or(0), 3, 0.3);
    // Twelve minutes take 66 MB once decoded, more than all the clips that are kept may take together.
    const std::string tune = longTone("long.mp3", 12);
    audio().playEffect(tune);
    EXPECT_NEAR(events.back().seconds.value_or(0), 12 * 60, 1);
    step();
    // Yet while it sounds, another playing shares its samples.
    EXPECT_NEAR(heardAfterAChange(tune), 12 * 60, 1);
    audio().stopAllEffects();
    step();

    EXPECT_NEAR(heardAfterAChange(line), 1, 0.1);
    EXPECT_NEAR(heardAfterAChange(tune), 1, 0.1);
}

TEST_F(Sound, TheEmptyNameIsSilenceAndNoMissingAsset) {
    EXPECT_NE(audio().playEffect(""), 0);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace kelmorath
