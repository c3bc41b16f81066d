/*
 * Paints the flag on the finished castle and checks the result in three places: the saved
 * screenshot, the cut-out photo and the small flag on the pole. Before each test SetUp builds a
 * whole castle, and a test may call visit again to start over. Strokes run at chosen heights,
 * finish confirms the painting and loads both files, and colours are then compared at single
 * pixels. The last tests make the writes fail, so that the flag on the pole has to come from
 * memory.
 */
#include "beach/playthroughs.h"

#include "engine/files/assets.h"
#include "engine/files/image.h"

#include <filesystem>

namespace kelmorath::beach {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Color kAqua{106, 236, 240}, kIndigo{64, 32, 248}, kLime{209, 235, 0}, kGold{246, 200, 0};
/// The flag's lower left corner on the board.
constexpr glm::ivec2 kCorner{392, 362};

class Flag : public GameTest {
protected:
    // Building happens here and not in a constructor, because GoogleTest's fatal assertions cannot
    // be used in one.
    void SetUp() override { visit(); }

    void visit() {
        open("BoyMake_ph04");
        ASSERT_NO_FATAL_FAILURE(buildCastle(*this));
    }

    // Runs from x 440 to 640 and so passes x 540, where the tests look for paint.
    void strokeAt(float y) { drag({squeezed({440, y}), squeezed({640, y})}); }

    void finish() {
        tapOn("Ph04_Yess.png");
        screenshot = saved("Image_Save.png");
        photo = saved("Photo_click_0.png");
    }

    // A missing or unreadable file gives an empty image instead of an error, so the failure shows
    // up in the comparisons.
    static Image saved(const std::string& file) {
        return Image::decode(readFile(writablePath(file)).value_or("")).value_or(Image());
    }

    /// In both files, at a point of the board.
    void expectPaint(glm::ivec2 point, Color color) const {
        // The screenshot uses board coordinates, while the photo begins at the flag's corner:
        // board point (540, 540) is (148, 178) in the photo.
        EXPECT_EQ(screenshot.at(point.x, point.y), color) << "in the screenshot at y " << point.y;
        EXPECT_EQ(photo.at(point.x - kCorner.x, point.y - kCorner.y), color) << "in the photo at y " << point.y;
    }

    /// What the player sees in the middle of the small flag on the castle's pole.
    static Color seenOnThePole() { return director().snapshot().at(551 + 128 + 80, 613); }

