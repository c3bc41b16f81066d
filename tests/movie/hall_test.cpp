/*
 * Plays the film hall and judges it by the glasses slots of the skeletons, the clips heard and the
 * scene on show. One test drives the glasses by hand, while the others leave the whole show to
 * `playMovieView`, which returns once the home button pulses, so their waits count from there.
 */
#include "engine/skeleton/skeleton.h"
#include "movie/choices.h"
#include "movie/playthroughs.h"
#include "toolkit/texts.h"
#include "toolkit/vocal_player.h"

namespace kelmorath::movie {
namespace {

struct MovieHall : GameTest {
    /// The boy's first, then Ellena's.
    static std::vector<bool> glassesWorn() {
        std::vector<bool> worn;
        for (Skeleton* viewer : findAll<Skeleton>()) {
            // Unseen skeletons add no entry, so a viewer is told apart only by the place in the
            // list.
            if (canBeSeen(*viewer)) worn.push_back(viewer->findSlot("glass")->color.a == 1);
        }
        return worn;
    }
};

TEST_F(MovieHall, EachPairOfGlassesHasItsOwnReceiver) {
    isSelected3D = true;
    open("MovieView");
    wait(1.1);
    const auto pairs = sprites("MV_glasstrey.png");
    // The path first goes down to y 50 and along it, so the boy's pair reaches Ellena without
    // crossing the boy. She must refuse it and let it slide home.
    drag({gripOf(*pairs[0]), onScreen({300, 50}), onScreen({694, 50}), onScreen({694, 300})});
    wait(0.4);
    EXPECT_EQ(pairs[0]->position(), Vec2(43, 250));
    EXPECT_THAT(glassesWorn(), testing::ElementsAre(false, false));

    dragTo(*this, *pairs[0], {457, 349});
    wait(2.6);
    EXPECT_THAT(glassesWorn(), testing::ElementsAre(true, false));
    dragTo(*this, *pairs[1], {694, 316});
    wait(10);
    EXPECT_THAT(glassesWorn(), testing::ElementsAre(true, true));
}

TEST_F(MovieHall, BothViewersAreHeardOnceThoughTheyEatAndDrinkTogether) {
    for (const auto& [flavour, animation] : {std::pair(1, 2), std::pair(6, 7), std::pair(7, 2)}) {
        SelectedFlavourPopCorn = flavour;
        open("MovieView");
        // The counts below are per show, so clips of the round before must be gone.
        forgetEvents();
        playMovieView(*this);
        wait(10);
        EXPECT_EQ(timesHeard(getFormatedString("MV1_Popcorn%d.mp3", animation)), 1);
        EXPECT_EQ(timesHeard("MV2_Drink.mp3"), 1);
    }
}

TEST_F(MovieHall, TheOutingEndsWithABurstAndTheHallStays) {
    open("MovieView");
    playMovieView(*this);
    EXPECT_THAT(glassesWorn(), testing::ElementsAre(false, false));
    // The popup is due between 1.9 and 2.1 s after the pulsing starts, and the burst comes before
    // it.
    wait(1.9);
    EXPECT_EQ(timesHeard("PARTICLE.mp3"), 1);
    EXPECT_FALSE(IsWellDonePopup);
    wait(0.2);
    EXPECT_TRUE(IsWellDonePopup);
    wait(20);
    EXPECT_EQ(sceneName(), "MovieView");
}

} // namespace
} // namespace kelmorath::movie
