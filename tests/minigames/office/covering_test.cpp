/*
 * Opens the screens that lie over a game and show a screenshot of it, and checks both the picture
 * and what remains of the game beneath. The picture is judged by single pixels of a rendered
 * frame, comparing the place of a button with bare background beside it. The later tests watch the
 * director's stack, the number of living nodes and the textures, to see that leaving such a screen
 * frees the buried scene.
 */
#include "bridge/demo_class.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/render/texture.h"
#include "minigames/office/playthroughs.h"

namespace kelmorath::office {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct CoveringScreens : GameTest {
    // The backdrop is a sprite whose picture is the path of the screenshot file, so this tells
    // that one is shown, not what is on it.
    static bool hasBackdrop() { return isOnShow(writablePath(kScreenshotFile)); }

    static Color pixelAt(Vec2 screenPoint) {
        const Image frame = director().snapshot();
        const glm::ivec2 pixel = screenPoint * Vec2(frame.width, frame.height) / windowSize();
        // Screen points count from the bottom and the rows of the image from the top, hence the
        // flip. With window and frame both 1024 by 768, the point (54, 740) is in row 27, at index
        // 27 * 1024 + 54 = 27702.
        return frame.pixels.at((frame.height - 1 - pixel.y) * frame.width + pixel.x);
    }

    void pauseNewGame() {
        open("FrogFun");
        dismissHelp(*this);
        tapOn("Setting_Pause.png");
        ASSERT_EQ(sceneName(), "PauseScreen");
    }
};

TEST_F(CoveringScreens, EachShowsANewScreenshotWithoutTheButtonsThatAreLeftOut) {
    constexpr Vec2 kHome{54, 740};
    open("phase_7");
    playphase_7(*this);
    EXPECT_TRUE(hasBackdrop());
    EXPECT_EQ(pixelAt(kHome), pixelAt({130, 740})) << "bare wall";

    pauseNewGame();
    EXPECT_TRUE(hasBackdrop());
    // Unlike the office's, this button belongs in the picture. Orange has more red than blue,
    // which the sky behind it would not show.
    EXPECT_GT(pixelAt(kHome).r, pixelAt(kHome).b) << "the frog game's orange home button";
    EXPECT_EQ(pixelAt(squeezed({943, 735})), pixelAt({1000, 735})) << "bare sky";
}

TEST_F(CoveringScreens, ShowTheNewScreenshotFromMemoryIfItCannotBeWritten) {
    constexpr rlim_t kRoomLeft = 16384;
    pauseNewGame();
    // An older picture is there, and the disk is too full for the new one, whose write fails before the screen looks
    // for it.
    ASSERT_GT(std::filesystem::file_size(writablePath(kScreenshotFile)), kRoomLeft);
    const FullDisk full(kRoomLeft);
    holdsForPictureWrites = true;

    constexpr Vec2 kHome{54, 740};
    open("phase_7");
    playphase_7(*this);
    EXPECT_TRUE(hasBackdrop());
    EXPECT_EQ(pixelAt(kHome), pixelAt({130, 740})) << "the office's bare wall, not the older picture";
    // The message about the failed write is looked for only after one more step.
    step();
    EXPECT_THAT(namesOf("log"), Contains(HasSubstr("cannot write")));

    pauseNewGame();
    EXPECT_TRUE(hasBackdrop());
    EXPECT_GT(pixelAt(kHome).r, pixelAt(kHome).b) << "the frog game's orange home button";
    tapOn("pause_PLay.png");
    EXPECT_TRUE(waitForScene("FrogFun", 1));
}

TEST_F(CoveringScreens, OpenedByThemselvesShowNoOldScreenshotAndStillLeadBack) {
    // Only the first row names std::tuple; the loop takes the type of its elements from there.
    for (const auto& [screen, button, opener] :
         {std::tuple{"mini_game", "Back.png", "phase_7"}, {"PauseScreen", "pause_PLay.png", "FrogFun"}}) {
        for (const bool overBuriedScene : {false, true}) {
            if (overBuriedScene) pauseNewGame();
            open(screen);
            // The depth must be the same after the button, so the screen gives its place to the
            // opener. Merely closing it would leave one scene fewer.
            const std::size_t depth = director().stackDepth();
            EXPECT_FALSE(hasBackdrop());
            tapOn(button);
            ASSERT_TRUE(waitForScene(opener, 1));
            EXPECT_EQ(director().stackDepth(), depth);
        }
    }
}

TEST_F(CoveringScreens, ASceneThatIsBuriedForGoodKeepsNeitherNodesNorPictures) {
    open("LevelScreen");
    step();
    // Counted on the level screen, where the test also ends, so that the two numbers can be
    // compared.
    const int nodesBefore = Node::liveCount();

    open("phase_7");
    // Weak pointers watch the textures without keeping them alive; a shared one would make the
    // last check fail by itself.
    const std::weak_ptr<Texture> room = sprite("phase_7_Background.png").texture();
    playphase_7(*this);
    playmini_game(*this);
    const std::weak_ptr<Texture> water = sprite("Lv2_wATER.png").texture();
    dismissHelp(*this);
    tapOn("Setting_Pause.png");
    tapOn("Level.png");
    ASSERT_TRUE(waitForScene("LevelScreen", 1));

    EXPECT_EQ(director().stackDepth(), 1);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
    EXPECT_TRUE(room.expired() && water.expired());
}

TEST_F(CoveringScreens, LeftByHomeKeepNothingOfTheGameBeneath) {
    open("LevelScreen");
    step();
    const int nodesBefore = Node::liveCount();
    // The starting number is taken once, before the loop, so anything left behind by one round
    // would still be counted in the next.
    for (int round = 0; round < 3; ++round) {
        pauseNewGame();
        tapOn("Level.png");
        ASSERT_TRUE(waitForScene("LevelScreen", 1));
        EXPECT_EQ(director().stackDepth(), 1) << round;
        EXPECT_EQ(Node::liveCount(), nodesBefore) << round;
    }
}

} // namespace
} // namespace kelmorath::office
