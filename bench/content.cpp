// What content at the ceilings of its kinds costs the frames that show it: a subtitle laid out in its box and shown,
// at the longest that a text may be and at 10 MB; the particles of a system that covers as much as one may, and of
// one that covers the window 2,000 times over; and the football's crossbar as the pack has it, of as many overlapping
// shapes as a body may have, and of 10,000.

#include "driver/driver.h"
#include "driver/temporary_folder.h"
#include "engine/files/assets.h"
#include "engine/files/ranges.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "pack_links.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace kelmorath {
namespace {

constexpr Vec2 kWindow{1024, 768};

/// The launched game, reading from a folder that holds the pack's files, where a file may be put in the place of one.
class Game {
public:
    Game() { mountLinksToThePack(folder_.path()); }

    Driver& driver() { return driver_; }

    /// Writes the file in the place of the pack's, a byte longer or shorter than before, so that it is read afresh.
    void replace(const std::string& name, const std::string& bytes) {
        grown_ = !grown_;
        const auto path = folder_.path() / name;
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << bytes << (grown_ ? "\n" : "");
    }

private:
    Driver driver_{{.draw = true, .window = kWindow}};
    TemporaryFolder folder_;
    bool grown_ = false;
};

Game& theGame() {
    static Game game;
    return game;
}

Driver& game() {
    return theGame().driver();
}

Node* freshLayer() {
    game();
    director().runScene(Scene::showing<Layer>());
    game().step();
    return director().runningScene()->layer();
}

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Words of the story's length, with as many different characters as the bytes allow: every tenth a letter of
/// its own from the CJK block, as a text of another language has.
std::string words(std::size_t bytes) {
    std::string text;
    for (char32_t own = 0x4E00; text.size() + 12 < bytes; ++own) {
        text += "Dad says ";
        text += static_cast<char>(0xE0 | (own >> 12));
        text += static_cast<char>(0x80 | ((own >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (own & 0x3F));
    }
    return text;
}

/// A subtitle of the story panel: shrunk into its box, and shown. The text is new at each round, as each line is.
void aSubtitle(benchmark::State& state, std::size_t bytes) {
    Node* layer = freshLayer();
    auto* label = layer->add<Label>(0, "", FontName{"CooperBlackStd.ttf"}, 20);
    label->setShrinkToFit(true);
    label->setBox({640, 90});
    label->setPosition(kWindow / 2.F);
    const std::string text = words(bytes);
    double layOutMs = 0;
    double firstFrameMs = 0;
    double laterFrameMs = 0;
    bool odd = false;
    for ([[maybe_unused]] auto round : state) {
        odd = !odd;
        layOutMs += millisecondsOf([&] { label->setText(odd ? text : text + "."); });
        firstFrameMs += millisecondsOf([&] { game().step(); });
        laterFrameMs += millisecondsOf([&] { game().step(); });
    }
    state.counters["size"] = label->fittedFontSize();
    state.counters["lay_out_ms"] = {layOutMs, benchmark::Counter::kAvgIterations};
    state.counters["first_frame_ms"] = {firstFrameMs, benchmark::Counter::kAvgIterations};
    state.counters["later_frame_ms"] = {laterFrameMs, benchmark::Counter::kAvgIterations};
}

void theLongestText(benchmark::State& state) {
    aSubtitle(state, kLongestText);
}

void aTextOf10Mb(benchmark::State& state) {
    aSubtitle(state, 10'000'000);
}

/// A drawn frame once the system is full. Where the file is damaged it draws none.
void particles(benchmark::State& state, float size, float endScale) {
    Node* layer = freshLayer();
    // Beside its picture, which it names in its own folder.
    const std::string star = writablePath("particle-star.png");
    std::filesystem::copy_file(assets().searchPath() / "particle-star.png", star,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string name = writablePath(fmt::format("particles {} {}.plist", size, endScale));
    std::ofstream(name) << fmt::format(
        "<plist><dict><key>texture</key><string>particle-star.png</string><key>duration</key><real>-1</real>"
        "<key>rate</key><real>100000</real><key>life</key><real>3600</real><key>size</key><real>{}</real>"
        "<key>endScale</key><real>{}</real><key>endAlpha</key><real>1</real></dict></plist>",
        size, endScale);
    auto* system = layer->add<ParticleSystem>(0, name);
    system->setPosition(kWindow / 2.F);
    while (system->particleCount() < 2000 && game().time() < 60) game().step();
    double frameMs = 0;
    for ([[maybe_unused]] auto frame : state) frameMs += millisecondsOf([&] { game().step(); });
    state.counters["particles"] = static_cast<double>(system->particleCount());
    state.counters["frame_ms"] = {frameMs, benchmark::Counter::kAvgIterations};
}

/// 2,000 squares of 39 points: as much as a system may cover.
void particlesAtTheCeiling(benchmark::State& state) {
    particles(state, 39, 1);
}

/// 2,000 that grow to cover the window, as each number within its own range allows.
void particlesAtEachLargestNumber(benchmark::State& state) {
    particles(state, 100'000, 1'000);
}

/// The football, whose ball lies within every triangle of the crossbar: its opening, its first step and each after.
void aCrossbarOf(benchmark::State& state) {
    game();
    std::string shapes = *readFile(assets().searchPath() / "Football.plist");
    const std::string crossbar = "<key>basket (13)</key>";
    const std::string polygons = "<key>polygons</key>";
    const std::size_t at = shapes.find("<array>", shapes.find(polygons, shapes.find(crossbar)));
    if (at == std::string::npos) throw std::runtime_error("Football.plist has changed");
    std::string more;
    for (std::int64_t i = 1; i < state.range(0); ++i) {
        more += "<array><string>{ -3000,-3000 }</string><string>{ 3000,-3000 }</string><string>{ 0,3000 }</string>"
                "</array>";
    }
    theGame().replace("Football.plist", shapes.insert(at + std::string_view("<array>").size(), more));
    double openMs = 0;
    double firstMs = 0;
    double laterMs = 0;
    constexpr int kLaterSteps = 10;
    for ([[maybe_unused]] auto round : state) {
        openMs += millisecondsOf([] { game().open("Football"); });
        firstMs += millisecondsOf([] { game().step(); });
        laterMs += millisecondsOf([] {
                       for (int i = 0; i < kLaterSteps; ++i) game().step();
                   }) /
                   kLaterSteps;
    }
    state.counters["open_ms"] = {openMs, benchmark::Counter::kAvgIterations};
    state.counters["first_step_ms"] = {firstMs, benchmark::Counter::kAvgIterations};
    state.counters["later_step_ms"] = {laterMs, benchmark::Counter::kAvgIterations};
}

BENCHMARK(aCrossbarOf)
    ->Arg(1)
    ->Arg(kMostShapesOfABody)
    ->Arg(10'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(theLongestText)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(aTextOf10Mb)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(particlesAtTheCeiling)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(particlesAtEachLargestNumber)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace kelmorath
