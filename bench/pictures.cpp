// What saving a screenshot costs the frame that asks for it, written on the frame loop and off it; and the same for
// the flag's photo and a covering screen's backdrop, which read their pictures back at once.

#include "beach/flag_photo.h"
#include "bridge/demo_class.h"
#include "driver/driver.h"
#include "engine/engine.h"
#include "engine/files/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/render_texture.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace kelmorath {
namespace {

constexpr const char* kFile = "bench.png";

/// The launched game on its main screen.
Node& scene() {
    static Driver driver({});
    static const bool opened = (driver.wait(2), true);
    (void)opened;
    return *director().runningScene();
}

/// As before: drawn, encoded, written, synced and renamed, all on the frame loop.
void onTheFrameLoop(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) saveScreenshot(shown, kFile);
}

/// Now: drawn on the frame loop and handed to the writer with its pixels.
void askedOffTheFrameLoop(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        saveScreenshotLater(shown, kFile, [](bool) {});
        state.PauseTiming();
        waitForAllPictureWrites();
        runPostedJobs();
        state.ResumeTiming();
    }
}

/// What the next step, a 60th of a second later, waits for before it hears the outcome.
void theNextStepAfterIt(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        state.PauseTiming();
        saveScreenshotLater(shown, kFile, [](bool) {});
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        state.ResumeTiming();
        waitForAllPictureWrites();
        runPostedJobs();
    }
}

/// From the asking until the file is on the disk.
void offTheFrameLoopUntilItIsOnTheDisk(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        saveScreenshotLater(shown, kFile, [](bool) {});
        waitForAllPictureWrites();
        runPostedJobs();
    }
}

/// Lets the writer finish outside the timing.
void finishTheWrites(benchmark::State& state) {
    state.PauseTiming();
    waitForAllPictureWrites();
    runPostedJobs();
    state.ResumeTiming();
}

/// A covering screen as before: the screenshot written on the frame loop, then its file loaded.
void aBackdropWrittenOnTheFrameLoop(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        saveScreenshot(shown, kFile);
        benchmark::DoNotOptimize(std::make_shared<Texture>(writablePath(kFile)));
    }
}

/// Now: handed to the writer, and loaded from its pixels.
void aBackdropWrittenOffIt(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::make_shared<Texture>(saveScreenshotLater(shown, kFile, {}), writablePath(kFile)));
        finishTheWrites(state);
    }
}

/// Any picture of the pack serves as the flag's mask.
Sprite& mask() {
    static const auto sprite = makeNode<Sprite>("LS_Bg.png");
    return *sprite;
}

/// The flag's photo as before: the screenshot written and read back, cut out, and the cut written and read back,
/// all on the frame loop.
void theFlagWrittenOnTheFrameLoop(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        saveScreenshot(shown, kScreenshotFile);
        textures().clear();
        const auto screenshot = makeNode<Sprite>(textures().get(writablePath(kScreenshotFile)));
        const auto cut = beach::maskedSpriteWithSprite(*screenshot, mask(), 0, 0);
        state.PauseTiming();
        // Now written off the frame loop, so its save waits here to be timed as before.
        waitForAllPictureWrites();
        state.ResumeTiming();
        static_cast<RenderTexture&>(*cut.sprite).image().savePng(writablePath(beach::kFlagFile), Image::Alpha::Keep);
        textures().clear();
        benchmark::DoNotOptimize(textures().get(writablePath(beach::kFlagFile)));
        finishTheWrites(state);
    }
}

/// Now: both pictures handed to the writer, and read back from their pixels.
void theFlagWrittenOffIt(benchmark::State& state) {
    Node& shown = scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(beach::photographFlag(shown, mask()));
        finishTheWrites(state);
    }
}

BENCHMARK(onTheFrameLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(askedOffTheFrameLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(theNextStepAfterIt)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(offTheFrameLoopUntilItIsOnTheDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(aBackdropWrittenOnTheFrameLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(aBackdropWrittenOffIt)->Unit(benchmark::kMillisecond);
BENCHMARK(theFlagWrittenOnTheFrameLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(theFlagWrittenOffIt)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelmorath
