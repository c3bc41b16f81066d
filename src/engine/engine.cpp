#include "engine/engine.h"

#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/files/plist.h"
#include "engine/files/store.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/workers.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kelmorath {

using namespace std::chrono_literals;

/// Of each kind of parsed file.
constexpr std::uintmax_t kParsedBytesKept = 64 * kMegabyte;

/// In order of dependence: the scenes go first when the engine is taken down.
struct Engine::Services {
    Services(const Settings& settings, const std::filesystem::path& writableFolder)
        : chance(settings.seed ? *settings.seed : std::random_device{}()),
          store(writableFolder.empty() ? writableFolder : writableFolder / "settings.json"), audio(settings.sound),
          director(settings.windowPixels) {}

    std::mt19937 chance;
    Workers workers;
    Assets assets;
    // Of what the parses hold; beyond that, what was used longest ago is parsed again at its next ask.
    ParsedPropertyLists propertyLists{kParsedBytesKept};
    ParsedSkeletons skeletons{kParsedBytesKept};
    Store store;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    Fonts fonts;
    Input input;
    Director director;
};

namespace {

Host* theHost = nullptr;
Engine::Services* theServices = nullptr;
/// Lives as long as the running engine. Never destroyed itself, as a thread may take a poster as the process exits.
std::shared_ptr<const bool>& theEngineLife = *new std::shared_ptr<const bool>;

/// A job that waits for the frame loop. One that sets some state has the name of its kind.
struct PostedJob {
    std::function<void()> run;
    std::string state;
};

/// What waits for the frame loop.
struct PostedJobs {
    std::mutex mutex;
    std::vector<PostedJob> waiting;
    /// Taken by a run of the frame loop and not run yet.
    std::size_t taken = 0;
    /// From the first job dropped until the frame loop has caught up, for one line in the log.
    bool dropping = false;
    bool unreported = false;
};

/// Never destroyed: a thread of the host may still be posting, and the frame loop running jobs, as the process exits.
PostedJobs& postedJobs() {
    static auto* const jobs = new PostedJobs;
    return *jobs;
}

bool post(PostedJob job, bool mayDrop) {
    PostedJobs& posted = postedJobs();
    const std::scoped_lock lock(posted.mutex);
    if (mayDrop && posted.waiting.size() + posted.taken >= kMostPostedJobs) {
        if (!std::exchange(posted.dropping, true)) posted.unreported = true;
        return false;
    }
    if (!job.state.empty()) {
        std::erase_if(posted.waiting, [&](const PostedJob& waits) { return waits.state == job.state; });
    }
    posted.waiting.push_back(std::move(job));
    return true;
}

void printLine(const std::string& line) {
    // A line that the standard error cannot take, as past a limit on file size, is lost: it ends no game.
    const std::string text = fmt::format("kelmorath: {}\n", line);
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stderr));
}

} // namespace

Engine::Engine(Host& host, const Settings& settings) {
    // The services log through the host as they start.
    theHost = &host;
    theEngineLife = std::make_shared<const bool>(true);
    try {
        services_ = std::make_unique<Services>(settings, host.writableFolder());
    } catch (...) {
        // An engine that never was leaves nothing pointing at a host that may be gone by the next line.
        theEngineLife.reset();
        theHost = nullptr;
        throw;
    }
    theServices = services_.get();
}

Engine::~Engine() {
    theEngineLife.reset();
    services_->director.end();
    services_.reset();
    theServices = nullptr;
    theHost = nullptr;
}

void Engine::step() {
    step(std::nullopt);
}

void Engine::step(std::optional<std::chrono::steady_clock::time_point> jobsUntil) {
    // What the last step saved is written by now, but for a slow disk: the step waits for the rest, so that the
    // outcome comes at the same step in game time as in real time.
    waitForAllPictureWrites();
    runPostedJobs(jobsUntil);
    services_->director.step();
    services_->audio.step();
}

