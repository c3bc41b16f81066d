/*
 * Plays the sand castle scene through its stages: heaping sand with the spade, pouring water, then
 * picking a design for a tier and scraping the sand off it. The stages depend on each other, so a
 * test first runs the shared helpers up to the one it examines and then acts with raw touches.
 * Outcomes are read from sprite positions, the sounds heard and the alpha of the sand textures.
 */
#include "beach/playthroughs.h"

#include "beach/castle_boy.h"
#include "beach/castle_tiers.h"
#include "beach/tier_sand.h"
#include "engine/audio/audio.h"
#include "navigation/exit_popup.h"

namespace kelmorath::beach {
namespace {

class SandCastle : public GameTest {
protected:
    SandCastle() { open("BoyMake_ph04"); }

    void waterTheHeap() {
        heapSand(*this);
        pourWater(*this);
    }

    // Relies on the render textures being found in tier order, with tiers counted from 1. Full
    // alpha means untouched sand, so a partly erased pixel counts as having none.
    static bool hasSandAt(int tier, Vec2 point) {
        return findAll<RenderTexture>()[tier - 1]->read(point, {1, 1}).at(0, 0).a == 255;
    }
};

TEST_F(SandCastle, IsDeafForItsFirstThreeSeconds) {
    wait(2.7);
    tapOn(kSpade);
    tapOn("Level.png");
    wait(0.5);
    EXPECT_EQ(find<ExitPopup>(), nullptr);
    EXPECT_THAT(namesOf("effect"), testing::IsEmpty());
    tapOn(kSpade);
    EXPECT_EQ(timesHeard("Ph04_MAKE A HEAP OF SAND .mp3"), 1);
}

TEST_F(SandCastle, ToolsThatAreLetGoSpringBackAndAreExplainedOnce) {
    // Lets go of a tool away from its target. The exit button hides while the tool is held, and
    // within 0.4 s both the button and the tool must be back, the tool at exactly its home.
    const auto fumble = [this](const char* picture, Vec2 home) {
        down(squeezed(home));
        move(squeezed({900, 600}));
        EXPECT_FALSE(isOnShow("Level.png"));
        up(squeezed({900, 600}));
        wait(0.4);
        EXPECT_EQ(sprite(picture).position(), home);
        EXPECT_TRUE(isOnShow("Level.png"));
    };
    waitForOpening(*this);
    fumble(kSpade, {928, 183});
    heapSand(*this);
    fumble(kBucket, {912, 271});
    pourWater(*this);
    EXPECT_EQ(timesHeard("Ph04_MAKE A HEAP OF SAND .mp3"), 1);
    EXPECT_EQ(timesHeard("Ph04_ADD SOME WATER TO IT .mp3"), 1);
    // Dropping the bucket in the wrong place pours nothing, so the one splash belongs to
    // pourWater.
    EXPECT_EQ(timesHeard("water pout on sand heap.mp3"), 1);
}

TEST_F(SandCastle, ABucketCaughtAsItSpringsBackStaysWithTheFinger) {
    heapSand(*this);
    drag({squeezed({912, 271}), squeezed({912, 600})});
    // Catches the bucket wherever it is on its way home, so its current box is asked for instead
    // of a fixed point.
    down(sprite(kBucket).screenBox().center());
    move(squeezed({800, 100}));
    // Long enough for an undisturbed spring back to end. If that movement were still running, it
    // would pull the bucket out of the finger's hold.
    wait(0.4);
    // The bucket rides 50 above the finger: a finger at y 100 holds it at 150.
    EXPECT_LT(glm::distance(sprite(kBucket).position(), {800, 150}), 0.01);
}

TEST_F(SandCastle, TheSpadeCanBeCarriedOnAfterTheExitPopupTookItsLift) {
    waitForOpening(*this);
    tapOn("Level.png");
    down(squeezed({928, 183}));
    move(squeezed({800, 200}));
    // Gives the popup time to open while the spade is held, so the lift that follows goes to the
    // popup and the spade stays where it was.
    wait(0.5);
    up(squeezed({800, 200}));
    answerExitPopup("No");
    EXPECT_TRUE(isOnShow("Level.png"));
    drag({sprite(kSpade).screenBox().center(), squeezed({610, 183})});
    EXPECT_EQ(timesHeard("sand drop.mp3"), 1);
}

TEST_F(SandCastle, EachSpadefulFallsFromTheSpadeAndGrowsTheHeap) {
    waitForOpening(*this);
    const Sprite& falling = *sprites("Ph04_Send.png").back();
    for (int load = 1; load <= 3; ++load) {
        EXPECT_FALSE(isOnShow(kBucket));
        dropSpadeful(*this);
        wait(0.4);
        EXPECT_TRUE(canBeSeen(falling));
        EXPECT_NEAR(falling.y(), 380, 25);
        wait(1.7);
        EXPECT_EQ(falling.position(), Vec2(578, 269));
        // The heap grows by 0.33 for each load, through 0.33 and 0.66 to 0.99, and the bucket
        // replaces the spade only after the third.
        EXPECT_FLOAT_EQ(sprite("Ph04_Send-ruff.png").scale().y, 0.33F * load);
    }
    EXPECT_TRUE(isOnShow(kBucket));
    EXPECT_FALSE(isOnShow(kSpade));
}

TEST_F(SandCastle, TheBoyClapsForTheWaterAndThenIdles) {
    waterTheHeap();
    std::vector<std::string> seen;
    for (int steps = 0; steps < 300; ++steps) {
        const std::string now(find<CastleBoy>()->animation());
        // Keeps only changes: a name that repeats from step to step is stored once, and steps
        // without an animation are skipped.
        if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
        step();
    }
    EXPECT_THAT(seen, testing::ElementsAre("Clapping_Step_1", "Clapping_Step_2", "Clapping_Step_3", "Idle_EB"));
}

TEST_F(SandCastle, AShutPanelTakesNoTapAndAnEarlyPickShutsItForGood) {
    waterTheHeap();
    // Taps the places of the thumbs while the panel is still shut.
    for (const float y : {622, 532, 432, 332}) tap(squeezed({134, y}));
    EXPECT_EQ(timesHeard("castle Swoosh.mp3"), 0);

    const Sprite& panel = sprite("Ph04_Panel_Full.png");
    // Picks while the panel is still growing. The rest of its opening must not bring it back,
    // hence the exact zero scale after three seconds.
    ASSERT_TRUE(waitUntil([&] { return panel.scale().y > 0.4; }, 4));
    tapOn("Ph04_Castel02_Thumb01.png");
    wait(3);
    EXPECT_EQ(panel.scale(), Vec2(0, 0));
    EXPECT_TRUE(isOnShow("Ph04_Castel02_Object-1.png"));
    // Nothing has been picked for the second tier yet, and it stands there in design 3.
    EXPECT_TRUE(isOnShow("Ph04_Castel03_Object-2.png"));
}

TEST_F(SandCastle, TheNextTierCannotBePickedUntilItsPanelIsOpen) {
    waterTheHeap();
    pickDesign(*this, 1, 1);
    scrapeTier(*this, 1);
    const Seconds done = timesOf("effect", "castle panel close.mp3").at(0);
    while (!isOnShow(kSpade) && time() < done + 3) tapOn("Ph04_Castel01_Thumb02.png");
    // The taps begin as soon as the tier is done, so the time at which one is accepted shows when
    // the next panel starts to take them: about two seconds later.
    EXPECT_NEAR(time() - done, 2.0, 0.1);
    EXPECT_TRUE(isOnShow("Ph04_Castel01_Object-2.png"));
}

// A checkpoint without sand over it would demand scraping where the player sees nothing left to
// remove.
TEST_F(SandCastle, SandCoversEveryPointThatMustBeScraped) {
    waitForOpening(*this);
    for (int tier = 1; tier <= kTierCount; ++tier) {
        for (const Vec2 point : tierNumbered(tier).castleCheckpoints) {
            EXPECT_TRUE(hasSandAt(tier, raised(point))) << "tier " << tier << ": " << point.x << ", " << point.y;
        }
    }
}

TEST_F(SandCastle, ScrapingErasesOnlyItsTierAndGoesOnWhereItWasLeft) {
    waterTheHeap();
    pickDesign(*this, 1, 1);
    const Vec2 rest = squeezed({640, 420});
    drag({squeezed({928, 183}), squeezed({640, 200}), rest});
    EXPECT_FALSE(hasSandAt(1, {630, 445}));
    EXPECT_TRUE(hasSandAt(1, {470, 480}));
    EXPECT_TRUE(hasSandAt(2, {630, 380}));
    EXPECT_TRUE(hasSandAt(3, {630, 250}));
    // The spade stays where the finger left it, 35 above the finger's y of 420, and does not
    // spring home as it does before the heap is made.
    EXPECT_LT(glm::distance(sprite(kSpade).position(), {640, 455}), 0.01);
    EXPECT_GT(timesHeard("remove sand with shovel.mp3"), 0);
    EXPECT_THAT(audio().activeEffects(), testing::Not(testing::Contains("remove sand with shovel.mp3")));

    // This pass misses the rightmost point, which the first one took.
    drag({rest, squeezed({580, 420}), squeezed({560, 450}), squeezed({440, 450})});
    EXPECT_EQ(timesHeard("castle panel close.mp3"), 1);
    EXPECT_FALSE(canBeSeen(*findAll<RenderTexture>()[0]));
    EXPECT_EQ(timesHeard("Ph04_REMOVE THE EXTRA SAND .mp3"), 1);
}

// One long leap from x 900 to 200 erases the sand along its line, yet the checkpoints it passes
// over do not count, so the tier stays unfinished.
TEST_F(SandCastle, ASwipeThatSkipsThePointsErasesButDoesNotFinish) {
    waterTheHeap();
    pickDesign(*this, 1, 1);
    down(squeezed({928, 183}));
    move(squeezed({900, 450}));
    move(squeezed({200, 450}));
    up(squeezed({200, 450}));
    EXPECT_FALSE(hasSandAt(1, {550, 480}));
    EXPECT_EQ(timesHeard("castle panel close.mp3"), 0);
}

} // namespace
} // namespace kelmorath::beach
