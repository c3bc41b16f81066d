/*
 * Plays the planting scene through its narrator's lines, its sounds and the places of its pieces.
 * Every test starts in a freshly opened scene, and visit() opens another where a test needs more
 * than one. Most tests use the steps from playthroughs to reach a stage, then do something
 * untimely there: tap twice, drop a piece in the wrong place, or leave. Points are those of the
 * squeezed layer, so raw touches have to go through squeezed().
 */
#include "engine/input/input.h"
#include "helper/playthroughs.h"

#include <algorithm>

namespace kelmorath::helper {
namespace {

using testing::ElementsAre;

class Planting : public GameTest {
protected:
    Planting() { visit(); }

    // Opens the scene anew, forgets what was heard before and sets start, from which the times of
    // the lines are measured.
    void visit() {
        open("Phase1_View1", {{"LevelScreenIndex", kLittleHelperList}});
        forgetEvents();
        start = time();
    }

    /// The numbers of the narrator's lines so far.
    std::vector<int> lines() const {
        std::vector<int> numbers;
        for (const std::string& clip : namesOf("effect")) {
            // The search starts at index 3 to pass over the 1 in Ph1, and stoi stops at the dot:
            // Ph1_Lily10.mp3 gives 10.
            if (clip.starts_with("Ph1_")) numbers.push_back(std::stoi(clip.substr(clip.find_first_of("123456789", 3))));
        }
        return numbers;
    }

    // Takes the last skeleton that findAll returns, so one that came after him there would be
    // mistaken for him.
    static Skeleton& boy() { return *findAll<Skeleton>().back(); }
    static bool isThinking() { return isOnShow("ph1_character_thinking.png"); }

