/*
 * Plays the checkout, where a price tag is printed and then dragged to its place once the conveyor
 * has stopped. The tests press and drag at chosen moments, so their waits are tied to the scene's
 * timing. They also check what must not outlast the scene or stay switched off, such as input and
 * the popup flag.
 */
#include "engine/input/input.h"
#include "movie/playthroughs.h"
#include "navigation/globals.h"
#include "toolkit/vocal_player.h"

namespace kelmorath::movie {
namespace {

constexpr Vec2 kOutOfPrinter{686, 606};

struct MovieCheckout : GameTest {
    MovieCheckout() { open("billScreen", {{"LevelScreenIndex", kFatherAndSonList}}); }

    static const Sprite& tag() { return sprite("BS_bill.png"); }

    /// Brings one of the three navigation buttons within a finger's reach.
    static Sprite& fetchButton(int index) {
        std::vector<Sprite*> buttons = sprites("Level.png");
        // Other sprites share this picture, so only those beside the tag in the same parent count.
        // Index 0 goes to x 200, 1 to 400 and 2 to 600.
        std::erase_if(buttons, [](const Sprite* each) { return each->parent() != tag().parent(); });
        buttons.at(index)->setPosition({200.F + 200.F * static_cast<float>(index), 100});
        return *buttons[index];
    }
};

TEST_F(MovieCheckout, TheTagComesAlongOnlyOnceItIsPrinted) {
    wait(2);
    tapOn(tag());
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 0) << "the conveyor is running";

    wait(2.1);
    // This first press only brings the tag out of the printer. It does not follow the finger, so
    // it is not applied although the drag ends at its place.
    dragTo(*this, tag(), {445, 465});
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 1);
    EXPECT_EQ(timesHeard("Barcode apply.mp3"), 0);
    wait(2);
    EXPECT_EQ(tag().position(), kOutOfPrinter);
    EXPECT_NE(findLabel("15.0"), nullptr);

    // Now the tag can be dragged, but dropped in the wrong place it slides back.
    dragTo(*this, tag(), {900, 200});
    wait(0.35);
    EXPECT_EQ(tag().position(), kOutOfPrinter);
    playbillScreen(*this);
}

TEST_F(MovieCheckout, ATagHeldWhileItPrintsSticksInItsPlaceAndEndsTheHint) {
    wait(4.5);
    down(gripOf(tag()));
    wait(0.4);
    move(onScreen({445, 465}));
    up(onScreen({445, 465}));
    wait(2);
    EXPECT_EQ(tag().position(), Vec2(432.13, 540.74));
    EXPECT_FALSE(isOnShow("IndicationHand.png"));

    tap({54, 704});
    wait(0.5);
    EXPECT_EQ(findLabel("Yes"), nullptr) << "home is dead after a sticking";
}

TEST_F(MovieCheckout, LeavingInTheMiddleOfADragLeavesInputOn) {
    wait(6);
    tap({54, 704});
    down(gripOf(tag()));
    wait(0.5);
    up(gripOf(tag()));
    answerExitPopup("Yes");
    ASSERT_TRUE(waitForScene("LevelScreen4"));
    // Input is shared by the scenes, so a drag cut short must not leave it off for the next one.
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(MovieCheckout, TheFirstNavigationButtonHaltsTheCounter) {
    // Set beforehand, so that the check below shows the button clearing it.
    IsWellDonePopup = true;
    tapOn(fetchButton(0));
    // Long enough for the scanner to have sounded if the counter were still running.
    wait(6);
    EXPECT_FALSE(IsWellDonePopup);
    EXPECT_EQ(timesHeard("Other button.mp3"), 1);
    EXPECT_EQ(timesHeard("Barcode scanner.mp3"), 0);
}

TEST_F(MovieCheckout, TheOtherNavigationButtonsStartAfreshButNotWhileTheConveyorRuns) {
    for (const int index : {1, 2}) {
        const Sprite& button = fetchButton(index);
        // Removes the event of the scene's own opening, so only the restart is counted.
        forgetEvents();
        wait(2);
        // Too early, and ignored: a restart from this tap would add a second time to the list
        // below.
        tapOn(button);
        wait(3);
        const Seconds tapped = time();
        tapOn(button);
        wait(1.2);
        // The restart comes 0.6 seconds after the tap. The second pass therefore begins in a scene
        // about 0.6 seconds old, whose conveyor still runs at its first tap.
        EXPECT_THAT(timesOf("scene", "billScreen"), testing::ElementsAre(isAbout(tapped + 0.6)));
    }
    playbillScreen(*this);
}

} // namespace
} // namespace kelmorath::movie
