// The whole game on a device that lets it down.

#include "app/excited_child.h"
#include "app/scenes.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/files/store.h"
#include "engine/render/texture.h"
#include "engine/workers.h"
#include "host/pack.h"
#include "support/game_test.h"

#include <latch>
#include <thread>

namespace kelmorath {
namespace {

namespace fs = std::filesystem;

void playEveryScene(ExcitedChild& child) {
    for (const SceneEntry& entry : allScenes()) child.playIn(std::string(entry.name), 20);
}

struct Damage {
    const char* name;
    /// Of every so many files, one is damaged.
    int oneIn;
    /// The share of it that is left; with none, the file is gone.
    double left;
};

void copyPack(const fs::path& into, const Damage& damage) {
    fs::create_directory(into);
    const std::set<fs::path> files(fs::directory_iterator(builtPack() / "Qev"), fs::directory_iterator());
    for (int number = 0; const fs::path& file : files) {
        if (number++ % damage.oneIn != 0) {
            fs::create_symlink(file, into / file.filename());
        } else if (damage.left > 0) {
            fs::copy_file(file, into / file.filename());
            fs::resize_file(into / file.filename(), static_cast<std::uintmax_t>(fs::file_size(file) * damage.left));
        }
    }
}

using ADamagedPack = testing::TestWithParam<Damage>;

TEST_P(ADamagedPack, IsReportedAndCrashesNoScene) {
    const TemporaryFolder folder;
    copyPack(folder.path() / "Qev", GetParam());
    Driver game({.assets = folder.path()});
    ExcitedChild child(game, 1);
    playEveryScene(child);
    EXPECT_GT(child.missing().size(), 100);
}

INSTANTIATE_TEST_SUITE_P(Hardship, ADamagedPack,
                         testing::Values(Damage{"Empty", 1, 0}, Damage{"AThirdMissing", 3, 0},
                                         Damage{"AllCutShort", 1, 0.5}),
                         [](const auto& test) { return test.param.name; });

/// Each sprite of the running scene by picture, with its size.
std::multimap<std::string, Vec2> pictureSizes() {
    std::multimap<std::string, Vec2> sizes;
    for (Sprite* sprite : findAll<Sprite>()) sizes.emplace(sprite->picture(), sprite->size());
    return sizes;
}

std::multiset<std::string> missingNames(const Driver& game) {
    std::multiset<std::string> names;
    for (const Driver::Event& event : game.events) {
        if (event.kind == "missing") names.insert(event.name);
    }
    return names;
}

// A card or a mount that holds the pack can be gone for a moment.
TEST(Hardship, APackOutOfReachForAMomentIsReportedOnceEachTimeAndComesBackWhole) {
    const TemporaryFolder folder;
    const fs::path pack = folder.path() / "Qev";
    const fs::path away = folder.path() / "away";
    fs::create_directory_symlink(builtPack() / "Qev", pack);
    Driver game({.assets = folder.path()});
    const auto openMap = [&] {
        game.open("LevelScreen");
        game.wait(2.5);
    };
    openMap();
    const auto whole = pictureSizes();
    ASSERT_THAT(missingNames(game), testing::IsEmpty());

    std::multiset<std::string> firstMissing;
    for (int going = 1; going <= 2; ++going) {
        // As each chapter's overlay does, so that the map asks for its pictures afresh.
        textures().clear();
        game.events.clear();
        fs::rename(pack, away);
        openMap();
        openMap();
        const auto missing = missingNames(game);
        EXPECT_GT(missing.size(), 10) << going;
        EXPECT_EQ(std::set(missing.begin(), missing.end()).size(), missing.size()) << "each once, going " << going;
        if (going == 1) firstMissing = missing;
        EXPECT_EQ(missing, firstMissing) << "all again, going " << going;

        game.events.clear();
        fs::rename(away, pack);
        openMap();
        EXPECT_THAT(missingNames(game), testing::IsEmpty()) << going;
        EXPECT_EQ(pictureSizes(), whole) << going;
    }
    game.tap(sprite("MainLevelScreenThumb_2.png").screenBox().center());
    game.wait(3);
    EXPECT_EQ(game.sceneName(), "IntroductionScreen");
}

TEST(Hardship, ADamagedPictureIsReportedThoughNoFrameDrawsIt) {
    const TemporaryFolder folder;
    const fs::path pack = folder.path() / "Qev";
    copyPack(pack, {"Whole", std::numeric_limits<int>::max(), 1});
    const std::string name = "LS_Bg.png";
    std::string bytes = readFile(pack / name).value();
    // Its header still measures the picture.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), '\0');
    fs::remove(pack / name);
    ASSERT_TRUE(replaceFile(pack / name, bytes));

    Driver game({.assets = folder.path()});
    game.open("LevelScreen");
    // The worker reports it to the frame loop when it is done, in time of its own.
    for (int tries = 0; tries < 200 && missingNames(game).empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.step();
    }
    EXPECT_THAT(missingNames(game), testing::ElementsAre(name));
}

/// Returns once the workers have done all that was asked of them: each of their three threads is in a job asked after.
void waitForTheWorkers() {
    constexpr int kThreads = 3;
    std::latch allThere(kThreads);
    std::vector<std::future<void>> done;
    for (int thread = 0; thread < kThreads; ++thread)
        done.push_back(workers().start([&] { allThere.arrive_and_wait(); }));
    for (const auto& job : done) job.wait();
}

TEST(Hardship, WhatAnEnginesThreadsFindIsNotHeardByTheEngineAfterIt) {
    const TemporaryFolder folder;
    const fs::path pack = folder.path() / "Qev";
    copyPack(pack, {"Whole", std::numeric_limits<int>::max(), 1});
    std::string bytes = readFile(pack / "LS_Bg.png").value();
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), '\0');
    fs::remove(pack / "LS_Bg.png");
    ASSERT_TRUE(replaceFile(pack / "LS_Bg.png", bytes));
    fs::create_directory(folder.path() / "blocked.png");

    bool outcomeHeard = false;
    const std::vector<std::pair<const char*, std::function<void(Driver&)>>> asks = {
        {"a damaged picture", [](Driver& game) { game.open("LevelScreen"); }},
        {"a picture that cannot be saved",
         [&](Driver&) {
             Image(4, 4).savePngLater((folder.path() / "blocked.png").string(), Image::Alpha::Keep,
                                      [&](bool) { outcomeHeard = true; });
         }},
    };
    for (const auto& [what, ask] : asks) {
        SCOPED_TRACE(what);
        {
            Driver game({.assets = folder.path()});
            ask(game);
            waitForTheWorkers();
            waitForAllPictureWrites();
        }
        Driver next({});
        next.step();
        EXPECT_THAT(next.events, testing::Not(testing::Contains(
                                     testing::Field(&Driver::Event::kind, testing::AnyOf("log", "missing")))));
        EXPECT_FALSE(outcomeHeard);
    }
}

TEST(Hardship, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    Driver game({.data = "/dev/null/kelmorath"});
    // The store writes on a thread of its own, and reports on the next step.
    store().waitUntilWritten();
    game.step();
    EXPECT_THAT(game.events,
                testing::Contains(testing::Field(&Driver::Event::name, testing::StartsWith("cannot write"))));
    ExcitedChild child(game, 1);
    playEveryScene(child);
    EXPECT_TRUE(child.getOut());
    EXPECT_THAT(child.missing(), testing::IsEmpty());
}

} // namespace
} // namespace kelmorath
