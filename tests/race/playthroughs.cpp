/*
 * Plays races through the screen: each level is started by its button, driven by a SteeringBot
 * and, if lost, tried again through Replay, and a win leads on to the next level until the last
 * one pulses its home button.
 */
#include "race/playthroughs.h"

#include "race/globals.h"
#include "race/steering_bot.h"

namespace kelmorath::race {

void startRace(GameTest& game) {
    ASSERT_TRUE(game.waitUntil([] { return !director().isFading(); }, 2));
    game.tapOn("Race_Start.png");
    const Sprite& finishLine = sprite("CarRaceView_EndLine.png");
    // The finish line comes down with the road, so its first move marks the start. The countdown
    // takes up to 10.7 s, within the limit of 11.
    const float atRest = finishLine.y();
    ASSERT_TRUE(game.waitUntil([&] { return finishLine.y() < atRest; }, 11));
}

void playRaceLevel(GameTest& game) {
    constexpr int kTries = 8;
    for (int tried = 0; tried < kTries; ++tried) {
        ASSERT_NO_FATAL_FAILURE(startRace(game));
        SteeringBot(game).drive();
        if (!IsLevelFailed) {
            // The bot also gives up after 120 s, with neither a win nor a loss, and this tells
            // that case from a win.
            ASSERT_TRUE(director().isFading() || game.homePulses()) << "the race never ended";
            return;
        }
        game.wait(1);
        game.tapOn("REplay_Car_Race_btn.png");
        game.wait(1);
    }
    FAIL() << "lost " << game.sceneName() << " every time";
}

void playCar_Race_Level_1(GameTest& game) {
    for (const char* level : {"Car_Race_Level_1", "Phase12_CarRaceView", "Car_Race_Level_3", "Car_Race_Level_Final"}) {
        ASSERT_TRUE(game.waitForScene(level, 2));
        ASSERT_NO_FATAL_FAILURE(playRaceLevel(game));
    }
    ASSERT_TRUE(game.homePulses());
}

} // namespace kelmorath::race
