/*
 * Plays the four race levels in a running game and checks how they are won and lost, how they
 * start, how the car steers and what it meets on the road. Tests open a level through the Race
 * fixture and bring about the moment they need by moving sprites onto the car or out of its way.
 * Results are read from the sprites, the recorded events and the globals IsLevelFailed and
 * carblast_cnt. The fixture's car pointer belongs to the level it was fetched in, so a test that
 * drives on into another level must fetch it again before calling drift() or speed().
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/progress_bar.h"
#include "navigation/globals.h"
#include "race/globals.h"
#include "race/level_failed_popup.h"
#include "race/level_settings.h"
#include "race/playthroughs.h"
#include "race/steering_bot.h"

#include <algorithm>

namespace kelmorath::race {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kLeft{200, 300};
constexpr Vec2 kRight{800, 300};
// Traffic is recognised by this z alone. Nodes other than the cans can share kCanZ, which is why
// cruiseUntil also asks for a Sprite there.
constexpr int kTrafficZ = 3;
constexpr int kCanZ = 100;
constexpr const char* kLevels[] = {"Car_Race_Level_1", "Phase12_CarRaceView", "Car_Race_Level_3",
                                   "Car_Race_Level_Final"};

class Race : public GameTest {
protected:
    // Levels count from 1, the array from 0. The car is looked up after the scene is open, because
    // each opening brings a new one.
    void openLevel(int level) {
        open(kLevels[level - 1], {{"LevelScreenIndex", kFatherAndSonList}});
        car = &sprite("CarRaceView_PlayerCar.png");
    }

    void startLevel(int level) {
        openLevel(level);
        startRace(*this);
    }

    /// How far the car moves sideways in a frame.
    int drift() {
        // Rounded because positions are floats, so that a step can be compared with exactly 7 or
        // -7.
        const float before = car->x();
        step();
        return static_cast<int>(std::lround(car->x() - before));
    }

    /// How far the road comes down in a frame.
    float speed() {
        // The road is the first child of the car's parent. Its y falls as the car drives on, so
        // the difference is positive while the race runs and 0 when it stands still.
        const Node& road = *car->parent()->children().front();
        const float before = road.y();
        step();
        return before - road.y();
    }

    /// Puts the left lane's car just right of the player's. One of the start grid may look the same.
    void putCarInTheWay() { sprites("CarRaceView_Car1.png").back()->setPosition(car->position() + Vec2(20, 0)); }

    /// Holds left until the next frame would bring the car to the edge with that many lives lost.
    void steerToTheBrink(int livesLost) {
        // The car moves 7 a frame, so a car at edge + 5 is still on the road and would be at edge
        // - 2 after the next step. Lives to be lost before that go the same way, by holding left
        // until the car runs off. The finger is still down on return.
        down(kLeft);
        const float edge = levelSettings(which_car_level).road.edgeLo;
        ASSERT_TRUE(waitUntil([&] { return carblast_cnt == livesLost && car->x() > edge && car->x() <= edge + 7; }));
    }

    /// Moves whatever could be met out of the way, for as long as it takes.
    bool cruiseUntil(const std::function<bool()>& condition, Seconds limit = 90) {
        // Runs before the condition in each frame, so cars and cans that turn up during the wait
        // are cleared too. Spikes are not covered, and a test that cruises through them has to
        // move them itself.
        const auto clearRoad = [&] {
            for (Node* node : car->parent()->children()) {
                if (node->z() == kTrafficZ || (node->z() == kCanZ && dynamic_cast<Sprite*>(node))) node->setX(-1000);
            }
            return condition();
        };
        return waitUntil(clearRoad, limit);
    }

    Node& roadTile(std::size_t index) const { return *car->parent()->children().front()->children().at(index); }
    bool isWhole() const { return car->picture() == "CarRaceView_PlayerCar.png"; }
    static std::size_t lives() { return sprites("Life_Race_View_1.png").size(); }
    static ProgressBar& tank() { return *find<ProgressBar>(); }
    // Relies on the clock being the first label found. std::stoi throws if that label does not
    // begin with a number.
    static int clock() { return std::stoi(findAll<Label>().front()->text()); }
    // Counts what is sounding at this moment, whereas timesHeard counts how often a sound was
    // started.
    static long warningsSounding() { return std::ranges::count(audio().activeEffects(), "Time clock.mp3"); }

    // Call it while the failed popup is up. It checks that the lost race stands still, then taps
    // Replay and expects the same level with full lives, clock and tank.
    void expectReplayRebuildsTheLevel() {
        const std::string level = sceneName();
        ASSERT_THAT(findAll<Level_Failed_Popup>(), SizeIs(1));
        const int frozen = clock();
        // Long enough for a running clock to show, and for the Replay button to finish popping in
        // before it is tapped.
        wait(3);
        EXPECT_EQ(clock(), frozen);
        EXPECT_EQ(speed(), 0);
        EXPECT_EQ(timesHeard("Try again!.mp3"), 1);

        tap({517, 403});
        EXPECT_FALSE(IsLevelFailed);
        wait(1.5);
        EXPECT_EQ(sceneName(), level);
        EXPECT_TRUE(isOnShow("Race_Start.png"));
        EXPECT_EQ(lives(), 3U);
        EXPECT_EQ(clock(), 100);
        EXPECT_EQ(tank().percent(), 100);
        EXPECT_TRUE(input().isEnabled());
    }

    Sprite* car = nullptr;
};

// ---- Winning and losing

TEST_F(Race, AllFourLevelsCanBeWonTwiceOver) {
    // The second visit starts with whatever the first left in the globals. Events are forgotten
    // each time, so four cheers mean one for each level of that visit.
    for (int visit = 0; visit < 2; ++visit) {
        forgetEvents();
        openLevel(1);
        ASSERT_NO_FATAL_FAILURE(playCar_Race_Level_1(*this));
        EXPECT_EQ(timesHeard("Boy Excellent Work.mp3"), 4);
        EXPECT_EQ(timesHeard("Sorry level failed.mp3"), 0) << "the bot had to try again";
        EXPECT_THAT(namesOf("store"), IsEmpty());

        // openLevel set the pointer in the first level, and three more scenes have opened since.
        car = &sprite("CarRaceView_PlayerCar.png");
        // After the last win neither the clock nor the tank may still run and turn the win into a
        // loss.
        wait(40);
        EXPECT_EQ(speed(), 0);
        EXPECT_FALSE(IsLevelFailed);
        leaveByHome();
        EXPECT_TRUE(waitForScene("LevelScreen4", 1));
    }
}

TEST_F(Race, ThreeCrashesLoseTheLevel) {
    startLevel(3);
    down(kLeft);
    ASSERT_TRUE(waitUntil([] { return lives() == 2; }, 1));
    // The wreck is shown for between 1.4 and 1.6 s after the crash.
    wait(1.4);
    EXPECT_EQ(car->picture(), "broken_car2.png");
    ASSERT_TRUE(waitUntil([&] { return isWhole(); }, 0.2));
    // The car comes back to the middle of the road. Left is still held, so it may already have
    // moved a step of 7, which the tolerance of 8 allows for.
    EXPECT_NEAR(car->x(), 508, 8);

    // No new touch is needed: the finger is still down and drives the car off the road twice more.
    ASSERT_TRUE(waitUntil([] { return IsLevelFailed; }, 5));
    up(kLeft);
    EXPECT_EQ(lives(), 0U);
    tap({517, 403}); // Replay has not popped in yet.
    EXPECT_TRUE(IsLevelFailed);
    expectReplayRebuildsTheLevel();
}

TEST_F(Race, AnEmptyTankLosesTheLevel) {
    startLevel(1);
    ASSERT_TRUE(waitUntil([] { return IsLevelFailed; }, 80));
    EXPECT_LE(tank().percent(), 2);
    // Time left on the clock shows that it was the tank that lost the race. TheClockLosesTheLevel
    // checks the opposite, fuel left at 0 seconds.
    EXPECT_GT(clock(), 0);
    expectReplayRebuildsTheLevel();
}

TEST_F(Race, TheClockLosesTheLevel) {
    startLevel(2);
    // This style fetches cans, so the fuel lasts, and bumps into cars, so the car is too slow for
    // the clock.
    SteeringBot(*this, SteeringBot::Style::Dawdling).drive();
    EXPECT_EQ(clock(), 0);
    EXPECT_GT(tank().percent(), 2);
    EXPECT_GE(timesHeard("Time clock.mp3"), 1);
    EXPECT_EQ(warningsSounding(), 0);
    expectReplayRebuildsTheLevel();
}

TEST_F(Race, ReplayJustAfterYesLeavesTheInputOn) {
    startLevel(1);
    steerToTheBrink(2);
    // The third life goes in this one frame.
    step();
    up(kLeft);
    wait(1);
    ASSERT_TRUE(IsLevelFailed);
    openExitPopup();
    tapOn(*findLabel("Yes")->parent());
    // Replay is pressed in the short time between the answer and the change of scene. The child
    // must still arrive at the level list, with touch on and the failure cleared.
    ASSERT_TRUE(waitUntil([] { return director().runningScene()->isLeaving(); }, 1));
    down({517, 403});
    ASSERT_TRUE(waitForScene("LevelScreen4", 1));
    EXPECT_TRUE(input().isEnabled());
    EXPECT_FALSE(IsLevelFailed);
}

// ---- The start

TEST_F(Race, EachLevelIsBuiltAndTimedByItsOwnRow) {
    struct Case {
        int level;
        Seconds countdown;
        float firstSpeed, topSpeed;
        int cars;
        std::size_t leastSpikes, mostSpikes;
        Seconds firstCan;
        int ticksOfFuel;
    };
    // The last figure is what the clock loses before the tank is dry with no can fetched: level 1
    // ends at 100 - 66 = 34, level 4 at 100 - 49 = 51.
    for (const Case& expected :
         {Case{1, 10.7, 20, 32, 15, 0, 0, 20, 66}, Case{2, 10.2, 15, 32, 15, 0, 0, 15, 66},
          Case{3, 10.7, 15, 32, 15, 60, 140, 12, 58}, Case{4, 10.2, 15, 29, 10, 201, 201, 8, 49}}) {
        SCOPED_TRACE(expected.level);
        openLevel(expected.level);
        EXPECT_TRUE(findLabel("Level " + std::to_string(expected.level)));
        const Seconds tapped = time();
        startRace(*this);
        const Seconds began = time();
        EXPECT_NEAR(began - tapped, expected.countdown, 0.1);
        EXPECT_EQ(speed(), expected.firstSpeed);
        EXPECT_EQ(std::ranges::count(car->parent()->children(), kTrafficZ, &Node::z), expected.cars);

        const auto spikes = sprites("CarRaceView_Spike.png");
        EXPECT_GE(spikes.size(), expected.leastSpikes);
        EXPECT_LE(spikes.size(), expected.mostSpikes);
        for (float y = 4000; Sprite * spike : spikes) {
            // std::exchange hands back the expected height and moves y on to the next, so the
            // spikes must stand at 4000, 6000, 8000 and so on, in the order found.
            EXPECT_EQ(spike->y(), std::exchange(y, y + 2000));
            // The spikes have been counted and are now put beside the road, so that none slows the
            // car when its top speed is measured.
            spike->setX(-1000);
        }

        ASSERT_TRUE(cruiseUntil([] { return !sprites("PetrolPump.png").empty(); }));
        EXPECT_NEAR(time() - began, expected.firstCan, 0.05);
        ASSERT_TRUE(cruiseUntil([&] { return time() > began + 25; }));
        EXPECT_EQ(speed(), expected.topSpeed);

        // Far enough away that the tank runs dry before the finish.
        sprite("CarRaceView_EndLine.png").setY(100000);
        ASSERT_TRUE(cruiseUntil([] { return IsLevelFailed; }));
        EXPECT_EQ(clock(), 100 - expected.ticksOfFuel);
    }
}

TEST_F(Race, TheStartTapCutsTheVoicesShortAndCountsOnce) {
    const Seconds opened = time();
    openLevel(1);
    wait(6);
    EXPECT_THAT(timesOf("effect", "Tap to start button.mp3"), ElementsAre(testing::DoubleNear(opened + 5.54, 0.05)));

    forgetEvents();
    openLevel(1);
    // Well before 5.54 s, when the voice would ask for the tap.
    wait(2);
    // The taps go on for 13 s or more, past the whole countdown, so later ones fall on the
    // button's place in a running race.
    for (int taps = 0; taps < 26; ++taps) {
        tap({511, 351});
        wait(0.5);
    }
    EXPECT_EQ(timesHeard("Tap to start button.mp3"), 0);
    EXPECT_EQ(timesHeard("Other button.mp3"), 1);
    EXPECT_EQ(timesHeard("321go.mp3"), 1);
    EXPECT_THAT(sprites("CarRaceView_Car6.png"), IsEmpty());
}

// ---- Steering

TEST_F(Race, TheLatestFingerSteersByWhereItCameDown) {
    startLevel(1);
    down(kLeft, 0);
    EXPECT_EQ(drift(), -7);
    // A finger keeps the direction of the side it came down on. Finger 0 came down on the left and
    // steers left even from the right, also once finger 1 has been lifted and it takes over again.
    move(kRight, 0);
    EXPECT_EQ(drift(), -7);
    down(kRight, 1);
    EXPECT_EQ(drift(), 7);
    up(kRight, 1);
    EXPECT_EQ(drift(), -7);
    up(kRight, 0);
    EXPECT_EQ(drift(), 0);
    // The middle of the screen belongs to neither side.
    down({512, 300});
    EXPECT_EQ(drift(), 0);
}

TEST_F(Race, SteeringNeverSticks) {
    startLevel(1); // The lift of the start tap goes unheard.
    down(kLeft, 0);
    down(kRight, 1);
    // Both lifts arrive in one event, which has to release both fingers and not just the first.
    const Input::Finger both[] = {{0, kLeft}, {1, kRight}};
    input().touch(TouchPhase::Ended, both);
    EXPECT_EQ(drift(), 0) << "two fingers lifted at once";

    down(kRight);
    input().touch(TouchPhase::Cancelled, {0, kRight});
    EXPECT_EQ(drift(), 0) << "a cancelled touch";

    down(kRight, 1);
    // The popup takes the lift, so the race does not hear of it and must let go of the finger by
    // itself.
    openExitPopup();
    up(kRight, 1);
    answerExitPopup("No");
    EXPECT_EQ(drift(), 0) << "a lift under the exit popup";
    EXPECT_GT(speed(), 0);
}

TEST_F(Race, AFingerLeftOnTheStartButtonDoesNotSteer) {
    openLevel(1);
    down({500, 351});
    // Outlasts the countdown of 10.7 s, so the finger is still down when the race begins.
    wait(11);
    move({501, 351});
    EXPECT_EQ(drift(), 0);
    // When this finger is lifted, steering must not fall back to the one that has rested on the
    // button since before the start.
    down(kRight, 1);
    up(kRight, 1);
    EXPECT_EQ(drift(), 0);
}

// ---- Things on the road

TEST_F(Race, TheLeftLanesCarIsOnlyABumpInTheFirstLevel) {
    startLevel(1);
    putCarInTheWay();
    wait(1);
    EXPECT_EQ(lives(), 3U);
    EXPECT_LT(car->x(), 500);
    EXPECT_EQ(car->rotation(), 0);
    // Level 1 starts at a speed of 20, so less than 18 shows that the bump slowed the car.
    EXPECT_LT(speed(), 18);
    EXPECT_EQ(timesHeard("car_accident.mp3"), 1);
}

TEST_F(Race, ACarCrashCostsALifeAndLeavesTheCarWhereItWas) {
    startLevel(2);
    // Takes the car off the middle first. Otherwise staying in place could not be told from being
    // put back to the middle, as happens after leaving the road.
    down(kRight);
    wait(0.2);
    up(kRight);
    const float x = car->x();
    putCarInTheWay();
    wait(1.6);
    EXPECT_EQ(lives(), 2U);
    EXPECT_TRUE(isWhole());
    EXPECT_EQ(car->x(), x);
    EXPECT_EQ(timesHeard("car_accident.mp3"), 0);
}

TEST_F(Race, ASpikeShovesAndSlowsTheCarInSilence) {
    startLevel(3);
    wait(2);
    Sprite& spike = sprite("CarRaceView_Spike.png");
    // The spike's position is relative to its parent, so the parent's own is taken off the car's.
    // It sits 20 to the left, which makes the shove go right.
    spike.setPosition(car->position() - spike.parent()->position() + Vec2(-20, 40));
    step();
    EXPECT_EQ(speed(), 15);
    wait(0.5);
    EXPECT_GT(car->x(), 515);
    EXPECT_EQ(lives(), 3U);
    EXPECT_EQ(timesHeard("car_accident.mp3"), 0);
}

TEST_F(Race, ACanAddsFuelAndTimeAndStaysParked) {
    startLevel(2);
    ASSERT_TRUE(cruiseUntil([] { return !sprites("PetrolPump.png").empty(); }));
    Sprite& can = sprite("PetrolPump.png");
    const float fuel = tank().percent();
    const int seconds = clock();
    can.setPosition(car->position());
    step();
    EXPECT_EQ(tank().percent(), fuel + 20);
    wait(0.7);
    // The can gives 3 seconds and one passes during the wait: a clock at 80 would show 82.
    EXPECT_EQ(clock(), seconds + 3 - 1);
    EXPECT_EQ(can.position(), kParked);
    EXPECT_EQ(timesHeard("petrol Collect.mp3"), 1);
}

TEST_F(Race, TheClockWarningSoundsOnceAtATimeAndEndsWithTheLevel) {
    startLevel(1);
    Sprite& finishLine = sprite("CarRaceView_EndLine.png");
    finishLine.setY(1000000);
    const auto cruiseUntilWarning = [&](int count) {
        return cruiseUntil([&] {
            // Filled up in every frame, so that the race lasts until the clock is low.
            tank().setPercent(100);
            return timesHeard("Time clock.mp3") == count;
        });
    };
    ASSERT_TRUE(cruiseUntilWarning(1));
    EXPECT_EQ(clock(), 10);
    // The can lifts the clock above 10 again, so it runs down past the warning a second time. The
    // two must not sound together.
    sprites("PetrolPump.png").back()->setPosition(car->position());
    step();
    ASSERT_TRUE(cruiseUntilWarning(2));
    EXPECT_EQ(warningsSounding(), 1);

    // Puts the finish line at the car, which ends the level while the warning sounds.
    finishLine.setY(0);
    step();
    EXPECT_EQ(warningsSounding(), 0);
}

// ---- Two things in one frame

TEST_F(Race, TwoCrashesAndTheFinishOnTheLastLifeAreOneFailure) {
    startLevel(2);
    steerToTheBrink(2);
    putCarInTheWay();
    sprite("CarRaceView_EndLine.png").setY(0);
    // Leaving the road, hitting the car and crossing the line all fall into this frame. The count
    // must stop at 3, and no win may be cheered.
    step();
    up(kLeft);
    EXPECT_EQ(carblast_cnt, 3);
    EXPECT_EQ(timesHeard("Boy Excellent Work.mp3"), 0);
    expectReplayRebuildsTheLevel();
}

TEST_F(Race, ALostRaceTakesNoCanAndFeelsNoBumpInItsLastFrame) {
    startLevel(2);
    ASSERT_TRUE(cruiseUntil([] { return !sprites("PetrolPump.png").empty(); }));
    steerToTheBrink(2);
    // The can and the car in the way are both met in the very frame in which the last life goes.
    // The sounds are compared with their counts just before, since some may have been heard on the
    // way there.
    sprites("PetrolPump.png").back()->setPosition(car->position());
    sprites("CarRaceView_Car3.png").back()->setPosition(car->position() + Vec2(20, 0));
    // While the cooldown runs a bump would go unnoticed anyway, and the test would prove nothing.
    roadTile(1).stopActions(); // the accident's cooldown
    const float fuel = tank().percent();
    const int cans = timesHeard("petrol Collect.mp3");
    const int bumps = timesHeard("car_accident.mp3");
    step();
    up(kLeft);
    ASSERT_TRUE(IsLevelFailed);
    EXPECT_EQ(tank().percent(), fuel);
    EXPECT_EQ(timesHeard("petrol Collect.mp3"), cans);
    EXPECT_EQ(timesHeard("car_accident.mp3"), bumps);
    expectReplayRebuildsTheLevel();
}

TEST_F(Race, ACrashOnTheFinishLineCostsTheNextLevelNothing) {
    startLevel(2);
    wait(1);
    putCarInTheWay();
    // No frame passes between the two moves, so the crash and the finish come together. The next
    // level has to begin with no life lost.
    sprite("CarRaceView_EndLine.png").setY(0);
    ASSERT_TRUE(waitForScene("Car_Race_Level_3", 2));
    EXPECT_EQ(carblast_cnt, 0);
}

TEST_F(Race, ACrashJustBeforeTheLastFinishDoesNotRestartTheRace) {
    startLevel(4);
    steerToTheBrink(0);
    sprite("CarRaceView_EndLine.png").setY(0);
    // Longer than the 1.6 s a crash takes, so its end comes after the win and must not set the
    // road moving again.
    wait(3);
    EXPECT_EQ(lives(), 2U);
    EXPECT_EQ(timesHeard("Boy Excellent Work.mp3"), 1);
    EXPECT_EQ(speed(), 0);
}

} // namespace
} // namespace kelmorath::race
