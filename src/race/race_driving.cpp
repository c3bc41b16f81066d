// Steering, the frame of driving, crashes, and the two ways a level ends.

#include "race/globals.h"
#include "race/level_failed_popup.h"
#include "race/race_layer.h"

#include <algorithm>

namespace kelmorath::race {
namespace {

constexpr float kSteeringStep = 7;
/// What a crash, or a second of rolling out, takes off the speed.
constexpr float kBraking = 5;
constexpr float kSpeedAfterCarCrash = 15;

} // namespace

// ---- Fingers

void RaceLayer::onTouches(TouchPhase phase, std::span<const Touch> touches) {
    touchPoint = fromScreen(touches.front().point);
    if (phase == TouchPhase::Began) {
        onTouchesBegan(touches.front());
    } else if (phase == TouchPhase::Moved) {
        onTouchesMoved(touches.front());
    } else {
        for (const Touch& touch : touches) onTouchesEnded(touch);
    }
}

bool RaceLayer::onTouchesBegan(const Touch& touch) {
    fingers_.press(touch.id, touchPoint.x);
    if (startTapped_) {
        fingers_.steering = true;
    } else if (isHit(startButton)) {
        pressStart();
    }
    return true;
}

/// Only for a finger whose press was heard: any other has chosen no side.
void RaceLayer::onTouchesMoved(const Touch& /*touch*/) {
    if (fingers_.touchX0 != 0 || fingers_.touchX1 != 0) fingers_.steering = true;
}

void RaceLayer::onTouchesEnded(const Touch& touch) {
    fingers_.lift(touch.id);
}

// ---- A frame of driving

void RaceLayer::update(float /*dt*/) {
    keepOnRoad(); // A bump may have thrown the car off it.
    if (fingers_.steering) steer();
    collectFuel();
    if (finishLine->y() < carSprite->y()) finishLevel();
    scrollRoad();
    driveTraffic();
    driveOverSpikes();
}

void RaceLayer::steer() {
    carX += kSteeringStep * fingers_.direction(level_.road.pivot);
    keepOnRoad();
    carSprite->setX(carX);
}

void RaceLayer::keepOnRoad() {
    const Road& road = level_.road;
    if (carX > road.edgeLo && carX < road.edgeHi) return;
    carX = std::clamp(carX, road.edgeLo, road.edgeHi);
    decreaseSpeed();
}

void RaceLayer::scrollRoad() {
    constexpr float kStripBottom = 120;
    constexpr float kStripLength = 539;
    constexpr float kFinishEndY = 168;

    sideCar->setY(kStripBottom + kStripLength * (kFinishStartY - finishLine->y()) / (kFinishStartY - kFinishEndY));
    roadLayer->setY(roadLayer->y() - speed);
    finishLine->setPosition({level_.road.finishLineX, finishLine->y() - bandSteps(level_.speeds, speed).finishLine});
}

// ---- Crashes

/// The crash into the road's edge.
void RaceLayer::decreaseSpeed() {
    crash(&RaceLayer::restoreAfterCrash);
}

void RaceLayer::crash(void (RaceLayer::*restore)()) {
    if (hasEnded()) return;
    speed -= kBraking;
    if (speed <= 0) return; // A car that has just crashed cannot crash again.

    unscheduleUpdate();
    carSprite->run(
        sequence(ImageChangeAction::create("broken_car1.png", 0.1), ImageChangeAction::create("broken_car2.png", 0.1)));
    hearts.at(carblast_cnt++)->setPicture("Life_Race_View_2.png");
    if (carblast_cnt == kLives) return failLevel();

    // The traffic drives on, which leaves a clear road to start again on.
    for (Sprite* car : oncomingCars) car->run(moveBy(1.0, {0, windowSize().y * randomBetween(1, 1.2F)}));
    after(1.5, [this, restore] {
        if (!hasEnded()) (this->*restore)();
    });
    speed = 0;
    carSprite->run(rotateTo(0.2, 0));
}

void RaceLayer::restoreAfterCrash() {
    driveOn(kCarStart.x, level_.speeds.afterEdgeCrash);
}

void RaceLayer::restoreAfterCarCrash() {
    driveOn(carSprite->x(), kSpeedAfterCarCrash);
}

void RaceLayer::driveOn(float x, float newSpeed) {
    scheduleUpdate();
    carSprite->setPicture(kCarPicture);
    carSprite->setPosition({x, kCarStart.y});
    carX = x;
    setSpeedometer(0);
    speed = newSpeed;
}

// ---- Endings

void RaceLayer::endRace(Ending how) {
    ending_ = how;
    unscheduleUpdate();
    audio().stopEffect(clockWarning_);
}

void RaceLayer::failLevel() {
    endRace(Ending::Failed);
    stopActions();
    unscheduleAll();
    add<Level_Failed_Popup>(10000);
}

void RaceLayer::finishLevel() {
    if (hasEnded()) return;
    const Finish& finish = level_.finish;
    endRace(Ending::Finished);
    unschedule(&RaceLayer::increaseSpeed);
    unschedule(&RaceLayer::timer);
    unschedule(&RaceLayer::km_incre);
    if (finish.stopsCans) unschedule(&RaceLayer::CreateFuel);
    TouchMethod(1.0);
    letGo();

    if (!finish.next) audio().stopAllEffects();
    AddParticle(this, "PhaseCompleteParticle.plist", {windowCenter().x, 100}, false, true, 100);
    audio().playEffect("PARTICLE.mp3");
    audio().playEffect("Boy Excellent Work.mp3");
    if (finish.pulsesHome) ScaleInOutEffect(settingPanel->homeButton);
    if (finish.parksSideCar) sideCar->run(moveTo(0.5, {146.6, 643.57}));

    setSpeedometer(0);
    speed = level_.speeds.atFinish - kBraking;
    schedule(&RaceLayer::view_complete, 1.0);
    carSprite->run(rotateTo(0.1, 0));
    if (finish.next) replaceScene(*finish.next);
}

/// Rolls out after the finish.
void RaceLayer::view_complete() {
    speed -= kBraking;
    if (speed >= 0) return;
    speed = 0;
    carSprite->run(rotateTo(0.2, 0));
    unschedule(&RaceLayer::view_complete);
}

} // namespace kelmorath::race
