// Plays the whole game with every frame drawn at 1280 x 768, and prints a row of timings for each scene.
// With SHOTS=FOLDER it also saves a picture of each visit to a scene there: in mid-play, or as it first shows whole.

#include "app/tour.h"
#include "engine/render/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace kelmorath {
namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point kProcessStart = Clock::now();

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The frame that took longest, and what the scene was doing then.
struct Moment {
    double milliseconds = 0;
    /// Since the scene opened.
    Seconds time = 0;
    /// The pictures that it had to wait for.
    int waits = 0;
    /// The latest clip that the game started before it.
    std::string sound;
};

/// In milliseconds.
struct Timings {
    std::vector<double> frames;
    Moment worst;
    double steps = 0;
    /// The frame that builds the scene and first draws it; the worst of all visits.
    double opening = 0;
    int drawCalls = 0;

    double percentile(std::size_t p) const { return frames[(frames.size() - 1) * p / 100]; }
};

class Scenes : public GameTest {
protected:
    void measureFrame() {
        const double step = takeStats().frames.last();
        const auto start = Clock::now();
        draw();
        const double frame = step + millisecondsSince(start);

        const int waits = Texture::waits() - std::exchange(waitsSoFar, Texture::waits());
        Timings& row = rows[sceneName()];
        row.drawCalls = std::max(row.drawCalls, takeStats().mostDrawCalls);
        if (std::exchange(scene, director().runningScene()) != scene) {
            row.opening = std::max(row.opening, frame);
            arrived = time();
            ++visits;
            pictured = false;
        } else {
            row.frames.push_back(frame);
            row.steps += step;
            if (frame > row.worst.milliseconds) row.worst = {frame, time() - arrived, waits, latestSound()};
        }
        if (currentStep() % 60 == 0) mostMegabytes = std::max(mostMegabytes, residentMegabytes());
        photograph();
    }

    std::string latestSound() const {
        const auto sound = std::ranges::find_if(events.rbegin(), events.rend(), [](const Event& event) {
            return event.kind == "effect" || event.kind == "music";
        });
        return sound == events.rend() ? "" : sound->name;
    }

    /// A menu is left as soon as its fade is over, so each visit is taken then, and again in mid-play if it lasts.
    void photograph() {
        constexpr Seconds kMidPlay = 7;
        static const char* const folder = std::getenv("SHOTS");
        if (!folder) return;
        const bool shownWhole = !pictured && !director().isFading();
        if (!shownWhole && std::abs(time() - arrived - kMidPlay) > kStep / 2) return;
        shot(fmt::format("{}/{:03}-{}.png", folder, visits, sceneName()));
        pictured = true;
    }

    void print() {
        fmt::print("{:24}{:>8}{:>9}{:>9}{:>9}{:>9}{:>9}{:>7}{:>9}{:>7}  {}\n", "scene, in ms", "frames", "median",
                   "p99", "worst", "step", "opening", "calls", "worst at", "waits", "after");
        for (auto& [name, row] : rows) {
            if (row.frames.empty()) continue;
            std::ranges::sort(row.frames);
            fmt::print("{:24}{:8}{:9.2f}{:9.2f}{:9.2f}{:9.3f}{:9.1f}{:7}{:8.2f}s{:7}  {}\n", name, row.frames.size(),
                       row.percentile(50), row.percentile(99), row.frames.back(),
                       row.steps / static_cast<double>(row.frames.size()), row.opening, row.drawCalls, row.worst.time,
                       row.worst.waits, row.worst.sound);
        }
    }

    std::map<std::string, Timings> rows;
    const Scene* scene = nullptr;
    Seconds arrived = 0;
    int visits = 0;
    /// Whether this visit has its picture yet.
    bool pictured = false;
    int waitsSoFar = 0;
    double mostMegabytes = 0;
};

TEST_F(Scenes, OverOneTour) {
    draw();
    const double launch = millisecondsSince(kProcessStart);
    afterStep = [this] { measureFrame(); };

    Tour tour(*this);
    tour.goToMap();
    for (int chapter = 1; chapter <= Tour::kChapters; ++chapter) {
        tour.playChapter(chapter, Tour::Introductions::Skip);
        forgetEvents();
    }
    // No menu leads to these.
    for (const char* spare : {"CoffeMakingView1", "SpinWinning", "LanguageSelection", "LoadingScene", "PauseScreen"}) {
        open(spare);
        wait(8);
    }
    print();
    fmt::print("launch to the first frame: {:.0f} ms after the libraries were loaded\n", launch);
    fmt::print("most resident memory: {:.0f} MB\n", mostMegabytes);
}

} // namespace
} // namespace kelmorath
