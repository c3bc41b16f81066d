// What files of a pack that are large, yet within their kinds' sizes, cost the frame loop that reads them: the texts
// with 380,000 more keys, the main screen's skeleton with 100,000 more bones, and a particle system with 410,000 more;
// the worst that a property list or a skeleton could cost at the most that its kind may hold; and a damaged skeleton
// asked for again.

#include "driver/driver.h"
#include "driver/temporary_folder.h"
#include "engine/files/assets.h"
#include "engine/files/plist.h"
#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton_data.h"
#include "pack_links.h"
#include "toolkit/texts.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace kelmorath {
namespace {

constexpr int kMoreTexts = 380'000;
constexpr int kMoreBones = 100'000;
/// Keys that a particle system does not know.
constexpr int kMoreKeys = 410'000;

/// The launched game, reading from a folder that holds the pack's files and the large ones in their place.
class LargePack {
public:
    LargePack() {
        const std::filesystem::path pack = assets().searchPath();
        mountLinksToThePack(folder_.path());
        files_["MultiLanguage.plist"] = withMore(pack / "MultiLanguage.plist", "</dict>", [](std::string& more) {
            for (int i = 0; i < kMoreTexts; ++i) more += fmt::format("\t<key>more_{:08}</key>\n\t<array/>\n", i);
        });
        files_["view-11.json"] = withMore(pack / "view-11.json", R"({"name":"root"},)", [](std::string& more) {
            for (int i = 0; i < kMoreBones; ++i) more += fmt::format(R"({{"name":"more_{}","parent":"root"}},)", i);
        });
        files_["GlitterParticle.plist"] = withMore(pack / "GlitterParticle.plist", "</dict>", [](std::string& more) {
            for (int i = 0; i < kMoreKeys; ++i) more += fmt::format("\t<key>more_{:08}</key>\n\t<array/>\n", i);
        });
        files_["ceiling.plist"] = atTheCeiling(kPropertyListFile,
                                               "<plist><dict><key>texture</key><string>particle-sparkle.png</string>"
                                               "<key>duration</key><real>1</real><key>rate</key><integer>10</integer>"
                                               "<key>life</key><real>1</real><key>more</key><array>",
                                               "<true/>", "</array></dict></plist>");
        files_["ceiling.json"] =
            atTheCeiling(kSkeletonFile, R"({"bones":[{"name":"root"})", R"(,{"name":"####"})", "]}");
        // Cut short, as a copy that was broken off.
        files_["damaged.json"] = files_["ceiling.json"].substr(0, files_["ceiling.json"].size() - 2);
    }

    /// Writes the file again, a byte longer or shorter than before, so that any reader takes it for a new one.
    /// Its size, in MB.
    double rewrite(const std::string& name) {
        const std::string& bytes = files_.at(name);
        grown_ = !grown_;
        const auto path = folder_.path() / name;
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << bytes << (grown_ ? "\n" : "");
        return static_cast<double>(bytes.size()) / 1e6;
    }

private:
    /// As many of `each` between the start and the end as a file of its kind may hold, each `#` a digit of its own
    /// count in base 36, so that names differ.
    static std::string atTheCeiling(const FileSize& kind, std::string_view start, std::string_view each,
                                    std::string_view end) {
        constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::string bytes(start);
        for (std::size_t count = 0; bytes.size() + each.size() + end.size() + 1 < kind.most; ++count) {
            std::size_t number = count;
            for (const char part : each) {
                bytes += part != '#' ? part : kDigits[number % kDigits.size()];
                if (part == '#') number /= kDigits.size();
            }
        }
        return bytes.append(end);
    }

    /// The file's bytes with what `fill` makes put in before the first `before`.
    template <class Fill>
    static std::string withMore(const std::filesystem::path& file, std::string_view before, Fill fill) {
        std::string bytes = *readFile(file);
        std::string more;
        fill(more);
        const std::size_t at = bytes.find(before);
        if (at == std::string::npos) throw std::runtime_error(file.string() + " has changed");
        bytes.insert(before.starts_with('<') ? at : at + before.size(), more);
        return bytes;
    }

    Driver driver_{{}};
    TemporaryFolder folder_;
    std::map<std::string, std::string> files_;
    bool grown_ = false;
};

LargePack& pack() {
    static LargePack large;
    return large;
}

/// Times what `reading` does with the file, written afresh before each time.
template <class Read>
void readAfresh(benchmark::State& state, const std::string& name, Read reading) {
    for (auto _ : state) {
        state.PauseTiming();
        state.counters["MB"] = pack().rewrite(name);
        state.ResumeTiming();
        reading();
    }
}

void loadSkeleton(const std::string& file) {
    benchmark::DoNotOptimize(SkeletonData::load(file, "view-11.atlas"));
}

void startParticles(const std::string& file) {
    const ParticleSystem particles(file);
    benchmark::DoNotOptimize(particles.particleCount());
}

/// Every property list and skeleton of the pack, parsed once: what they hold together, and the most that one holds, as
/// the engine counts it to bound what it keeps of them.
void thePacksParsedFiles(benchmark::State& state) {
    pack();
    std::set<std::string> lists;
    std::set<std::string> skeletons;
    for (const auto& entry : std::filesystem::directory_iterator(assets().searchPath())) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".plist")) lists.insert(name);
        if (name.ends_with(".json") && assets().exists(entry.path().stem().string() + ".atlas")) skeletons.insert(name);
    }
    for (auto _ : state) {
        std::uintmax_t bytes = 0;
        std::uintmax_t held = 0;
        std::uintmax_t most = 0;
        const auto count = [&](const std::string& name, std::uintmax_t holds) {
            bytes += std::filesystem::file_size(assets().searchPath() / name);
            held += holds;
            most = std::max(most, holds);
        };
        for (const std::string& name : lists) count(name, sizeof(Plist) + Plist::load(name)->heldBytes());
        for (const std::string& json : skeletons) {
            const std::string atlas = std::filesystem::path(json).stem().string() + ".atlas";
            count(json, sizeof(SkeletonData) + SkeletonData::load(json, atlas)->heldBytes());
        }
        state.counters["files"] = static_cast<double>(lists.size() + skeletons.size());
        state.counters["files MB"] = static_cast<double>(bytes) / 1e6;
        state.counters["held MB"] = static_cast<double>(held) / 1e6;
        state.counters["most held MB"] = static_cast<double>(most) / 1e6;
    }
}

