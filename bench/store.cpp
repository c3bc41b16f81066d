// What a change to the store costs the frame that makes it, how long it takes to reach the disk behind it, and what a
// store's start costs.

#include "engine/files/store.h"
#include "driver/driver.h"
#include "engine/files/assets.h"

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

/// A copy of the file as play leaves it, in a folder of its own, since the game's store owns the game's.
std::filesystem::path startingFile() {
    game();
    store().waitUntilWritten();
    std::filesystem::path file = writablePath("starting/settings.json");
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(writablePath("settings.json"), file, std::filesystem::copy_options::overwrite_existing);
    return file;
}

/// A store's start, and its end: the folder's lock taken, drafts looked for, the file read, the writer started and
/// joined.
void aStoreStarting(benchmark::State& state) {
    const auto file = startingFile();
    for (auto _ : state) const Store started(file);
}

/// What the lock adds to that.
void theLockOfAStore(benchmark::State& state) {
    const auto file = startingFile();
    for (auto _ : state) const FileLock lock(file.string() + ".lock");
}

BENCHMARK(changeOnTheFrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(changeUntilItIsOnTheDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(aStoreStarting)->Unit(benchmark::kMicrosecond);
BENCHMARK(theLockOfAStore)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmorath
