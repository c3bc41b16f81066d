#pragma once

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/host.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelmorath {

/// Owns the engine's services, which the rest of the code reaches through `director()`, `audio()`, `store()` and their
/// like. A host makes one at a time, on the thread whose GL context is current: that thread is the frame loop.
class Engine {
public:
    struct Settings {
        Vec2 windowPixels;
        Audio::Output sound = Audio::Output::Speakers;
        std::optional<std::uint32_t> seed; ///< none: a different game each time
    };

    Engine(Host& host, const Settings& settings);
    ~Engine();

    /// Runs the jobs posted to the frame loop, then one step of the game unless the director is paused.
    void step();
    void draw();
    /// One frame of a host that runs in real time: the steps that `elapsed` is worth, a few at most, and a drawing. Of
    /// the posted jobs, it runs those that start within a frame's time.
    void frame(Seconds elapsed);

    struct Services;

private:
    void step(std::optional<std::chrono::steady_clock::time_point> jobsUntil);

    std::unique_ptr<Services> services_;
    Seconds owed_ = 0;
};

/// The most jobs that may wait for the frame loop. Beyond them, what a host posts is dropped, and the frame loop logs
/// that once until it has caught up.
inline constexpr std::size_t kMostPostedJobs = 1000;

/// Hands a job to the frame loop. May be called from any thread, also before there is an engine. False if the job was
/// dropped, since as many are waiting as may.
bool postToFrameLoop(std::function<void()> job);

/// The same for a job that is never dropped: of the engine's own threads, which post only as much as the work asked of
/// them, or of the frame loop itself when it runs the job at once.
void postToFrameLoopAlways(std::function<void()> job);

/// The same for a job that sets some state of the game, as a host's call does that names a folder or a size. It is
/// never dropped: it takes the place of the job of the same `kind` that waits, if one does, so that at most one of each
/// kind waits, and runs after what was posted before it.
void postStateToFrameLoop(std::string kind, std::function<void()> job);

/// Runs the posted jobs, oldest first: all of them, or as many as start before `until`, the rest waiting for the next
/// call.
void runPostedJobs(std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);

/// Posts to the frame loop for the engine that runs where it is made, on the frame loop, as work is asked for. What
/// it posts does nothing once that engine is gone, so an engine hears nothing of an earlier one's threads.
class EnginePoster {
public:
    EnginePoster();
    /// From any thread.
    void post(std::function<void()> job) const;

private:
    std::weak_ptr<const bool> engine_;
};

} // namespace kelmorath
