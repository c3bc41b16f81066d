// What saving a screenshot costs the frame that asks for it, written on the frame loop and off it.

#include "driver/driver.h"
#include "engine/engine.h"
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

BENCHMARK(onTheFrameLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(askedOffTheFrameLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(theNextStepAfterIt)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(offTheFrameLoopUntilItIsOnTheDisk)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelmorath
