/*
 * Holds the baby-care phases that are played by dragging to their moves, moods, timing and
 * mistakes. A table drives the rules that the seven phases share or differ in by a value, and
 * single tests below cover what is peculiar to one phase. Most play goes through `waitForMove`,
 * `route` and `makeMoves`; the route is read off the star and the arrow, so a move has to be on
 * show first. Moments are compared with the log of sounds and other events.
 */
#include "babycare/drag_phases.h"
#include "babycare/playthroughs.h"

namespace kelmorath::babycare {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

int mistakes() {
    return overlay().getNumberOfWrongAction();
}

std::string moodWord() {
    // Relies on the word being the cloud's last child; a node of another type there makes the cast
    // throw.
    const auto pieces = find<MoodCloud>()->children();
    return dynamic_cast<Label&>(*pieces.back()).text();
}

/// "L", "R", "U" or "D", or two of them for a diagonal.
std::string headingOf(Vec2 way) {
    // Brought to length 1 so that 0.4 means the same for short and long drags: (100, 20) becomes
    // about (0.98, 0.20) and reads "R", while (100, 100) becomes (0.71, 0.71) and reads "UR".
    way = glm::normalize(way);
    return std::string(way.y > 0.4 ? "U" : way.y < -0.4 ? "D" : "") + (way.x > 0.4 ? "R" : way.x < -0.4 ? "L" : "");
}

/// Well off the arrow, and off the home button.
constexpr Vec2 kAstray{900, 20};

struct Drags {
    const char* name;
    // Counted from the opened phase.
    Seconds firstMoveAt;
    // One heading for each of the ten moves, with a space after the last too, as the test builds
    // its string that way.
    const char* headings;
    const char* moods;
    // What pressing and lifting on the star without a drag costs.
    int mistakesForALift;
    // Whether straying from the star counts as a mistake even before the first move is shown.
    bool hiddenStarAnswers;
};

constexpr Drags kDrags[] = {
    {"Phase_11", 4.1, "L R L R U D U U D U ", "Crying Crying Sleepy Sleeping ", 1, true},
    {"Phase16", 6.4, "L R L R U D L R L R ", "Calm Smiling Giggling Laughing ", 1, false},
    {"Phase42", 6.1, "D U L R DR UL D U DL UR ", "Sobbing Crying Calm Smiling ", 1, false},
    {"Phase_38", 8.5, "R L R L U D U D U D ", "Calm Smiling Giggling Laughing ", 0, true},
    {"Phase40", 6.5, "L R L R L R L R L R ", "Sobbing Crying Sleepy Sleeping ", 0, true},
    {"Phase10", 5.0, "U D U D U D U D U D ", "Sobbing Crying Calm Smiling ", 0, false},
    {"Phase4", 3.3, "R L R L R L R L R L ", "Sobbing Crying Sleepy Sleeping ", 1, false},
};

struct BabyCareDrags : GameTest, testing::WithParamInterface<Drags> {
    BabyCareDrags() { open(GetParam().name); }