    Image screenshot;
    Image photo;
};

TEST_F(Flag, EachToolLeavesItsPaintInBothFilesAndOnThePole) {
    strokeAt(540);
    tapOn("Ph04_Paint-roller.png");
    tapOn("Ph04_Roler_05.png");
    // Made while the roller is chosen, this stroke leaves no mark of its own: the point is later
    // expected to have the roller's gold.
    strokeAt(515);
    tapOn("Ph04_brush.png");
    strokeAt(410);
    // Three strokes so far and no writing sound; only the colour brush makes it.
    EXPECT_EQ(timesHeard("writing.mp3"), 0);
    tapOn("Ph04_Colour-brush.png");
    tapOn("Ph04_Color_3.png");
    strokeAt(472);
    EXPECT_EQ(timesHeard("writing.mp3"), 1);
    finish();

    for (const Image* file : {&screenshot, &photo}) ASSERT_EQ(Vec2(file->width, file->height), Vec2(1024, 768));
    // The roller was used after this stroke and has not covered it.
    expectPaint({540, 540}, kAqua);
    // Both probes lie 12 away from the middle of a stroke: 528 is already clear of the pen's line
    // at 540, while 484 is still within the brush's line at 472.
    expectPaint({540, 528}, kGold);   // The pen is thin,
    expectPaint({540, 484}, kIndigo); // and the colour brush is broad.
    expectPaint({540, 515}, kGold);
    expectPaint({540, 410}, kLime);
    EXPECT_EQ(photo.at(335, 110), kTransparent) << "in the notch of the flag";
    EXPECT_EQ(photo.at(600, 400), kTransparent);

    EXPECT_FALSE(isOnShow("Ph04_Board.png"));
    EXPECT_FALSE(isOnShow("Ph04_Color_3.png"));
    EXPECT_EQ(seenOnThePole(), kIndigo);
    wait(0.9);
    // Brackets the start of the pulsing between 0.9 and 1.1 s after the confirmation.
    EXPECT_FALSE(homePulses());
    wait(0.2);
    EXPECT_TRUE(homePulses());
    EXPECT_EQ(timesHeard("PARTICLE.mp3"), 1);
}

TEST_F(Flag, TheEraserWipesAllAndKeepsTheToolAndNoStrokeShowsBesideTheFlag) {
    tapOn("Ph04_Paint-roller.png");
    tapOn("Ph04_Roler_03.png");
    tapOn("Ph04_Colour-brush.png");
    strokeAt(520);
    tapOn("Ph04_None.png");
    // Drawn without choosing a tool again, so indigo at this height proves that the colour brush
    // survived the eraser. The stroke runs on past the flag to x 760, and x 740 is checked later
    // for paint that should not show.
    drag({squeezed({440, 472}), squeezed({760, 472})});
    // A leap out of the stroke area paints nothing, not even over the flag.
    down(squeezed({440, 410}));
    move(squeezed({800, 410}));
    up(squeezed({800, 410}));
    finish();

    // White here means that the eraser took both the brush stroke and the roller's colour beneath
    // it.
    expectPaint({540, 520}, kWhite);
    expectPaint({540, 472}, kIndigo);
    expectPaint({540, 410}, kWhite);
    EXPECT_NE(screenshot.at(740, 472), kIndigo);
}

TEST_F(Flag, AToolButtonThatStopsPulsingIsBackToItsOwnSize) {
    // Makes sure that the button is shrunk at the moment the tool changes. Otherwise the size
    // check at the end would pass even if a stopped pulse left its last scale behind.
    const auto caughtMidPulse = [this](const char* button) {
        wait(0.05);
        EXPECT_LT(sprite(button).scale().x, 0.99F) << button << " is not pulsing";
    };
    caughtMidPulse("Ph04_brush.png");
    tapOn("Ph04_Colour-brush.png");
    caughtMidPulse("Ph04_Colour-brush.png");
    tapOn("Ph04_None.png");
    wait(0.3);
    for (const char* button : {"Ph04_brush.png", "Ph04_Colour-brush.png", "Ph04_None.png"}) {
        EXPECT_EQ(sprite(button).scale(), Vec2(1, 1)) << button;
    }
}

// Both visits write to the same file names, so a picture remembered by name from the first would
// fly the coloured flag again instead of the white one.
TEST_F(Flag, ALaterVisitStartsWhiteAndHoistsItsOwnFlag) {
    tapOn("Ph04_Paint-roller.png");
    tapOn("Ph04_Roler_03.png");
    finish();
    visit();
    finish();
    expectPaint({540, 472}, kWhite);
    EXPECT_EQ(seenOnThePole(), kWhite);
}

TEST_F(Flag, FliesFromMemoryIfEitherPictureCannotBeWritten) {
    const auto paint = [this] {
        tapOn("Ph04_Paint-roller.png");
        tapOn("Ph04_Roler_03.png");
        // Clears the log just before the confirmation, so a message found later comes from this
        // attempt.
        forgetEvents();
        tapOn("Ph04_Yess.png");
    };
    paint();
    const Color painted = seenOnThePole();
    ASSERT_NE(painted, kWhite);
    // Each write fails before the photo looks for its pictures.
    holdsForPictureWrites = true;
    for (const char* blocked : {"Image_Save.png", "Photo_click_0.png"}) {
        SCOPED_TRACE(blocked);
        visit();
        // The earlier visit left a picture at this path. A directory in its place makes the write
        // fail, and it is removed at the end of the round so that only one of the two files is
        // blocked at a time.
        std::filesystem::remove(writablePath(blocked));
        std::filesystem::create_directory(writablePath(blocked));
        paint();

        EXPECT_EQ(seenOnThePole(), painted);
        EXPECT_TRUE(waitUntil([this] { return homePulses(); }, 2));
        EXPECT_THAT(namesOf("log"), Contains(HasSubstr(fmt::format("cannot write \"{}\"", writablePath(blocked)))));
        std::filesystem::remove(writablePath(blocked));
    }
}

TEST_F(Flag, OnAFullDiskHoistsItsOwnFlagAndNotThePicturesOfAnEarlierVisit) {
    constexpr rlim_t kRoomLeft = 4096;
    const auto paint = [this](const char* roller) {
        tapOn("Ph04_Paint-roller.png");
        tapOn(roller);
        finish();
        return seenOnThePole();
    };
    // The two visits use different colours, and the files end up holding the second. The last
    // visit paints the first colour again, so a flag taken from the old files would be recognised.
    const Color painted = paint("Ph04_Roler_03.png");
    visit();
    const Color earlier = paint("Ph04_Roler_05.png");
    ASSERT_NE(earlier, painted);
    for (const char* file : {"Image_Save.png", "Photo_click_0.png"}) {
        // A picture that fitted into the room left would be written after all, and the test would
        // prove nothing.
        ASSERT_GT(std::filesystem::file_size(writablePath(file)), kRoomLeft) << file;
    }

    visit();
    const FullDisk full(kRoomLeft);
    // Both writes fail before the photo looks for its pictures.
    holdsForPictureWrites = true;
    EXPECT_EQ(paint("Ph04_Roler_03.png"), painted);
    // The failed writes must leave the previous pictures whole, still in the earlier colour.
    expectPaint({540, 472}, earlier);
    step();
    EXPECT_THAT(namesOf("log"), Contains(HasSubstr("cannot write \"" + writablePath("Photo_click_0.png"))));
}

} // namespace
} // namespace kelmorath::beach
