#pragma once

#include "navigation/overlays.h"
#include "race/level_settings.h"
#include "race/steering.h"
#include "toolkit/helpers.h"

#include <array>

namespace kelmorath::race {

/// One level of the race, seen from above: the car keeps its height on the screen and the road comes down. The child
/// holds the left or the right side to steer, and must reach the finish with time, fuel and a life to spare.
class RaceLayer : public SceneLayer {
protected:
    explicit RaceLayer(const RaceLevelSettings& level) : level_(level) {}

private:
    enum class Ending { None, Finished, Failed };

    static constexpr int kLives = 3;
    static constexpr Vec2 kCarStart{508.01, 176.34};
    static constexpr const char* kCarPicture = "CarRaceView_PlayerCar.png";
    /// Fifty screens up the road.
    static constexpr float kFinishStartY = 716.52F + 50 * 768;

    // ---- race_scenery.cpp
    void init() override;
    void createRoad();
    void playerCar();
    void createRoadside();
    void createDashboard();
    Label* addReadout(int value, const char* font, Vec2 position);
    void createStartGrid();
    void createStartOverlay();

    // ---- race_start.cpp
    void ViewStart();
    void PlayVocal_G(const std::string& clip, Seconds wait) { speakAfter(*this, wait, clip); }
    void pressStart();
    void Start_Vocal() override;
    void startRaceCountdown();
    void releaseStartGrid();
    void beginRace();

    // ---- race_driving.cpp
    void onTouches(TouchPhase phase, std::span<const Touch> touches);
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    /// Tilting does not steer, and nothing switches it on.
    static void onAcceleration(float /*tilt*/) {}
    void onPause() override { letGo(); }
    /// For whenever a lift could go unheard.
    void letGo() { fingers_ = {}; }

    void update(float dt) override;
    void steer();
    void keepOnRoad();
    void scrollRoad();
    void decreaseSpeed();
    void crash(void (RaceLayer::*restore)());
    void restoreAfterCrash();
    void restoreAfterCarCrash();
    void driveOn(float x, float newSpeed);

    /// No crash, finish or restore comes after the first ending.
    void endRace(Ending how);
    bool hasEnded() const { return ending_ != Ending::None; }
    /// What is left of the frame that lost the race can take no can and feel no bump.
    bool hasFailed() const { return ending_ == Ending::Failed; }
    void failLevel();
    void finishLevel();
    void view_complete();

    // ---- race_traffic.cpp
    void randomCar();
    void DownGoingCar();
    void addOncomingCar(const TrafficRow& row);
    void driveTraffic();
    void sendBackUp(Sprite* car);
    void passBy(Sprite* car);
    void bumpInto(Sprite* car);
    void bounceOff(float obstacleX);
    void spikecreate();
    void driveOverSpikes();

    // ---- race_gauges.cpp
    void timer();
    void increaseSpeed();
    void km_incre();
    void setSpeedometer(int value);
    void CreateFuel();
    void collectFuel();

    const RaceLevelSettings& level_;
    Steering fingers_;
    bool startTapped_ = false;
    Ending ending_ = Ending::None;
    /// `TagSFX` is everyone's, so the race keeps the id of its own loop as well.
    EffectId clockWarning_ = 0;

    float carX = 0;
    float speed = 0;
    int secondsLeft = 100;
    int speedometer = 0;
    std::size_t carsMadeCount = 0;
    int carSpawnStep = 0;
    int nextCarTag = 1000;

    SettingPanel4* settingPanel = nullptr;
    HintAnimation* hintLayer = nullptr;
    Layer* startOverlay = nullptr;
    Sprite* startButton = nullptr;
    std::vector<NodeRef<Sprite>> startGridCars;

    Layer* roadLayer = nullptr;
    std::vector<Sprite*> roadTiles;
    std::vector<Sprite*> spikes;
    std::vector<Sprite*> oncomingCars;
    Sprite* carSprite = nullptr;
    Sprite* finishLine = nullptr;
    Sprite* fuelCan = nullptr;

    /// Climbs the strip beside the road to show how far the finish is.
    Sprite* sideCar = nullptr;
    Label* clockLabel = nullptr;
    Label* speedLabel = nullptr;
    ProgressBar* fuelBar = nullptr;
    std::array<Sprite*, kLives> hearts{};
};

} // namespace kelmorath::race