/// What counting the bytes that a parse holds adds to it, for the largest count that a file can ask for: the property
/// list at the most that its kind may hold.
void countingWhatAParseHolds(benchmark::State& state) {
    pack().rewrite("ceiling.plist");
    const auto parsed = Plist::load("ceiling.plist");
    for (auto _ : state) {
        state.counters["held MB"] = static_cast<double>(parsed->heldBytes()) / 1e6;
    }
}

/// Three property lists at the most that their kind may hold, each asked for by a particle system that is then let go:
/// the memory that the process holds before and after, when no scene needs them, and after the allocator has given back
/// what it keeps of the memory that was freed.
void threeParticleSystemsAtTheCeilingLetGo(benchmark::State& state) {
    pack().rewrite("ceiling.plist");
    const std::filesystem::path folder = assets().searchPath();
    for (const char* copy : {"ceiling-2.plist", "ceiling-3.plist"}) {
        std::filesystem::copy_file(folder / "ceiling.plist", folder / copy,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    for (auto _ : state) {
        const double before = residentMegabytes();
        for (const char* name : {"ceiling.plist", "ceiling-2.plist", "ceiling-3.plist"}) startParticles(name);
        state.counters["resident MB before"] = before;
        state.counters["after"] = residentMegabytes();
        // What is left once the allocator gives back the memory that the parses freed.
        malloc_trim(0);
        state.counters["trimmed"] = residentMegabytes();
    }
}

/// The first text of a story, from a file that has not been read before.
void aFirstText(benchmark::State& state) {
    readAfresh(state, "MultiLanguage.plist", [] { benchmark::DoNotOptimize(QevMultiLanguageString("P1_PT1")); });
}

/// Each line after it.
void aNextText(benchmark::State& state) {
    pack().rewrite("MultiLanguage.plist");
    QevMultiLanguageString("P1_PT1");
    for (auto _ : state) benchmark::DoNotOptimize(QevMultiLanguageString("P1_PT2"));
}

void theSkeleton(benchmark::State& state) {
    readAfresh(state, "view-11.json", [] { loadSkeleton("view-11.json"); });
}

void theParticleSystem(benchmark::State& state) {
    readAfresh(state, "GlitterParticle.plist", [] { startParticles("GlitterParticle.plist"); });
}

/// The worst that a file of each kind could cost: as many values as it may hold, each as short as can be.
void aParticleSystemAtItsCeiling(benchmark::State& state) {
    readAfresh(state, "ceiling.plist", [] { startParticles("ceiling.plist"); });
}

void aSkeletonAtItsCeiling(benchmark::State& state) {
    readAfresh(state, "ceiling.json", [] { loadSkeleton("ceiling.json"); });
}

/// A damaged skeleton at the most that its kind may hold, asked for again as each scene that shows it asks.
void aDamagedSkeletonAskedForAgain(benchmark::State& state) {
    state.counters["MB"] = pack().rewrite("damaged.json");
    loadSkeleton("damaged.json");
    for (auto _ : state) loadSkeleton("damaged.json");
}

BENCHMARK(thePacksParsedFiles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(countingWhatAParseHolds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(threeParticleSystemsAtTheCeilingLetGo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(aFirstText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(aNextText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(theSkeleton)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(theParticleSystem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(aParticleSystemAtItsCeiling)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(aSkeletonAtItsCeiling)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(aDamagedSkeletonAskedForAgain)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kelmorath
