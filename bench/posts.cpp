// What the frame loop's queue costs: a host's thread that posts a job, against a queue without a ceiling, as it was;
// a tilt and a finger's move as the Java side posts them while the frame loop is behind; the memory that a full queue
// of touches holds, and the time that the frame loop takes to run it; a million posts while none runs; and a call that
// sets state, which replaces the one of its kind that waits, behind a queue that is empty and one that is full.

#include "driver/driver.h"
#include "engine/engine.h"
#include "host/jni/posted_input.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kelmorath {
namespace {

/// Each thread runs what waits after so many of its posts, as a frame loop that keeps up.
constexpr int kPostsBetweenRuns = 200;

/// A queue without a ceiling, as the frame loop's was.
struct Unbounded {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;

    void post(std::function<void()> job) {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    void run() {
        std::unique_lock lock(mutex);
        const auto taken = std::exchange(jobs, {});
        lock.unlock();
        for (const auto& job : taken) job();
    }
};

Unbounded unbounded;

void postedWithACeiling(benchmark::State& state) {
    std::int64_t dropped = 0;
    for (int posts = 1; auto _ : state) {
        dropped += postToFrameLoop([] { benchmark::ClobberMemory(); }) ? 0 : 1;
        if (posts++ % kPostsBetweenRuns == 0) runPostedJobs();
    }
    state.counters["dropped"] = static_cast<double>(dropped);
}

void postedWithoutACeiling(benchmark::State& state) {
    for (int posts = 1; auto _ : state) {
        unbounded.post([] { benchmark::ClobberMemory(); });
        if (posts++ % kPostsBetweenRuns == 0) unbounded.run();
    }
}

/// While no job runs: each call replaces the tilt that waits.
void aTiltWhileTheFrameLoopIsBehind(benchmark::State& state) {
    for (float x = 0; auto _ : state) postTilt({x += 0.001F, 0});
}

/// The same for a move of a finger of the thread's own.
void aMoveWhileTheFrameLoopIsBehind(benchmark::State& state) {
    const std::vector<int> id{state.thread_index()};
    for (float x = 0; auto _ : state) postTouch(TouchPhase::Moved, id, {x += 0.001F, 1});
}

/// A call that sets state, as the pack's folder, while the frame loop is behind: it replaces the one that waits, after
/// `state.range(0)` jobs of other kinds.
void aStateWhileTheFrameLoopIsBehind(benchmark::State& state) {
    if (state.thread_index() == 0) {
        runPostedJobs();
        for (int job = 0; job < state.range(0); ++job) postToFrameLoop([] {});
    }
    for (auto _ : state) postStateToFrameLoop("getMountFilePath", [] { benchmark::ClobberMemory(); });
    if (state.thread_index() == 0) runPostedJobs();
}

/// The most that waits: touches that begin, as many as the ceiling lets wait, with the game on its main screen.
void aFullQueueOfTouches(benchmark::State& state) {
    static Driver driver({});
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = mallinfo2().uordblks;
        for (int finger = 0; std::cmp_less(finger, kMostPostedJobs); ++finger) {
            postTouch(TouchPhase::Began, {finger}, {1, 1});
        }
        bytes = mallinfo2().uordblks - before;
        state.ResumeTiming();
        runPostedJobs();
        state.PauseTiming();
        input().releaseAll();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

/// Four threads that post a million jobs between them while the frame loop runs none, each with the arrays of a touch
/// as the Java side's used to be posted: the memory that then waits, and what running it costs the frame loop.
template <class Post, class Run>
void aMillionPostsWhileNoneRuns(benchmark::State& state, Post post, Run run) {
    constexpr int kThreads = 4;
    constexpr int kPostsOfEach = 250'000;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        {
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < kThreads; ++thread) {
                threads.emplace_back([&] {
                    for (int i = 0; i < kPostsOfEach; ++i) {
                        post([ids = std::vector<int>{1}, pixels = std::vector<float>{1, 1}] {
                            benchmark::DoNotOptimize(ids.size() + pixels.size());
                        });
                    }
                });
            }
        }
        state.counters["MB"] = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
        const auto start = std::chrono::steady_clock::now();
        run();
        state.counters["run ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
}

void aMillionPostsWithACeiling(benchmark::State& state) {
    aMillionPostsWhileNoneRuns(
        state, [](std::function<void()> job) { postToFrameLoop(std::move(job)); }, [] { runPostedJobs(); });
}

void aMillionPostsWithoutACeiling(benchmark::State& state) {
    aMillionPostsWhileNoneRuns(
        state, [](std::function<void()> job) { unbounded.post(std::move(job)); }, [] { unbounded.run(); });
}

BENCHMARK(postedWithACeiling)->Threads(1)->Threads(4);
BENCHMARK(postedWithoutACeiling)->Threads(1)->Threads(4);
BENCHMARK(aTiltWhileTheFrameLoopIsBehind)->Threads(1)->Threads(4);
BENCHMARK(aMoveWhileTheFrameLoopIsBehind)->Threads(1)->Threads(4);
BENCHMARK(aStateWhileTheFrameLoopIsBehind)->Arg(0)->Arg(kMostPostedJobs)->Threads(1)->Threads(4);
BENCHMARK(aFullQueueOfTouches)->Unit(benchmark::kMillisecond);
BENCHMARK(aMillionPostsWithACeiling)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(aMillionPostsWithoutACeiling)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelmorath
