// What a change to the store costs the frame that makes it, and how long it takes to reach the disk behind it.

#include "engine/files/store.h"
#include "driver/driver.h"

#include <benchmark/benchmark.h>

namespace kelmorath {
namespace {

/// The launched game, with its store as play leaves it.
Driver& game() {
    static Driver driver({});
    return driver;
}

/// On the frame loop: the file is handed to the store's writer, newest first.
void changeOnTheFrameLoop(benchmark::State& state) {
    game();
    int value = 0;
    for (auto _ : state) store().set("bench", ++value);
    store().waitUntilWritten();
}

/// Until the change is on the disk: written, synced, renamed, and its folder synced.
void changeUntilItIsOnTheDisk(benchmark::State& state) {
    game();
    int value = 0;
    for (auto _ : state) {
        store().set("bench", ++value);
        store().waitUntilWritten();
    }
}

BENCHMARK(changeOnTheFrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(changeUntilItIsOnTheDisk)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmorath
