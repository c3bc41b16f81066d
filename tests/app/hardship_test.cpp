// The whole game on a device that lets it down.

#include "app/excited_child.h"
#include "app/scenes.h"
#include "engine/files/store.h"
#include "host/pack.h"
#include "support/game_test.h"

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