    // `star` finds the sprite whether or not it is visible, so this can also be used between
    // moves.
    void strayFromStar() {
        down(star().screenBox().center());
        move(kAstray);
        up(kAstray);
    }
};

TEST_P(BabyCareDrags, ShowsItsMovesAndMoodsInOrderAndOnTime) {
    std::string headings, moods;
    Seconds due = time() + GetParam().firstMoveAt;
    for (int made = 0; made < 10; ++made) {
        waitForMove(*this);
        EXPECT_NEAR(time(), due, 0.05) << "move " << made + 1;
        headings += headingOf(route().back() - route().front()) + " ";
        // The cloud is up at some moves only, so ten moves yield four moods.
        if (canBeSeen(*find<MoodCloud>())) moods += moodWord() + " ";
        makeMoves(*this, 1);
        // The next move is timed from the sound of this drag and not from the drag's end: 4.5 s
        // after the second, fourth and seventh moves, 1 s after the others.
        due = timesOf("effect", "ph11_left-right drag.mp3").back() + (made == 1 || made == 3 || made == 6 ? 4.5 : 1.0);
    }
    EXPECT_EQ(headings, GetParam().headings);
    EXPECT_EQ(moods, GetParam().moods);

    wait(10);
    EXPECT_FALSE(star().isVisible());
    // After the tenth move `due` is 1 s past its sound, so the win is stored 3 s after that sound.
    EXPECT_THAT(timesOf("store", *completionKey(Current_View)), ElementsAre(isAbout(due + 2.0)));
}

TEST_P(BabyCareDrags, StrayingCostsOneMistakeAndTheCheckpoints) {
    waitForMove(*this);
    const auto way = route();
    // A route round a bend has a middle point of its own; a straight one has two points, so the
    // arrow's centre stands in.
    const Vec2 middle = way.size() > 2 ? way[1] : arrow().screenBox().center();
    down(way.front());
    // Far enough to pass some of the way, but short of the middle.
    slide(way.front(), way.front() + (middle - way.front()) * 0.6F);
    move(kAstray);
    // "Phase_38" counts the mistake when the finger lifts, the others as soon as it leaves the
    // arrow. After the lift they agree.
    EXPECT_EQ(mistakes(), sceneName() == "Phase_38" ? 0 : 1);
    up(kAstray);
    EXPECT_EQ(mistakes(), 1);
    EXPECT_TRUE(isOnShow("Wrong_Sign.png") || isOnShow("indication_close.png"));

    tapOn(star());
    // Holds even in the phases where a mere lift costs a mistake, because for a moment after a
    // mistake touches do not count.
    EXPECT_EQ(mistakes(), 1) << "locked out";
    wait(1);
    EXPECT_FALSE(isOnShow("Wrong_Sign.png") || isOnShow("indication_close.png"));

    // A leap to the far end would do if the checkpoints so far had been kept.
    down(way.front());
    for (int moves = 0; moves < 5; ++moves) move(way.back());
    EXPECT_EQ(overlay().getProgressValue(), 0);
}

TEST_P(BabyCareDrags, ALiftOnTheArrowOrADragFromElsewhereMakesNoMove) {
    waitForMove(*this);
    auto way = route();
    // Puts the finger down three tenths of the way along the first stretch, while the rest of the
    // route stays as it was.
    way.front() += (way[1] - way.front()) * 0.3F;
    drag(way);
    EXPECT_EQ(mistakes(), 0);

    tapOn(star());
    EXPECT_EQ(mistakes(), GetParam().mistakesForALift);
    EXPECT_EQ(overlay().getProgressValue(), 0);

    // The same drag that did nothing above. In "Phase_38" the tap in between has left a drag open,
    // so there it now completes the move.
    drag(way);
    EXPECT_EQ(overlay().getProgressValue(), sceneName() == "Phase_38" ? 1 : 0) << "only there does a drag go on";
}

TEST_P(BabyCareDrags, TheHiddenStarAnswersInSomePhases) {
    strayFromStar();
    EXPECT_EQ(mistakes(), GetParam().hiddenStarAnswers ? 1 : 0);
}

TEST_P(BabyCareDrags, ALostPhaseCannotBeWon) {
    makeMoves(*this, 9);
    waitForMove(*this);
    // The phase ends before its popup is up. The drags after this loop fall into that gap, where a
    // tenth move must no longer count.
    while (!overlay().hasEnded()) {
        // A little longer than the lockout after a mistake, so that each straying is counted.
        wait(1.05);
        strayFromStar();
    }
    while (result().empty()) drag(route());
    wait(5);
    EXPECT_EQ(overlay().getProgressValue(), 9);
    EXPECT_EQ(result(), "Failed");
}

INSTANTIATE_TEST_SUITE_P(All, BabyCareDrags, testing::ValuesIn(kDrags),
                         [](const auto& test) { return test.param.name; });

using BabyCareDrag = GameTest;

TEST_F(BabyCareDrag, TwoMovesBeforeTheFirstMoodStillGetAFaceInTheCloud) {
    open("Phase_11");
    // Given by its coordinates because the move is not on show yet, and `route` throws without an
    // arrow.
    drag({squeezed({548, 303}), squeezed({400, 303})});
    makeMoves(*this, 1);
    ASSERT_EQ(find<MoodCloud>()->face, nullptr);
    waitForMove(*this);
    EXPECT_EQ(find<MoodCloud>()->face->animation(), "crying ( stage_1)");
    // With the two before, these make ten moves, so the phase is also played to its last dot.
    makeMoves(*this, 8);
}

TEST_F(BabyCareDrag, AMoveBeforeTheFirstMoodLeavesTheCloudItsProperWord) {
    open("Phase_38");
    drag({squeezed({375, 331}), squeezed({620, 330})});
    ASSERT_EQ(overlay().getProgressValue(), 1);
    wait(8);
    // The first of this phase's moods, so the early move has not shifted the row by one.
    EXPECT_EQ(moodWord(), "Calm");
}

TEST_F(BabyCareDrag, AMoodVoicedLateIsNotLeftLoopingUnderTheNext) {
    open("Phase_38");
    // The two calls below follow each other with no game time between, so the second has to
    // silence the first.
    const auto voice = [](const char* clip) { find<MoodCloud>()->voice({"Calm", kLooksCalm, clip}); };
    voice("View_16_kid calm.mp3");
    voice("kid giggling.mp3");
    EXPECT_THAT(audio().activeEffects(), ElementsAre("kid giggling.mp3"));
}

TEST_F(BabyCareDrag, AStrayingWhoseLiftWasLostDoesNotSpoilTheNextDrag) {
    open("Phase_38");
    waitForMove(*this);
    down(star().screenBox().center());
    move(kAstray);
    // With the input off the lift never reaches the phase, which is left in the middle of a
    // straying.
    input().setEnabled(false);
    up(kAstray);
    input().setEnabled(true);
    tapOn(star());
    // A lift on the star costs nothing in this phase, so a mistake here could only come from the
    // old straying.
    EXPECT_EQ(mistakes(), 0);
    makeMoves(*this, 1);
}

TEST_F(BabyCareDrag, TheCryingBabysClockSlowsDownAtTheSecondDrag) {
    open("Phase_11");
    const Sprite& hand = sprite("kato_2.png");
    makeMoves(*this, 1);
    const auto degreesIn = [&](Seconds duration) {
        const float before = hand.rotation();
        wait(duration);
        return hand.rotation() - before;
    };
    // 90 degrees in 4 s is a full turn in 16 s; after the second drag, 120 degrees in 25 s is one
    // in 75 s.
    EXPECT_THAT(degreesIn(4), FloatNear(90, 1));
    makeMoves(*this, 1);
    EXPECT_THAT(degreesIn(25), FloatNear(120, 1));
}

TEST_F(BabyCareDrag, TheRockingBedsClockStartsWithAnyTouch) {
    open("Phase4");
    wait(1);
    const Seconds touched = time();
    tap(kAstray);
    // The tap itself is no mistake. The first one comes when the clock has gone round, 30 s after
    // the touch and not after the opening.
    ASSERT_TRUE(waitUntil([] { return mistakes() == 1; }));
    EXPECT_THAT(time(), isAbout(touched + 30));
}

TEST_F(BabyCareDrag, TheBabyCriesUntilJustAfterTheNextMove) {
    open("Phase_11");
    waitForMove(*this);
    // Leaves the move unmade long enough for the bawling to start, so that the next drag has
    // something to stop.
    wait(10);
    makeMoves(*this, 1);
    wait(1);
    EXPECT_THAT(timesOf("effect_stop", "ph11_kid bawling.mp3"),
                ElementsAre(isAbout(timesOf("effect", "ph11_left-right drag.mp3").back() + 0.8)));
    makeMoves(*this, 9);
    EXPECT_EQ(timesHeard("ph11_come on be quite  now.mp3"), 2);
}

TEST_F(BabyCareDrag, AComplimentHardOnAnotherIsSkipped) {
    open("Phase_38");
    playDragPhase(*this);
    EXPECT_EQ(timesHeard("yeas you are loving it.mp3"), 1);
    // Still zero when the phase is over: the second compliment is dropped, not put off.
    EXPECT_EQ(timesHeard("it shows from your face.mp3"), 0);
    EXPECT_EQ(timesHeard("PARTICLE 1.mp3"), 0);
}

TEST_F(BabyCareDrag, InAnotherLanguageTheCloudHasNoWordButStillAFaceAndASound) {
    LanguageID = kGameLanguage + 1;
    open("Phase10");
    // Restored at once, since the global outlives the test. The cloud comes up later and still has
    // no word, so the language at the opening decides.
    LanguageID = kGameLanguage;
    waitForMove(*this);
    const auto& cloud = *find<MoodCloud>();
    EXPECT_FALSE(dynamic_cast<Label&>(*cloud.children().back()).isShown());
    EXPECT_EQ(cloud.face->animation(), "crying ( stage_1)");
    EXPECT_EQ(timesHeard("P10_kid sobbing.mp3"), 1);
}

TEST_F(BabyCareDrag, PicturesCollideOnlyWhereBothHavePixels) {
    const auto disc = [](Vec2 position) {
        auto made = makeNode<Sprite>("hidden copy.png");
        made->setPosition(position);
        return made;
    };
    const auto first = disc({100, 100});
    EXPECT_TRUE(DragPhase::isCollisionBetweenSpriteA(*first, *disc({115, 100}), true));
    // 21 apart both ways the boxes overlap, but the discs, about 29.7 apart from centre to centre,
    // do not. The last argument chooses whether pixels are compared or just boxes.
    EXPECT_TRUE(DragPhase::isCollisionBetweenSpriteA(*first, *disc({121, 121}), false));
    EXPECT_FALSE(DragPhase::isCollisionBetweenSpriteA(*first, *disc({121, 121}), true));
    EXPECT_FALSE(DragPhase::isCollisionBetweenSpriteA(*first, *disc({130, 100}), false));
}

} // namespace
} // namespace kelmorath::babycare