    Seconds start = 0;
};

TEST_F(Planting, EachPlantGrowsToItsEndInTurn) {
    const std::pair<Plant, std::vector<int>> stories[] = {
        {Lily, {2, 3, 4, 5, 6, 10, 7, 9}},
        {Sunflower, {2, 3, 4, 5, 6, 7, 10, 11}},
        {Orange, {2, 3, 4, 5, 6, 7, 8, 10, 11, 13}},
    };
    for (const auto& [plant, story] : stories) {
        visit();
        wait(1);
        forgetEvents();
        ASSERT_NO_FATAL_FAILURE(playPhase1_View1(*this, plant));
        // No timer that is left over speaks after the ending.
        wait(40);
        EXPECT_EQ(lines(), story);
        EXPECT_EQ(timesHeard("PARTICLE.mp3"), 1);
        leaveByHome();
        ASSERT_TRUE(waitForScene("LevelScreen7"));
    }
}

TEST_F(Planting, TheSpadeIsDrawnWhereTheTapIsTaken) {
    step();
    // Its grip, and its blade, which is the rightmost thing about him.
    const auto& tool = *boy().findBone("Tool");
    const Vec2 grip = boy().toScreen(boy().worldPosition(tool));
    const Rect spot = sprite("Shovelhidden1.png").screenBox();
    EXPECT_TRUE(spot.contains(grip));
    // The blade is looked for at the right edge of his box, 80 below the grip.
    EXPECT_TRUE(spot.contains({boy().screenBox().right(), grip.y - 80}));
}

TEST_F(Planting, AnUnansweredLineComesBackButNeverOverTheNextOne) {
    wait(38);
    EXPECT_THAT(timesOf("effect", "Ph1_Common1.mp3"),
                ElementsAre(isAbout(start + 0.5), testing::DoubleNear(start + 20.69, 0.05)));

    // Line 1 ends during the digging, and so arms its reminder just before line 2.
    visit();
    wait(9);
    dig(*this);
    wait(21);
    EXPECT_EQ(timesHeard("Ph1_Common2.mp3"), 1);
    wait(2);
    EXPECT_EQ(timesHeard("Ph1_Common2.mp3"), 2);
}

TEST_F(Planting, TheChildThinksAloudOnlyWhileTheNarratorIsSilent) {
    constexpr Vec2 kHead{944, 480};
    wait(2);
    tapAt(*this, kHead);
    wait(0.3);
    EXPECT_FALSE(isThinking());

    wait(9);
    tapAt(*this, kHead);
    wait(0.3);
    EXPECT_TRUE(isThinking());
    dig(*this);
    EXPECT_FALSE(isThinking());
    EXPECT_THAT(audio().activeEffects(), ElementsAre("Ph1_Common2.mp3"));
}

TEST_F(Planting, TheDigIsTakenOnce) {
    wait(1);
    tapAt(*this, kSpade);
    tapOn("Level.png");
    wait(2.2);
    // The home button was tapped right after the spade, and no exit popup may have come of it.
    EXPECT_EQ(findLabel("Yes"), nullptr);
    EXPECT_EQ(boy().animation(), "Random_Tool") << "no blink may interrupt him";
    // This tap falls into the dig that is still going on. If it were taken, the sound would be
    // heard a second time.
    tapAt(*this, kSpade);
    wait(6);
    EXPECT_EQ(timesHeard("P1_Ldig in land.mp3"), 1);
    EXPECT_NEAR(boy().x(), 1064, 0.01);
}

TEST_F(Planting, ADigAsTheSceneIsLeftDoesNotDeafenTheNextScreen) {
    wait(1);
    tapOn("Level.png");
    wait(0.5);
    tapOn(*findLabel("Yes")->parent());
    // The spade must be tapped after the scene has begun to leave and before the next one is
    // there; an earlier tap would only test an ordinary dig.
    ASSERT_TRUE(waitUntil([] { return director().runningScene()->isLeaving(); }, 1));
    tapAt(*this, kSpade);
    ASSERT_TRUE(waitForScene("LevelScreen7"));
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(Planting, WhatMissesItsTargetGoesBack) {
    dig(*this);
    std::vector pots{&sprite("Phase1_View1Lily_Flower.png"), &sprite("Phase1_View1sun_flower.png"),
                     &sprite("Phase1_View1orange.png")};
    // Sorted from the bottom up, so pots[0] is the lowest.
    std::ranges::sort(pots, {}, &Node::y);
    tapOn(*pots[0]);
    EXPECT_EQ(pots[0]->position(), Vec2(-50, 436));
    // The bottom pot comes back to the top, and the others make room.
    dragFromTo(*this, pots[0]->position(), {300, 600});
    // The three places are 110 apart. The dropped pot takes the top one at 656, and the other two
    // each move down by one, to 436 and 546.
    EXPECT_THAT((std::array{pots[0]->y(), pots[1]->y(), pots[2]->y()}), ElementsAre(656, 436, 546));

    dragFromTo(*this, pots[1]->position(), {600, 244});
    waitToHear(*this, "Ph1_Common3.mp3");
    wait(1);
    // The first drag misses and the piece returns to (335, 250), which is why the next one can
    // start from the same point.
    dragFromTo(*this, {335, 250}, {100, 400});
    EXPECT_EQ(sprite("Phase1_View1ground_hole3.png").position(), Vec2(335, 250));

    dragFromTo(*this, {335, 250}, {460, 250});
    waitToHear(*this, "Ph1_Common4.mp3");
    // Lifting the can starts the pouring sound. Dropped away from the plant, it has to stop the
    // sound and stand upright again.
    dragFromTo(*this, {230, 194}, {100, 500});
    EXPECT_EQ(timesHeard("P1_Lwater pour.mp3"), 1);
    EXPECT_THAT(audio().activeEffects(), testing::Not(testing::Contains("P1_Lwater pour.mp3")));
    EXPECT_EQ(sprite("Phase1View1watering_can.png").rotation(), 0);

    // The same if the exit popup takes the lift away.
    tapOn("Level.png");
    // The touch is made by hand instead of with a drag, so that half a second passes with the
    // finger down while the popup opens.
    down(squeezed({230, 194}));
    move(squeezed({100, 500}));
    wait(0.5);
    up(squeezed({100, 500}));
    answerExitPopup("No");
    EXPECT_EQ(timesHeard("P1_Lwater pour.mp3"), 2);
    EXPECT_THAT(audio().activeEffects(), testing::Not(testing::Contains("P1_Lwater pour.mp3")));
}

TEST_F(Planting, ALilyPickedWhileItOpensIsNotLeftOnThePlant) {
    sowAndWater(*this, Lily);
    waitToHear(*this, "Ph1_Lily6.mp3");
    tapOn("Phase1_View1L_tree_leaf.png");
    wait(1);
    for (const Vec2 bud : {Vec2{619, 610}, {537, 506}, {582, 386}, {727, 398}, {654, 519}, {775, 537}}) {
        tapAt(*this, bud);
    }
    // The bud tapped last is dragged at once, while it may still be opening. The second drag
    // starts from the same point and must find nothing there, so the sound is heard once.
    dragFromTo(*this, {775, 537}, {824, 315});
    dragFromTo(*this, {775, 537}, {824, 315});
    EXPECT_EQ(timesHeard("P1_Lflower give.mp3"), 1);

    // One that is dropped elsewhere can be picked again.
    dragFromTo(*this, {537, 506}, {300, 600});
    wait(0.3);
    dragFromTo(*this, {537, 506}, {824, 315});
    EXPECT_EQ(timesHeard("P1_Lflower give.mp3"), 2);
    waitToHear(*this, "Ph1_Lily8.mp3");
}

TEST_F(Planting, AnOpeningSunflowerLeafDoesNotShrinkBack) {
    // A resting leaf is opened just before the wobble draws its next one, which is that leaf one time in three.
    for (int round = 0; round < 10; ++round) {
        visit();
        sowAndWater(*this, Sunflower);
        waitToHear(*this, "Ph1_SunFlower6.mp3");
        wait(0.35);
        const auto leaves = sprites("Phase1_View1S_tree_leaf1.png");
        // The leaf that is busy is the one wobbling, so the other one is taken.
        const Sprite& resting = *leaves[leaves[0]->isBusy() ? 1 : 0];
        tapOn(resting);
        wait(1);
        EXPECT_EQ(resting.scale().x, 1);
    }
}

TEST_F(Planting, TheSunflowerAsksTwiceForTheSunAndOneTapOnItEndsTheTask) {
    sowAndWater(*this, Sunflower);
    openSunflowerLeaves(*this);
    waitToHear(*this, "Ph1_SunFlower8.mp3");
    waitToHear(*this, "Ph1_SunFlower9.mp3");
    tapOn("sun.png");
    wait(13);
    EXPECT_EQ(lines().back(), 11);
    EXPECT_TRUE(homePulses());
}

TEST_F(Planting, AnOrangeInTheBasketStaysThere) {
    sowAndWater(*this, Orange);
    growOranges(*this);
    const Sprite& orange = *orangesOnTree().front();
    dragToBasket(*this, orange);
    wait(0.5);
    // Clears the sounds of the first drag, so the count below is that of the second alone.
    forgetEvents();
    dragToBasket(*this, orange);
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 0);
    waitToHear(*this, "Ph1_Orange12.mp3");
}

} // namespace
} // namespace kelmorath::helper