void Engine::draw() {
    // A quarter of a frame at 60 Hz. What is not handed over by then goes in the frame that first draws it.
    constexpr Seconds kUploadBudget = 0.004;
    services_->textures.uploadDecoded(kUploadBudget);
    services_->director.draw();
}

void Engine::frame(Seconds elapsed) {
    constexpr int kMostStepsInAFrame = 5;
    constexpr auto kFrameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(kStep * 1s);
    // However much a host has posted while the frame loop was behind, the game goes on meanwhile.
    const auto jobsUntil = std::chrono::steady_clock::now() + kFrameTime;
    // Rounding to the nearest step keeps a 60 Hz display at one step a frame, however its timing jitters.
    for (owed_ = std::min(owed_ + elapsed, kMostStepsInAFrame * kStep); owed_ > kStep / 2; owed_ -= kStep) {
        step(jobsUntil);
    }
    draw();
}

bool postToFrameLoop(std::function<void()> job) {
    return post({std::move(job), {}}, true);
}

void postToFrameLoopAlways(std::function<void()> job) {
    post({std::move(job), {}}, false);
}

void postStateToFrameLoop(std::string kind, std::function<void()> job) {
    post({std::move(job), std::move(kind)}, false);
}

void runPostedJobs(std::optional<std::chrono::steady_clock::time_point> until) {
    PostedJobs& posted = postedJobs();
    std::unique_lock lock(posted.mutex);
    std::vector<PostedJob> jobs = std::exchange(posted.waiting, {});
    posted.taken += jobs.size();
    const bool dropped = std::exchange(posted.unreported, false);
    lock.unlock();
    if (dropped) logLine("the frame loop is behind: what is posted while {} jobs wait is dropped", kMostPostedJobs);

    auto next = jobs.begin();
    for (; next != jobs.end() && (!until || std::chrono::steady_clock::now() < *until); ++next) next->run();

    lock.lock();
    posted.taken -= jobs.size();
    // Ahead of what was posted meanwhile, but for a state that was posted again meanwhile.
    const auto left = std::remove_if(next, jobs.end(), [&](const PostedJob& job) {
        return !job.state.empty() &&
               std::ranges::find(posted.waiting, job.state, &PostedJob::state) != posted.waiting.end();
    });
    jobs.erase(left, jobs.end());
    posted.waiting.insert(posted.waiting.begin(), std::make_move_iterator(next), std::make_move_iterator(jobs.end()));
    if (posted.waiting.empty() && posted.taken == 0) posted.dropping = false;
}

EnginePoster::EnginePoster() : engine_(theEngineLife) {}

void EnginePoster::post(std::function<void()> job) const {
    postToFrameLoopAlways([engine = engine_, job = std::move(job)] {
        if (!engine.expired()) job();
    });
}

void Host::notice(const Notice& notice) {
    if (notice.kind == Notice::Kind::Log) printLine(notice.name);
}

void writeLog(const std::string& line) {
    if (theHost) {
        theHost->notice({.kind = Notice::Kind::Log, .name = line});
    } else {
        printLine(line);
    }
}

// clang-format off
Host& host() { return *theHost; }
Workers& workers() { return theServices->workers; }
Assets& assets() { return theServices->assets; }
ParsedPropertyLists& parsedPropertyLists() { return theServices->propertyLists; }
ParsedSkeletons& parsedSkeletons() { return theServices->skeletons; }
Store& store() { return theServices->store; }
Audio& audio() { return theServices->audio; }
Renderer& renderer() { return theServices->renderer; }
TextureCache& textures() { return theServices->textures; }
Fonts& fonts() { return theServices->fonts; }
Input& input() { return theServices->input; }
Director& director() { return theServices->director; }
std::uint64_t currentStep() { return theServices->director.steps(); }
std::uint32_t random32() { return static_cast<std::uint32_t>(theServices->chance()); }
// clang-format on

} // namespace kelmorath
