// What is in the way: the oncoming cars and the spikes.

#include "race/race_layer.h"

namespace kelmorath::race {
namespace {

/// The two cars that swerve, by their place in the list.
constexpr std::size_t kLeftLaneCar = 0;
constexpr std::size_t kRightLaneCar = 2;

/// Marks a car that has been heard passing.
constexpr int kPassedTag = 10;
constexpr float kPassingY = 289;
constexpr float kGoneY = -300;

constexpr float kSpeedAfterBump = 15;
constexpr int kSpeedometerAfterBump = 259;

bool randomBit() {
    return randomBelow(2) == 1;
}

void pullOut(Sprite* car, float offset, const Swerve& swerve) {
    if (car->isBusy()) return;
    car->run(sequence(moveBy(swerve.move, {offset, 0}), delay(swerve.pause), moveBy(swerve.move, {-offset, 0})));
}

} // namespace

// ---- Oncoming cars

/// The road's tiles carry the waits, because the start tap stops the layer's own actions.
void RaceLayer::randomCar() {
    roadTiles[0]->run(repeat(level_.traffic.makerCalls, sequence(delay(0), call([this] { DownGoingCar(); }))));
    if (level_.spikes) roadTiles[2]->after(1.0, [this] { spikecreate(); });
}

/// The first call makes a car of every row, the second of all but the first, and so on.
void RaceLayer::DownGoingCar() {
    const auto rows = level_.traffic.rows;
    for (std::size_t row = carsMadeCount++; row < rows.size(); ++row) addOncomingCar(rows[row]);
}

void RaceLayer::addOncomingCar(const TrafficRow& row) {
    const float x = row.otherX && randomBit() ? *row.otherX : row.x;
    const float y = windowSize().y * randomBetween(row.fromScreens, row.toScreens);
    Sprite* car = createSprite(this, getFormatedString("CarRaceView_Car%d.png", row.car), x, y, 3);
    car->setScale(row.scale);
    createSprite(car, getFormatedString("CarRaceView_Car%d_BackLight.png", row.lights), kParked, 3);
    createSprite(car, getFormatedString("CarRaceView_Car%d_FrontLight.png", row.lights), kParked, 3);
    car->setTag(nextCarTag);
    nextCarTag = row.restartsTags ? 0 : nextCarTag + 1;
    oncomingCars.push_back(car);
}

void RaceLayer::driveTraffic() {
    const float step = bandSteps(level_.speeds, speed).cars;
    for (Sprite* car : std::span(oncomingCars).first(level_.traffic.driven)) car->setY(car->y() - step);

    for (Sprite* car : oncomingCars) {
        if (car->y() < kGoneY) sendBackUp(car);
        if (car->y() < kPassingY && car->tag() != kPassedTag) passBy(car);
        if (!carSprite->boundingBox().intersects(car->boundingBox())) continue;

        if (level_.traffic.firstCarWrecks && car == oncomingCars[kLeftLaneCar]) {
            crash(&RaceLayer::restoreAfterCarCrash);
        } else {
            bumpInto(car);
        }
    }
}

void RaceLayer::sendBackUp(Sprite* car) {
    const float mostScreens = carSpawnStep++ % 2 == 0 ? 4 : 5;
    car->setTag(kNoTag);
    car->setY(car->y() + windowSize().y * randomBetween(2.5, mostScreens));
}

void RaceLayer::passBy(Sprite* car) {
    const Swerve& swerve = level_.traffic.swerve;
    car->setTag(kPassedTag);
    pullOut(oncomingCars[kLeftLaneCar], swerve.right, swerve);
    pullOut(oncomingCars[kRightLaneCar], -swerve.left, swerve);
    audio().playEffect(getFormatedString("pass by car_%d.mp3", 1 + randomBelow(3)));
}

// ---- Bumps. One repeats in every frame in which the two still touch.

void RaceLayer::bumpInto(Sprite* car) {
    if (hasFailed()) return;
    setSpeedometer(kSpeedometerAfterBump);
    if (Sprite* soundCooldown = roadTiles[1]; !soundCooldown->isBusy()) {
        soundCooldown->run(delay(2.06));
        audio().playEffect("car_accident.mp3");
    }
    if (car->x() == carSprite->x()) return;
    bounceOff(car->x());
    car->run(moveBy(0.2, {0, 20}));
}

/// Shoves the player's car away from something to its left or right, and slows it down.
void RaceLayer::bounceOff(float obstacleX) {
    constexpr float kShove = 10;
    const bool leftward = obstacleX > carSprite->x();
    const float threshold = leftward ? level_.road.pushLo : level_.road.pushHi;
    const float wobble = leftward ? -10 : 10;

    carX = carSprite->x() + (carSprite->x() < threshold ? kShove : -kShove);
    carSprite->run(sequence(
        parallel(rotateBy(0.3, wobble), moveTo(leftward ? 0.3 : 0.2, {carX, carSprite->y()}), rotateBy(0.1, -wobble)),
        rotateTo(0, 0)));
    speed = kSpeedAfterBump;
    setSpeedometer(kSpeedometerAfterBump);
}

// ---- Spikes

void RaceLayer::spikecreate() {
    constexpr int kTries = 201;
    constexpr float kFirstY = 4000;
    constexpr float kGap = 2000;

    const Spikes& rule = *level_.spikes;
    for (int tried = 0; tried < kTries; ++tried) {
        if (rule.skipsHalf && !randomBit()) continue;
        const Vec2 place(rule.leastX + randomBelow(rule.mostX - rule.leastX + 1),
                         kFirstY + kGap * static_cast<float>(spikes.size()));
        spikes.push_back(createSprite(roadLayer, "CarRaceView_Spike.png", place, 2));
        spikes.back()->setScale(rule.scale);
    }
}

void RaceLayer::driveOverSpikes() {
    if (hasFailed()) return;
    const Rect car = carSprite->boundingBox();
    for (const Sprite* spike : spikes) {
        const Vec2 place = roadLayer->position() + spike->position();
        const Vec2 size = level_.spikes->hitBox;
        const Rect hitBox{place - Vec2(size.x / 2, 15), size};
        if (hitBox.intersects(car) && place.x != carSprite->x()) bounceOff(place.x);
    }
}

} // namespace kelmorath::race
