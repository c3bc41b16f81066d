#pragma once

#include "engine/clock.h"
#include "toolkit/scene_table.h"

#include <optional>
#include <span>

/// What tells the four levels apart. Speeds and steps are in points a frame.
namespace kelmorath::race {

inline constexpr float kCarScale = 0.8F;

struct Road {
    const char* tilePattern;
    /// The car crashes when its middle gets here.
    float edgeLo, edgeHi;
    /// A finger left of this steers left.
    float pivot;
    /// From these on, a bump throws the car back towards the middle whichever side it came from.
    float pushLo, pushHi;
    float finishLineX;
    float startLineScale = 1;
    /// There is no room for the outer two cars of the start grid.
    bool narrow = false;
};

struct Speeds {
    float start;
    float top;
    /// The upper bound of the slowest band.
    float firstBand;
    float afterEdgeCrash;
    float atFinish;
};

/// One kind of oncoming car, and where it first waits.
struct TrafficRow {
    int car;
    int lights;
    float x;
    std::optional<float> otherX; ///< taken in place of `x` half of the time
    float fromScreens, toScreens;
    float scale = kCarScale;
    bool restartsTags = false;
};

/// How the two outer cars pull in and out again whenever a car passes the player.
struct Swerve {
    float right, left;
    Seconds move = 1.0;
    Seconds pause = 1.5;
};

struct Traffic {
    std::span<const TrafficRow> rows;
    unsigned makerCalls;
    /// Only the first few cars ever move.
    std::size_t driven;
    Swerve swerve;
    /// Hitting the car of the left lane costs a life. Any other is only a bump.
    bool firstCarWrecks = true;
};

struct Fuel {
    float drainPerTick;
    Seconds canInterval;
    float leftLane = 413, rightLane = 578;
    float canGain = 20;
    bool canSounds = true;
};

struct Spikes {
    bool skipsHalf = false;
    int leastX, mostX;
    float scale = 1;
    Vec2 hitBox;
};

struct Finish {
    /// Without one the race is over, and the scene stays.
    std::optional<SceneId> next;
    bool pulsesHome = false;
    bool stopsCans = true;
    bool parksSideCar = false;
};

struct RaceLevelSettings {
    int number;
    SceneId scene;
    /// From the start tap to the blinking of the car.
    Seconds startDelay;
    int firstSpawnStep = 0;
    Road road;
    Speeds speeds;
    Traffic traffic;
    Fuel fuel;
    std::optional<Spikes> spikes;
    Finish finish;
};

/// Of level 1..4.
const RaceLevelSettings& levelSettings(int number);

/// How far the finish line and the oncoming cars come down in a frame. Only the road moves by the speed itself.
struct BandSteps {
    float finishLine;
    float cars;
};

BandSteps bandSteps(const Speeds& speeds, float speed);

} // namespace kelmorath::race
