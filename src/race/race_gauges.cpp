// The clock, the tank and the speed.

#include "race/race_layer.h"

#include <algorithm>

namespace kelmorath::race {
namespace {

constexpr int kWarningSeconds = 10;
constexpr int kSecondsPerCan = 3;
// The race is lost at 2 percent of fuel, not at 0.
constexpr float kEmptyTank = 2;
constexpr int kSpeedometerTop = 400;

} // namespace

// Each tick takes one off the clock and drainPerTick off the tank. Whichever runs out first fails
// the level.
void RaceLayer::timer() {
    clockLabel->setText(std::to_string(--secondsLeft));
    fuelBar->setPercent(fuelBar->percent() - level_.fuel.drainPerTick);
    // A can may lift the clock back over the mark: from 9 it goes to 12, and two ticks later this
    // runs again. Passing the same id lets the new loop take the place of the old one.
    if (secondsLeft == kWarningSeconds) {
        playInPlaceOf(clockWarning_, "Time clock.mp3", Loop::Yes);
        TagSFX = clockWarning_;
    }
    if (secondsLeft > 0 && fuelBar->percent() > kEmptyTank) return;

    audio().stopAllEffects();
    DisableTouch();
    letGo();
    failLevel();
}

void RaceLayer::increaseSpeed() {
    if (speed < level_.speeds.top) speed += 1;
}

void RaceLayer::km_incre() {
    // At one step per 0.01 seconds the readout climbs from 0 to 400 in about four seconds. It is
    // for show only, as the driving goes by speed.
    setSpeedometer(std::min(speedometer + 1, kSpeedometerTop));
}

void RaceLayer::setSpeedometer(int value) {
    speedometer = value;
    speedLabel->setText(std::to_string(value));
}

/// Drops a can down one of two lanes. If it is missed, it waits above the screen for good.
void RaceLayer::CreateFuel() {
    const float lane = randomBelow(2) == 1 ? level_.fuel.rightLane : level_.fuel.leftLane;
    fuelCan = createSprite(this, "PetrolPump.png", lane, 1000, 100);
    // The can falls from 1000 to -200 in two seconds, then jumps back up to 1000.
    fuelCan->run(sequence(moveBy(2.0, {0, -1200}), moveBy(0, {0, 1200})));
}

void RaceLayer::collectFuel() {
    // There is no can until CreateFuel has first run, and after that only the latest one can be
    // collected.
    if (hasFailed() || !fuelCan || !fuelCan->boundingBox().intersects(carSprite->boundingBox())) return;
    fuelBar->setPercent(fuelBar->percent() + level_.fuel.canGain);
    secondsLeft += kSecondsPerCan;
    AddParticle(this, "progress.plist", {168.57, 735.42}, false, false, 80);
    if (level_.fuel.canSounds) audio().playEffect("petrol Collect.mp3");
    // Left where it is, the can would touch the car again in the next frame and pay out twice.
    park(fuelCan);
}

} // namespace kelmorath::race
