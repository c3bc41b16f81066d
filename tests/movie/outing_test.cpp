/*
 * Plays the outing from the ticket window to the hall, then probes what its scenes share:
 * reminders to an idle child, the finger that owns a drag, the exit popup during a drag, and the
 * geometry of a drop target. The choices travel between scenes in globals such as `isSelected3D`,
 * which the first test compares with what the hall shows and says.
 */
#include "engine/input/input.h"
#include "movie/choices.h"
#include "movie/outing_scene.h"
#include "movie/playthroughs.h"
#include "toolkit/texts.h"

#include <algorithm>

namespace kelmorath::movie {
namespace {

struct MovieOuting : GameTest {
    long reminders() const {
        return std::ranges::count_if(namesOf("effect"), [](const auto& clip) { return clip.starts_with("Hey "); });
    }
};

TEST_F(MovieOuting, PlaysAgainAndAgainAndTheChoicesReachTheHall) {
    std::set<bool> formats;
    // At least two outings are played, and up to seven until both formats have turned up. Flavours
    // run down from 7, while juices start at 4 and wrap: the fourth outing pours 1 + 6 % 7 = 7,
    // the fifth 1 + 7 % 7 = 1.
    for (int outing = 0; outing < 7 && (outing < 2 || formats.size() < 2); ++outing) {
        const int flavour = 7 - outing;
        const int juice = 1 + (outing + 3) % 7;
        forgetEvents();
        open("TicketView", {{"LevelScreenIndex", kFatherAndSonList}});
        ASSERT_NO_FATAL_FAILURE(playMovieOuting(*this, flavour, juice));

        formats.insert(isSelected3D);
        EXPECT_EQ(timesHeard("Give them the 3D glasses.mp3"), isSelected3D ? 1 : 0);
        EXPECT_EQ(timesHeard("I cant watch movie without popcorn.mp3"), 1);
        EXPECT_EQ(sprites(getFormatedString("PCF_MachineParts_%d.png", flavour)).size(), 1);
        EXPECT_EQ(sprites(getFormatedString("PCJ_JUceInGlass_%d.png", juice)).size(), 1);
        leaveByHome();
        ASSERT_TRUE(waitForScene("LevelScreen4"));
    }
    EXPECT_EQ(formats.size(), 2) << "both a 2D and a 3D show";
}

TEST_F(MovieOuting, CallsAnIdleChildBackButNotAtTheCheckout) {
    open("PopCornJuiceView");
    wait(64);
    EXPECT_EQ(reminders(), 0);
    wait(2);
    EXPECT_EQ(reminders(), 1);
    wait(20);
    // The tap comes about 86 s in and starts the wait afresh: the next reminder is due 34 to 36 s
    // after it.
    tap({900, 100});
    wait(34);
    EXPECT_EQ(reminders(), 1);
    wait(2);
    EXPECT_EQ(reminders(), 2);

    open("billScreen");
    tap({900, 100});
    // Longer than the 66 s that brought the first reminder above, so the silence tells something.
    wait(80);
    EXPECT_EQ(reminders(), 2);
}

TEST_F(MovieOuting, OnlyTheFingerThatPickedAThingCarriesIt) {
    open("CashCounter");
    input().setMultiTouch(true);
    const Sprite& first = *money()[1];
    const Sprite& second = *money()[3];
    const Vec2 home = first.position();
    const Vec2 otherHome = second.position();

    down(gripOf(first), 0);
    move(onScreen({100, 600}), 0);
    down(gripOf(second), 1);
    // The second finger is lifted just where the first note belongs. If its touches moved whatever
    // is being carried, the first note would leave x 100 and be sorted.
    move(onScreen(compartmentOf(first)), 1);
    up(onScreen(compartmentOf(first)), 1);
    wait(0.5);
    EXPECT_NEAR(first.x(), 100, 0.01);
    EXPECT_EQ(second.position(), otherHome);

    up(onScreen({100, 600}), 0);
    wait(0.4);
    EXPECT_EQ(first.position(), home);
}

TEST_F(MovieOuting, TheExitPopupEndsADragAsAFailedDrop) {
    open("CashCounter");
    const Sprite& note = *money()[1];
    const Vec2 home = note.position();
    // The home button is tapped before the note is gripped, so the popup arrives while the note is
    // in the air. The finger is then lifted under the popup, and the note must still find its way
    // home.
    tap({54, 704});
    down(gripOf(note));
    move({900, 100});
    wait(0.5);
    up({900, 100});
    answerExitPopup("No");
    wait(0.4);
    EXPECT_EQ(note.position(), home);
    EXPECT_TRUE(isOnShow("Level.png"));
    // A note left half carried would keep the drawer from being finished.
    playCashCounter(*this);
}

TEST(MovieTarget, IsMetByABoxWithinItsReach) {
    // Touching counts: the corner (10, 10) is met and (10.5, 10) is not. A reach of 3 is measured
    // straight, so (13, 5) is met, while (13, 13) is about 4.24 from the corner. A size extends
    // from the point upwards and to the right: from -20 it ends at 0 and touches, from -21 it ends
    // at -1.
    const Rect box{{0, 0}, {10, 10}};
    EXPECT_TRUE((Target{.point = {10, 10}}).isMetBy(box));
    EXPECT_FALSE((Target{.point = {10.5, 10}}).isMetBy(box));
    EXPECT_TRUE((Target{.point = {13, 5}, .reach = 3}).isMetBy(box));
    EXPECT_FALSE((Target{.point = {13, 13}, .reach = 3}).isMetBy(box));
    EXPECT_TRUE((Target{.point = {-20, -20}, .size = {20, 20}}).isMetBy(box));
    EXPECT_FALSE((Target{.point = {-21, 0}, .size = {20, 20}}).isMetBy(box));
}

} // namespace
} // namespace kelmorath::movie
