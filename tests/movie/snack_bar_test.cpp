/*
 * Covers the popcorn machine, the flavour spouts and the juice spouts. Tests measure how long
 * loops sound, and check that taps and drops at the wrong moment or place change nothing. The
 * flavour and the juice live in globals, which the scenes read, set or reset, so some tests write
 * them before opening.
 */
#include "engine/scene/particle_system.h"
#include "movie/choices.h"
#include "movie/playthroughs.h"
#include "toolkit/texts.h"

#include <algorithm>

namespace kelmorath::movie {
namespace {

struct MovieSnacks : GameTest {
    Seconds timePlayed(const std::string& loop) const {
        // Takes the first start and the first stop, so events of an earlier round must be
        // forgotten first. `at` throws if the loop was not played or not stopped.
        return timesOf("effect_stop", loop).at(0) - timesOf("effect", loop).at(0);
    }
};

TEST_F(MovieSnacks, EachCupTakesItsOwnNumberOfPieces) {
    for (const auto& [cup, pieces] : {std::pair(1, 13), std::pair(2, 17), std::pair(3, 19)}) {
        open("PopCornView");
        forgetEvents();
        // Gathered while the machine's scene is the current one; afterwards the next scene is, and
        // the pieces are counted through these pointers.
        const auto popcorn = sprites("PCV_Popcorn.png");
        playPopCornView(*this, cup);
        EXPECT_EQ(sceneName(), "PopCornFlavourView");
        // The machine is still there, fading out.
        EXPECT_EQ(std::ranges::count_if(popcorn, [](Sprite* each) { return each->x() > 700 && each->x() < 900; }),
                  pieces);
        EXPECT_THAT(timePlayed("popcorn pop.mp3"), isAbout(8.6));
        // Each piece after the second adds 0.2 s: 13 pieces take 2.85 s, 17 take 3.65 s and 19
        // take 4.05 s.
        EXPECT_THAT(timePlayed("pop corn take in bucket.mp3"), isAbout(0.65 + 0.2 * (pieces - 2)));
    }
}

TEST_F(MovieSnacks, TheSwitchWorksOnceAndACupThatIsLetGoReturns) {
    open("PopCornView");
    // The taps come after 4, 4.6, 7.6 and 15.6 s of waiting. The first is too early, the second
    // starts the machine, and the others must not sound the switch again.
    for (const Seconds pause : {4.0, 0.6, 3.0, 8.0}) {
        wait(pause);
        tapOn("PCV_MachineParts_9.png");
    }
    EXPECT_THAT(timesOf("effect", "popcorn machine on off.mp3"), testing::ElementsAre(testing::Gt(4.5)));

    const Sprite& cup = sprite("PCV_Plate_1.png");
    dragTo(*this, cup, {200, 500});
    EXPECT_FALSE(isOnShow("PCV_PopCornPLateText_1.png"));
    wait(0.5);
    EXPECT_EQ(cup.position(), Vec2(266, 205));
    EXPECT_TRUE(isOnShow("PCV_PopCornPLateText_1.png"));

    dragTo(*this, sprite("PCV_Plate_3.png"), {720, 521});
    // The place is taken by the third cup. No wait follows, so the first cup must not have left
    // its spot at all.
    dragTo(*this, cup, {720, 521});
    EXPECT_EQ(cup.position(), Vec2(266, 205));
}

TEST_F(MovieSnacks, EverySpoutPoursForTwoSeconds) {
    for (int number = 1; number <= 7; ++number) {
        open("PopCornFlavourView");
        forgetEvents();
        playPopCornFlavourView(*this, number);
        // Over the seven rounds the juice runs from 7 down to 1 and the glass goes 2, 3, 1 and
        // round again, so every spout and every glass gets a turn.
        playPopCornJuiceView(*this, 8 - number, 1 + number % 3);
        EXPECT_THAT(timePlayed("salt tap.mp3"), isAbout(2));
        EXPECT_THAT(timePlayed("Juice Pour.mp3"), isAbout(2));

        ASSERT_EQ(sceneName(), "billScreen");
        EXPECT_EQ(sprites(getFormatedString("PCF_MachineParts_%d.png", number)).size(), 1);
        EXPECT_EQ(sprites(getFormatedString("PCJ_JUceInGlass_%d.png", 8 - number)).size(), 1);
    }
}

TEST_F(MovieSnacks, TheChoiceIsFinalAndNoOtherSpoutTakesTheTub) {
    SelectedFlavourPopCorn = 4;
    open("PopCornFlavourView");
    // At 3 s the spouts do not listen yet, and 0.3 s later they do. Of the two taps that follow,
    // the first decides.
    wait(3);
    tapOn("popcorn_flavour_ON_1.png");
    EXPECT_EQ(SelectedFlavourPopCorn, 4);
    wait(0.3);
    tapOn("popcorn_flavour_ON_2.png");
    tapOn("popcorn_flavour_ON_7.png");
    EXPECT_EQ(SelectedFlavourPopCorn, 2);

    wait(1.6);
    const Sprite& tub = sprite("PCV_Plate_3.png");
    // This is a drop away from the chosen spout: the tub slides home and the hand points the way
    // again.
    dragTo(*this, tub, {722, 500});
    wait(0.4);
    EXPECT_EQ(tub.position(), Vec2(512, 120));
    EXPECT_TRUE(isOnShow("IndicationHand.png"));

    dragTo(*this, tub, {258, 497});
    wait(1);
    // The tub was let go at y 497 and is drawn to its filling place under the spout.
    EXPECT_EQ(tub.position(), Vec2(258, 440));
    EXPECT_TRUE(isOnShow("popcorn_flavour_Off_2.png"));
    EXPECT_EQ(find<ParticleSystem>()->file(), "Phs7_Onion_Popcorn.plist");
}

TEST_F(MovieSnacks, TheJuiceIsChosenAfreshAndOnlyOneGlassIsFilled) {
    SelectedJuice = 5;
    open("PopCornJuiceView");
    // Opening resets the juice to 1, unlike the flavour, which keeps its old value until a spout
    // is tapped.
    EXPECT_EQ(SelectedJuice, 1);
    tapOn("Juice_off_4.png");
    wait(1.6);
    dragTo(*this, sprite("PCJ_CupBottle_1.png"), {495, 542});
    // The first glass already stands under the spout, so the third must stay where it is.
    dragTo(*this, sprite("PCJ_CupBottle_3.png"), {495, 542});
    EXPECT_EQ(sprite("PCJ_CupBottle_1.png").position(), Vec2(495, 423));
    EXPECT_EQ(sprite("PCJ_CupBottle_3.png").position(), Vec2(763, 135));
    EXPECT_TRUE(isOnShow("PCJ_JUceInGlass_4.png"));
}

} // namespace
} // namespace kelmorath::movie
