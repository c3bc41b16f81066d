/*
 * Plays the repair scenes, first each one to its end in parameterised suites, then single rules of
 * the picker and the tools. The suites share the Repair table type, whose play functions return as
 * the home button starts to pulse, so time() after one is the moment of the pulse. The single
 * tests mostly drum on a point, far faster than a tool can work, and count the sounds to see how
 * many taps were taken.
 */
#include "engine/render/texture.h"
#include "helper/playthroughs.h"
#include "helper/repairs/main_character.h"

namespace kelmorath::helper {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// One row of the suites. The scene is both opened and used as the test's name, so it may hold only
// letters, digits and underscores. ProudBoy fills in just the first two fields; the others are
// then zero and empty.
struct Repair {
    const char* scene;
    void (*play)(GameTest&);
    /// From the applause to the home button's pulse.
    Seconds celebration;
    std::vector<std::string> clips;
};

class EveryRepair : public GameTest, public testing::WithParamInterface<Repair> {};

TEST_P(EveryRepair, PlaysToItsEndTwice) {
    // The second visit shows that nothing kept from the first one gets in the way.
    for (int visit = 0; visit < 2; ++visit) {
        forgetEvents();
        open(GetParam().scene, {{"LevelScreenIndex", kLittleHelperList}});
        wait(5);
        ASSERT_NO_FATAL_FAILURE(GetParam().play(*this));
        EXPECT_THAT(namesOf("effect"), IsSupersetOf(GetParam().clips));
        // Exactly one applause is allowed, and it has to lie the celebration's length before now.
        // With 3 seconds and a pulse at 60, that means between 56.2 and 57.8.
        EXPECT_THAT(timesOf("effect", "appreciation.mp3"),
                    ElementsAre(testing::DoubleNear(time() - GetParam().celebration, 0.8)));
        EXPECT_FALSE(isOnShow("IndicationHand.png"));
        leaveByHome();
        ASSERT_TRUE(waitForScene("LevelScreen7"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LittleHelper, EveryRepair,
    testing::Values(
        Repair{"Phase11", playPhase11, 0, {"lets fix it.mp3", "shovel 1.mp3", "brick stack.mp3", "aha thats nice.mp3"}},
        Repair{"Phase7", playPhase7, 3, {"fence squeak.mp3", "oh need a hammer.mp3", "aha its done now.mp3"}},
        Repair{"Phase12", playPhase12, 3, {"it needs water.mp3", "its blooming now.mp3", "particle.mp3"}},
        Repair{"Phase9", playPhase9, 3, {"oh need a new wood piece.mp3", "saw down.mp3", "aha its perfect now.mp3"}},
        Repair{"Phase6_dad", playPhase6_dad, 3, {"fix the tire of the toy.mp3", "hey yipeee its done.mp3"}}),
    [](const auto& info) { return info.param.scene; });

class ProudBoy : public GameTest, public testing::WithParamInterface<Repair> {};

// His pictures are decoded by the time he shows, so the frame that shows him waits for none of them.
TEST_P(ProudBoy, ShowsWithoutAFrameThatWaits) {
    open(GetParam().scene, {{"LevelScreenIndex", kLittleHelperList}});
    std::optional<int> waitsAsHeShows;
    // Runs after each step of the play. It draws the frame itself and counts the waits that this
    // one drawing adds, but keeps the count only for the first frame with the boy in it.
    afterStep = [&] {
        const bool shows = isOnShow("boy_char1_body.png");
        const int before = Texture::waits();
        draw();
        if (shows && !waitsAsHeShows) waitsAsHeShows = Texture::waits() - before;
    };
    ASSERT_NO_FATAL_FAILURE(GetParam().play(*this));
    // The hook refers to locals of this test, so it is taken off once the play is over.
    afterStep = nullptr;
    // Without this, a boy who never showed would have no count to compare.
    ASSERT_TRUE(waitsAsHeShows);
    EXPECT_EQ(*waitsAsHeShows, 0);
}

INSTANTIATE_TEST_SUITE_P(LittleHelper, ProudBoy,
                         testing::Values(Repair{"Phase11", playPhase11}, Repair{"Phase7", playPhase7},
                                         Repair{"Phase12", playPhase12}, Repair{"Phase9", playPhase9}),
                         [](const auto& info) { return info.param.scene; });

class Repairs : public GameTest {
protected:
    /// Taps the point five times a second.
    void drum(Vec2 point, Seconds duration) {
        // Taps first and waits after, so even a short drum taps at its very start.
        for (const Seconds end = time() + duration; time() < end; wait(0.2)) tapAt(*this, point);
    }
};

TEST_F(Repairs, ThePickerShowsNineToolsAndTakesOnlyTheRightOne) {
    open("Phase11");
    std::set<std::pair<float, float>> rightPlaces;
    // Twelve openings make a fixed place stand out. If the nine places are equally likely, three
    // or fewer different ones for the right tool come up less than once in 6000 runs.
    for (int opening = 0; opening < 12; ++opening) {
        openPicker(*this);
        std::vector<int> shown;
        for (int number = 1; number <= 15; ++number) {
            if (isOnShow("tool_normal_" + std::to_string(number) + ".png")) shown.push_back(number);
        }
        EXPECT_THAT(shown, ElementsAre(2, 3, 5, 6, 8, 11, 13, 14, 15));
        // All of the close button closes: no corner of it is a thumb's.
        const Rect closeBox = sprites("tool_Close Button.png").back()->screenBox();
        for (const int number : shown) {
            const Sprite* thumb = sprites("tool_normal_" + std::to_string(number) + ".png").back();
            EXPECT_FALSE(thumb->screenBox().intersects(closeBox)) << number;
        }
        const Vec2 right = sprites("tool_normal_11.png").back()->parent()->position();
        rightPlaces.insert({right.x, right.y});
        // The hint's hand has to follow the right tool to its new place, 20 to the right of it.
        EXPECT_EQ(findAll<HintAnimation>().rbegin()[1]->hand->position(), right + Vec2(20, 0));

        tapOn(*sprites("tool_normal_2.png").back());
        // The events are not forgotten between openings, so the count grows by one each time.
        EXPECT_EQ(timesHeard("WRONG TAP.mp3"), opening + 1);
        tapOn(*sprites("tool_Close Button.png").back());
        EXPECT_FALSE(isOnShow("tool_Panal.png"));
    }
    EXPECT_GT(rightPlaces.size(), 3);
    EXPECT_NE(find<Main_Character>(), nullptr);

    pickTool(*this, 11);
    EXPECT_EQ(find<Main_Character>(), nullptr);
    EXPECT_FALSE(isOnShow("Tool Kit.png"));
}

TEST_F(Repairs, LeavingWithThePickerOpenDoesNotJamTheNextToolKit) {
    open("Phase7", {{"LevelScreenIndex", kLittleHelperList}});
    wait(1);
    tapOn("Level.png");
    // The picker is opened right after the home button is tapped, so that the exit popup is
    // answered with both of them there.
    openPicker(*this);
    wait(0.5);
    answerExitPopup("Yes");
    ASSERT_TRUE(waitForScene("LevelScreen7"));
    open("Phase9");
    // Playing another repair to its end proves that its tool kit still opens.
    playPhase9(*this);
}

TEST_F(Repairs, AStoneThatMissesTheWallGoesBack) {
    open("Phase11");
    pickTool(*this, 11);
    // About ten taps, of which only the first is taken: the shovel is heard once.
    drum({782, 399}, 2);
    EXPECT_EQ(timesHeard("shovel 1.mp3"), 1);

    down(squeezed({163, 485}));
    // The stone is over the gap, but the finger is below it.
    move(squeezed({650, 300}));
    // The home button is hidden as long as the stone is held, and comes back when it is let go.
    EXPECT_FALSE(isOnShow("Level.png"));
    up(squeezed({650, 300}));
    EXPECT_TRUE(isOnShow("Level.png"));
    EXPECT_EQ(timesHeard("brick stack.mp3"), 0);

    dragFromTo(*this, {163, 485}, {650, 340});
    EXPECT_TRUE(isOnShow("phase11_right_side_wall2.png"));
}

TEST_F(Repairs, TheHammerFallsOnceInTwoSecondsAndEightTimesInAll) {
    open("Phase7");
    // Before the hammer is picked these taps do nothing, or the count of two below would be
    // higher.
    drum({245, 355}, 1);
    pickTool(*this, 7);
    drum({245, 355}, 3.5);
    EXPECT_EQ(timesHeard("hammer.mp3"), 2);
    EXPECT_EQ(sprites("Phase7_Zoom_Screw_3.png").size(), 1);
    // Twenty seconds would be enough for ten more blows, but only six are left of the eight.
    drum({245, 355}, 20);
    EXPECT_EQ(timesHeard("hammer.mp3"), 8);
    EXPECT_EQ(sprite("Phase7_Normal_Fence_1.png").rotation(), 0);
    EXPECT_TRUE(sprites("Phase7_Normal_DAMAGE SCROOW 01.png").empty());
}

TEST_F(Repairs, APourWaitsForTheLastOneAndForTheLeaf) {
    open("Phase12");
    pickTool(*this, 12);
    drum({425, 551}, 20);
    const auto pours = timesOf("effect", "plant watering.mp3");
    ASSERT_EQ(pours.size(), 4);
    // The first gap is the longer one, as the leaf adds to it. With a tap only every 0.2 seconds,
    // a pour can start a little after it becomes possible, hence the tolerance.
    EXPECT_NEAR(pours[1] - pours[0], 3.2, 0.15);
    EXPECT_NEAR(pours[2] - pours[1], 2.5, 0.15);
    EXPECT_THAT(audio().activeEffects(), testing::Not(testing::Contains("plant watering.mp3")));
}

TEST_F(Repairs, TheToyGoesTogetherInOrderAndItsLastHintShows) {
    open("Phase6_dad");
    pickTool(*this, 6);
    // Neither drag may sound: the first takes the second piece before its turn, the second drops
    // the right piece in the wrong place.
    dragFromTo(*this, {143, 201}, {146, 190});
    dragFromTo(*this, {268, 199}, {600, 500});
    EXPECT_EQ(timesHeard("wheel.mp3"), 0);

    dragFromTo(*this, {268, 199}, {148, 219});
    dragFromTo(*this, {143, 201}, {146, 190});
    // The hand is on its unseen way back when the screwdriver is taken.
    wait(1.5);
    ASSERT_FALSE(isOnShow("IndicationHand.png"));
    dragFromTo(*this, {432, 265}, {700, 500});
    // It is still held, so a drag from anywhere moves it.
    dragFromTo(*this, {900, 100}, {226, 262});
    // One sound for each of the two pieces, and one for the screwdriver.
    EXPECT_EQ(timesHeard("wheel.mp3"), 3);
    EXPECT_TRUE(isOnShow("IndicationHand.png"));

    // Eight seconds leave room for more than three turns, but three are all it takes.
    drum({305, 209}, 8);
    EXPECT_EQ(timesHeard("scruwdriver.mp3"), 3);
}

TEST_F(Repairs, TheLaddersHandShowsOnlyWhileThePieceLiesWaiting) {
    open("Phase9");
    sawPlank(*this);
    wait(2);
    EXPECT_TRUE(isOnShow("IndicationHand.png"));

    open("Phase9");
    sawPlank(*this);
    // The close-up has not closed yet.
    wait(0.6);
    // The piece is taken before the hand is due and then dropped off its place. The hand must not
    // show afterwards, although the wait is as long as the one that brought it up above.
    dragFromTo(*this, {645, 348}, {600, 300});
    wait(2);
    EXPECT_FALSE(isOnShow("IndicationHand.png"));
    // The piece still follows the finger, so this drag can start far away from it.
    dragFromTo(*this, {900, 100}, {328, 397});
    EXPECT_TRUE(isOnShow("Phase9_Full-Step.png"));
}

} // namespace
} // namespace kelmorath::helper
