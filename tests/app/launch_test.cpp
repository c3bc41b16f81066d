/*
 * Starts engines through `Driver` and checks what a new one takes over from the last and what it
 * begins afresh. Globals such as `TagVocal` and the sound switches outlive a `Driver`, so a test
 * that needs two surfaces closes the first in a scope of its own before it starts the second. The
 * last test stays with one engine and follows a stored value to the disk.
 */
#include "engine/files/assets.h"
#include "engine/files/plist.h"
#include "engine/files/store.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/game_test.h"
#include "toolkit/layout.h"
#include "toolkit/sounds.h"
#include "toolkit/vocal_player.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace kelmorath {
namespace {

TEST(Launch, ClassifiesTheWindowButAlwaysTakesTheWideLayout) {
    const struct {
        glm::ivec2 window;
        Vec2 screenSize, design;
        bool large;
    } cases[] = {
        {{1280, 720}, {1024, 768}, {1024, 768}, false},
        {{500, 500}, {1024, 768}, {768, 1024}, false},
        {{320, 568}, {320, 480}, {768, 1024}, false},
        {{1334, 750}, {480, 320}, {1024, 768}, true},
        // Launched again after a large phone, as on a new surface.
        {{1024, 600}, {1024, 768}, {1024, 768}, false},
    };
    // The order matters: the last window follows the large phone, so an `isIphone6` left at true
    // would show. A square window counts as upright: 500 by 500 gets the 768 by 1024 design.
    for (const auto& each : cases) {
        const Driver game({.window = each.window});
        EXPECT_EQ(My_ScreenSize, each.screenSize);
        EXPECT_EQ(windowSize(), each.design);
        EXPECT_EQ(isIphone6, each.large);
        EXPECT_EQ(GlobalSizeX, each.window.x);
        EXPECT_EQ(std::tuple(isIphone5, I5_Width, designFactors()), std::tuple(true, 120, Vec2(1, 1)));
        EXPECT_EQ(game.sceneName(), "SplashScreen");
    }
}

TEST(Launch, ALineOfTheLastSurfaceStopsNothingOnTheNext) {
    EffectId lastLine = 0;
    {
        const Driver first({});
        speak("Hey come back.mp3");
        lastLine = TagVocal;
    }
    // A new surface starts a new engine, while the id of the last line lives on.
    const Driver second({});
    EffectId crying = 0;
    // Brings the new engine's ids up to that of the old line, so that the crying could be mistaken
    // for it. If the old id were 3 and the new ones ran 1, 2, 3, the third crying would be left
    // playing, as each pass stops the one before.
    while (crying < lastLine) {
        audio().stopEffect(crying);
        crying = audio().playEffect("ph11_kid bawling.mp3", Loop::Yes);
    }
    speak("Hey where are you.mp3");
    // Had `speak` stopped the old id, the looping crying would be gone from the list.
    EXPECT_THAT(audio().activeEffects(), testing::Contains("ph11_kid bawling.mp3"));
}

TEST(Launch, ANewSurfaceKeepsTheSoundSwitchesAsTheyStand) {
    {
        const Driver first({});
        isPlayBackground = false;
        isPlayVocal = false;
        applySoundSwitches();
    }
    const Driver second({.sameProcess = true});
    EXPECT_EQ(std::pair(audio().musicVolume(), audio().effectsVolume()), std::pair(0.F, 0.F));
    // The switches are globals, so they are turned on again for whatever runs next in this
    // process.
    isPlayBackground = isPlayVocal = true;
}

TEST(Launch, ANewSurfaceHearsOfTheDamagedFilesOfThePackAgain) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kelmorath-damaged-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto damaged = [&](const std::string& name) {
        const auto path = (folder / name).string();
        EXPECT_TRUE(replaceFile(path, "{ <plist>"));
        return path;
    };
    const std::string list = damaged("damaged.plist");
    const std::string json = damaged("damaged.json");
    const std::string atlas = damaged("damaged.atlas");
    // Both rounds load the same files, so a report given just once per process would fail the
    // second.
    for (const bool again : {false, true}) {
        const Driver game({.sameProcess = again});
        Plist::load(list);
        SkeletonData::load(json, atlas);
        std::vector<std::string> missing;
        for (const auto& event : game.events) {
            if (event.kind == "missing") missing.push_back(event.name);
        }
        EXPECT_THAT(missing, testing::IsSupersetOf({list, atlas})) << again;
    }
    std::filesystem::remove_all(folder);
}

TEST(Launch, GoingToTheBackgroundPutsWhatWasStoredOnTheDisk) {
    Driver game({});
    // Big enough that its write is still under way when the game is in the background, unless the game waits for it.
    const std::string text(1 << 24, 'x');
    store().set("text", text);
    game.background();
    // Read with no step or wait in between, so the write has to be complete when `background`
    // returns.
    const auto saved = readFile(game.writableFolder() / "settings.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(nlohmann::json::parse(*saved).value("text", ""), text);
}

} // namespace
} // namespace kelmorath
