/*
 * Follows the two talking scenes, the beach walk and the ice cream stall, against their
 * timetables. Tests open a scene through begin, which clears the recorded events and gives the
 * starting time, and compare later sounds and states with that time. Tap handling differs between
 * the two: the walk ignores taps, while the ice cream talk moves on with them except during its
 * pauses. Further tests cover the fish and boats, leaving for the maps, and repeated visits.
 */
#include "beach/playthroughs.h"

#include "engine/skeleton/skeleton.h"
#include "navigation/globals.h"
#include "toolkit/speech_panel.h"

namespace kelmorath::beach {
namespace {

using testing::ElementsAre;

class Beach : public GameTest {
protected:
    /// Returns the time at which it opened.
    Seconds begin(const std::string& scene) {
        // Events are cleared after opening, so those a test finds belong to this visit and not to
        // an earlier one.
        open(scene);
        forgetEvents();
        return time();
    }

    static SpeechPanel& panel() { return *find<SpeechPanel>(); }
    void skip() { tapOn(*panel().skipButton); }
};

/// Each wait in a chain of them may end a step late.
auto isNear(Seconds time) {
    return testing::DoubleNear(time, 4 * kStep);
}

TEST_F(Beach, EverySceneCanBePlayedTwiceAndLeftByHome) {
    const std::pair<const char*, void (*)(GameTest&)> scenes[] = {
        {"BeachWalk", playBeachWalk}, {"BoyMake_ph04", playBoyMake_ph04}, {"BeachIceCream", playBeachIceCream}};
    // The second round shows that nothing left over from the first visit keeps a scene from
    // playing to its end.
    for (int visit = 0; visit < 2; ++visit) {
        for (const auto& [scene, play] : scenes) {
            // The list index decides where the home button leads, here to LevelScreen6.
            open(scene, {{"LevelScreenIndex", kBeachList}});
            ASSERT_NO_FATAL_FAILURE(play(*this)) << scene;
            leaveByHome();
            ASSERT_TRUE(waitForScene("LevelScreen6", 2));
        }
    }
}

TEST_F(Beach, FishWaitBeforeTheyLeapAndBoatsComeRoundAgain) {
    begin("BeachWalk");
    const auto fish = sprites("Ph7_Fish-0.png");
    ASSERT_EQ(fish.size(), 7U);
    EXPECT_FALSE(waitUntil([] { return isOnShow("Ph7_Fish-1.png"); }, 1.9));
    // Fish leap at different times and show the picture only briefly, so each one seen is
    // remembered until all seven have had their turn.
    std::set<const Sprite*> leapt;
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const Sprite* each : sprites("Ph7_Fish-3.png")) leapt.insert(each);
            return leapt.size() == fish.size();
        },
        9));

    begin("BeachWalk");
    wait(75);
    const auto boats = sprites("Ph7_Boat.png");
    // Both runs end at x 1200. After 75 s the first boat is halfway from -200, at 500, and the
    // second is three quarters of the way from 931, at 1132.75. The wider tolerance for y leaves
    // room for bobbing.
    EXPECT_NEAR(boats[0]->x(), -200 + 1400 / 2.0, 2);
    EXPECT_NEAR(boats[1]->x(), 931 + 269 * 0.75, 2);
    EXPECT_NEAR(boats[0]->y(), 490, 5.1);
}

TEST_F(Beach, TheWalkKeepsItsTimetableWhateverIsTouched) {
    const Seconds start = begin("BeachWalk");
    wait(9);
    tap({512, 140});
    // At 9 s the father's line is on the panel. It is a single text but two clips, due at 5.52 and
    // 7.01, and the next speaker follows at 11.42, so a tap that skipped ahead would show here.
    EXPECT_EQ(panel().speakerPortrait->picture(), "CommonStory_Dad.png");
    EXPECT_THAT(panel().storyLabel->text(), testing::StartsWith("Yeah it is. It is the same"));
    playBeachWalk(*this);

    // The 9 s waited above are included. The home button pulses half a second after the particle
    // sound at 14.22.
    EXPECT_THAT(time() - start, isNear(14.72));
    EXPECT_FALSE(panel().isVisible());
    const std::pair<const char*, Seconds> clips[] = {
        {"This beach is so beautiful. I loved it.mp3", 2.0},
        {"Yeah it is.mp3", 5.52},
        {"It is the same beach I used to come in my childhood with my father.mp3", 7.01},
        {"Oh that's great!.mp3", 11.42},
        {"PARTICLE.mp3", 14.22},
    };
    for (const auto& [clip, due] : clips)
        EXPECT_THAT(timesOf("effect", clip), ElementsAre(isNear(start + due))) << clip;

    wait(13);
    EXPECT_FLOAT_EQ(find<Skeleton>()->x(), 1657.75);
    EXPECT_EQ(find<Skeleton>()->animation(), "Walk_step_2");
}

TEST_F(Beach, TheIceCreamTalkTakesTapsOnlyBetweenItsPauses) {
    begin("BeachIceCream");
    // Comes before the talk accepts taps, so the panel is still on its first step 2.5 s later.
    skip();
    wait(2.5);
    EXPECT_EQ(panel().step(), 0);

    // Impatient taps cut each line off, and those during the walk are lost.
    for (int taps = 0; taps < 6; ++taps) skip();
    // Three of the six taps count, and the other three fall into the pause for the walk.
    EXPECT_EQ(panel().step(), 3);
    EXPECT_THAT(namesOf("effect_stop"), testing::Contains("Dad! Look, there's an ice cream trolley.mp3"));
    wait(1);
    EXPECT_EQ(panel().storyLabel->text(), "Come on, then.");
    wait(1);
    EXPECT_FALSE(panel().isVisible());
    // The button is hidden by now, and this tap must not skip the shopkeeper's line that comes
    // next.
    skip();

    wait(3);
    const auto people = findAll<Skeleton>();
    EXPECT_EQ(panel().speakerPortrait->picture(), "CommonStory_ShopKeeper.png");
    EXPECT_EQ(people[0]->animation(), "Lipsing");
    EXPECT_FLOAT_EQ(people[1]->x(), 408);

    const Seconds ordered = time();
    skip();
    skip();
    ASSERT_TRUE(waitUntil([this] { return homePulses(); }, 7));
    EXPECT_THAT(time() - ordered, isNear(5.87));
    // The particle sound precedes the pulsing home button by 2.5 s.
    EXPECT_THAT(timesOf("effect", "PARTICLE.mp3"), ElementsAre(isNear(ordered + 3.37)));
    EXPECT_EQ(panel().step(), 4);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(people[0]->current(1)) << "the shopkeeper has stopped moving";
}

// The two taps are one unit of x apart: 61 lies outside the hot spot and 60 inside it.
TEST_F(Beach, OnlyAnExactTouchOnTheHotSpotLeavesForTheChapterMap) {
    begin("BeachIceCream");
    wait(1.2);
    tap(squeezed({61, 708}));
    wait(0.6);
    ASSERT_EQ(sceneName(), "BeachIceCream");

    tap(squeezed({60, 708}));
    EXPECT_TRUE(waitForScene("LevelScreen", 1));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
    // The scene is left before its first line is due, and that line must not be heard over the
    // map.
    EXPECT_EQ(timesHeard("Dad! Look, there's an ice cream trolley.mp3"), 0);
}

} // namespace
} // namespace kelmorath::beach
