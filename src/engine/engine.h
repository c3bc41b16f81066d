#pragma once

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/host.h"

#include <functional>
#include <memory>
#include <optional>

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
    /// One frame of a host that runs in real time: the steps that `elapsed` is worth, a few at most, and a drawing.
    void frame(Seconds elapsed);

    struct Services;

private:
    std::unique_ptr<Services> services_;
    Seconds owed_ = 0;
};

/// Hands a job to the frame loop. May be called from any thread, also before there is an engine.
void postToFrameLoop(std::function<void()> job);

/// Runs the posted jobs, oldest first.
void runPostedJobs();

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
