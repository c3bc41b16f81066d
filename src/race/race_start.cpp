// From the start overlay to the first frame of driving.

#include "race/race_layer.h"

namespace kelmorath::race {

void RaceLayer::ViewStart() {
    audio().playEffect("Touch on the right or left side of the screen to change the side of the car.mp3");
    PlayVocal_G("Tap to start button.mp3", 4.54);
}

void RaceLayer::pressStart() {
    // From here on a press steers and no longer looks for the start button.
    startTapped_ = true;
    settingPanel->EnableTouch();
    audio().stopAllEffects();
    stopActions();
    hintLayer->HideHint();
    TouchMethod(1.5);
    // onTouchesBegan has already entered this tap as a finger that is down. Left there, it could
    // steer the car later on.
    letGo();
    TapSound();
    TapEffect(startButton);
    scheduleOnce(&RaceLayer::Start_Vocal, level_.startDelay);
}

/// Clears the view, and blinks the car to show which one is the child's.
void RaceLayer::Start_Vocal() {
    DisableTouch();
    // The blinking takes 1.0 + 4 * 0.5 + 0.5 = 3.5 seconds, and the countdown follows.
    carSprite->run(sequence(delay(1.0), repeat(4, sequence(fadeOut(0.2), delay(0.1), fadeIn(0.2))), delay(0.5),
                            call([this] { startRaceCountdown(); })));
    // The overlay is hidden and moved away but not removed, so startButton still points to a
    // living sprite.
    startOverlay->setScale(0);
    startOverlay->setPosition(kParked);
}

void RaceLayer::startRaceCountdown() {
    Sprite* number = createSprite(this, "Racesount1.png", windowCenter(), 10);
    number->run(sequence(delay(1.0), ImageChangeAction::create("Racesount2.png"), //
                         delay(1.0), ImageChangeAction::create("Racesount3.png"), //
                         delay(1.0), ImageChangeAction::create("Racesount4.png"), //
                         delay(1.0), removeSelf()));
    audio().playEffect("321go.mp3");
    // The last number goes after 4.0 seconds, so the grid is released just behind it.
    after(4.2, [this] { releaseStartGrid(); });
}

void RaceLayer::releaseStartGrid() {
    for (int place = 1; Sprite * car : startGridCars) {
        // Each car is a little slower than the one before: the first takes 1.52 seconds and the
        // seventh 1.64, so they draw apart.
        car->run(sequence(delay(1.0), moveBy(1.5 + 0.02 * place++, {0, 1000}), removeSelf()));
    }
    // Driving begins while the grid cars are still rolling out, as the last of them is gone only
    // after 2.64 seconds.
    carSprite->after(2.0, [this] { beginRace(); });
}

void RaceLayer::beginRace() {
    // Start_Vocal switched touches off, and they stay off through the blinking and the countdown
    // until this call.
    EnableTouch();
    EnableKeyBack();
    scheduleUpdate();
    schedule(&RaceLayer::increaseSpeed, 0.5);
    schedule(&RaceLayer::timer, 0.7); // The clock's seconds are short ones.
    schedule(&RaceLayer::km_incre, 0.01);
    schedule(&RaceLayer::CreateFuel, level_.fuel.canInterval);
}

} // namespace kelmorath::race
