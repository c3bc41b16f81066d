// The game where memory runs short: a file, picture, clip or font that cannot be had is reported as that, not as
// damage, and is had at a later ask once there is memory again.

#include "beach/flag_photo.h"
#include "beach/playthroughs.h"
#include "bridge/demo_class.h"
#include "engine/audio/audio.h"
#include "engine/files/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"
#include "minigames/office/complete_screen.h"
#include "minigames/office/playthroughs.h"
#include "support/scarce_memory.h"
#include "support/stage_test.h"

#include <fmt/core.h>

namespace kelmorath {
namespace {

constexpr std::size_t kKilobyte = 1024;

struct ShortOfMemory : StageTest {
    /// Asks for an asset as the game does, by its kind; whether it was had.
    bool ask(const std::string& name) {
        const std::size_t before = events.size();
        bool had = false;
        if (name.ends_with(".mp3")) {
            audio().playEffect(name);
            had = events.back().seconds.value_or(0) > 0;
        } else if (const bool system = name.find('.') == std::string::npos; system || name.ends_with(".ttf")) {
            had = stage->add<Label>(0, "text", FontName{.name = name, .system = system}, 20)->width() > 0;
        } else {
            stage->add<Sprite>(0, name);
            draw();
            had = textures().get(name)->uploaded().id != 0;
        }
        step();
        stage->removeAllChildren();
        for (std::size_t event = before; event < events.size(); ++event) {
            if (events[event].kind == "missing") had = false;
        }
        return had;
    }
};

TEST_F(ShortOfMemory, AnAssetThatCannotBeHadIsReportedAsThatAndHadAtTheNextAskOnceThereIsMemory) {
    const struct {
        const char* copied; ///< the file of the pack that it copies; none for a font of the system
        const char* name;
        std::size_t refusedFrom; ///< from more than the file's bytes where only what is made of them is refused
    } cases[] = {
        {"Common_gameover.jpg", "its file.jpg", 16 * kKilobyte},
        {"Common_gameover.jpg", "its pixels.jpg", kMegabyte},
        {"LEVEL SCREEN MUSIC.mp3", "its samples.mp3", kMegabyte},
        {"arialbd_0.ttf", "its file.ttf", 64 * kKilobyte},
        {"", "Liberation Sans", 64 * kKilobyte},
    };
    for (const auto& [copied, what, refusedFrom] : cases) {
        const std::string name = *copied ? file(what, assets().read(copied).value()) : what;
        const std::string line = fmt::format("cannot load \"{}\": not enough memory", name);
        mayBeMissing.insert(name);
        {
            const ScarceMemory scarce(refusedFrom);
            EXPECT_FALSE(ask(name)) << what;
        }
        EXPECT_TRUE(ask(name)) << what;
        EXPECT_THAT(namesOf("log"), testing::Contains(line)) << what;
        EXPECT_THAT(namesOf("log"), testing::Not(testing::Contains(testing::HasSubstr(": not a")))) << what;
        forgetEvents();
        mayBeMissing.clear();
    }
}

TEST_F(ShortOfMemory, AWriteThatFindsNoRoomFailsAndLeavesNoFile) {
    const Image image(512, 512);
    const std::string path = writablePath("picture.png");
    const std::string line = fmt::format("cannot write \"{}\": not enough memory", path);
    {
        const ScarceMemory scarce(256 * kKilobyte);
        EXPECT_FALSE(image.savePng(path, Image::Alpha::Keep));
    }
    EXPECT_TRUE(logged(line));
    std::optional<bool> saved;
    {
        Image copy = image;
        const ScarceMemory scarce(256 * kKilobyte);
        std::move(copy).savePngLater(path, Image::Alpha::Keep, [&](bool done) { saved = done; });
        waitForAllPictureWrites();
    }
    step();
    EXPECT_EQ(saved, false);
    EXPECT_THAT(namesOf("log"), testing::Contains(line).Times(2));

    // Nor is any other whole file, which the store's own thread writes too.
    const std::filesystem::path file = path;
    std::error_code error;
    {
        const ScarceMemory none(1);
        error = writeWholeFile(file, "bytes");
    }
    EXPECT_EQ(error, std::errc::not_enough_memory);
    // Neither the picture nor a draft of it.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("picture")) << entry.path();
    }
}

TEST_F(ShortOfMemory, AScreenshotThatFindsNoRoomIsNotThereAndItsWriteFails) {
    addBlock(stage, kRed, {50, 50});
    const std::string path = writablePath("shot.png");
    std::optional<bool> saved;
    SavedPicture picture;
    // The writer is still busy with a large picture when the screenshot's write is asked for, and has memory for it.
    keepThePictureWriterBusy();
    {
        const ScarceMemory scarce(kMegabyte, ScarceMemory::Threads::This);
        picture = saveScreenshotLater(*stage, "shot.png", [&](bool done) { saved = done; });
    }
    EXPECT_EQ(picture.image, nullptr);
    const Texture shown(picture, path);
    EXPECT_EQ(shown.size(), Vec2(0, 0));
    EXPECT_EQ(textures().get(path)->size(), Vec2(0, 0)) << "by name, while its write is under way";
    step();
    EXPECT_EQ(saved, false);
    EXPECT_THAT(namesOf("log"), testing::ElementsAre(fmt::format("cannot write \"{}\": not enough memory", path)));
    EXPECT_FALSE(std::filesystem::exists(path));
}

/// Pauses the frog game that has just been opened, goes back to it and hops until the result is up.
void pauseAndPlayOn(GameTest& game) {
    office::dismissHelp(game);
    game.tapOn("Setting_Pause.png");
    ASSERT_TRUE(game.waitForScene("PauseScreen", 1));
    game.tapOn("pause_PLay.png");
    ASSERT_TRUE(game.waitForScene("FrogFun", 1));
    for (int hops = 0; hops < 200 && !find<office::CompleteScreen>(); ++hops) office::hopOn(game);
    ASSERT_TRUE(find<office::CompleteScreen>());
}

/// Shares the main screen, and plays on to the chapter map.
void shareAndPlayOn(GameTest& game) {
    // Where a tap finds it, as on a device's screen.
    sprite("Setting_Share-Button.png").setY(400);
    game.tapOn("Setting_Share-Button.png");
    game.wait(2);
    game.tapOn("MS_play.png");
    ASSERT_TRUE(game.waitForScene("LevelScreen", 2));
}

using ShortOfMemoryForAScreenshot = GameTest;

TEST_F(ShortOfMemoryForAScreenshot, EachScreenThatTakesOnePlaysOnToItsEndWithoutThePicture) {
    const struct {
        const char* scene;
        void (*play)(GameTest& game);
        std::vector<std::string> files; ///< that its screenshots would be saved in
    } cases[] = {
        {"BoyMake_ph04", beach::playBoyMake_ph04, {kScreenshotFile, beach::kFlagFile}},
        {"phase_7", office::playOfficeChapter, {kScreenshotFile}},
        {"FrogFun", pauseAndPlayOn, {kScreenshotFile}},
        {"MainScreen", shareAndPlayOn, {kScreenshotFile}},
    };
    for (const auto& [scene, play, files] : cases) {
        SCOPED_TRACE(scene);
        open(scene);
        {
            // A window's pixels are megabytes: only the frame loop is refused, so that the workers have every picture.
            const ScarceMemory scarce(kMegabyte, ScarceMemory::Threads::This);
            play(*this);
        }
        step();
        for (const std::string& file : files) {
            const std::string path = writablePath(file);
            const auto aboutIt = testing::HasSubstr(fmt::format("\"{}\"", path));
            EXPECT_THAT(namesOf("log"), testing::Contains(aboutIt).Times(1)) << file;
            EXPECT_THAT(namesOf("log"), testing::Contains(fmt::format("cannot write \"{}\": not enough memory", path)))
                << file;
            EXPECT_FALSE(std::filesystem::exists(path)) << file;
        }
        EXPECT_EQ(timesRequested("SaveImageAndroidJNI"), 0);
        forgetEvents();
    }
}

} // namespace
} // namespace kelmorath
