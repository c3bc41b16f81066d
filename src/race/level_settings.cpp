/*
 * Holds the numbers that set the four race levels apart. A race asks levelSettings for its level's
 * row, and bandSteps turns a speed into steps for the finish line and the cars, with the first
 * limit taken from that level's speeds. Levels 1 to 3 share the wide road and its traffic, and
 * level 4 has the narrow ones.
 */
#include "race/level_settings.h"

namespace kelmorath::race {
namespace {

// clang-format off
constexpr Road kWideRoad{
    .tilePattern = "CarRaceView_Road%d.jpg",
    .edgeLo = 256, .edgeHi = 785, .pivot = 512, .pushLo = 256, .pushHi = 785, .finishLineX = 513,
};

// Between the edges this road measures 720 - 321 = 399, against 529 on the wide one. Its push
// limits lie 30 beyond the edges, where on the wide road the two pairs are equal. On both roads
// the finish line's x is the pivot plus 1.
constexpr Road kNarrowRoad{
    .tilePattern = "CarRaceView_Small_Road%d.jpg",
    .edgeLo = 321, .edgeHi = 720, .pivot = 502, .pushLo = 291, .pushHi = 750, .finishLineX = 503,
    .startLineScale = 0.6F, .narrow = true,
};

// A change here reaches three levels. The rows follow the car numbers, not the distance: car 2 has
// the smallest `fromScreens`, 1.5, and car 1 the largest, 6.5.
constexpr TrafficRow kWideTraffic[] = {
    {.car = 1, .lights = 1, .x = 256,                .fromScreens = 6.5, .toScreens = 7},
    {.car = 2, .lights = 2, .x = 487, .otherX = 482, .fromScreens = 1.5, .toScreens = 2},
    {.car = 3, .lights = 3, .x = 750,                .fromScreens = 2.5, .toScreens = 3},
    {.car = 4, .lights = 1, .x = 413,                .fromScreens = 3.5, .toScreens = 4},
    {.car = 5, .lights = 2, .x = 570,                .fromScreens = 4.5, .toScreens = 7, .restartsTags = true},
};

// The x values stay within the narrow road's edges, 321 and 720. The last row names no scale and
// so keeps the default of TrafficRow.
constexpr TrafficRow kNarrowTraffic[] = {
    {.car = 1, .lights = 1, .x = 331, .fromScreens = 6.5, .toScreens = 7, .scale = 1},
    {.car = 2, .lights = 2, .x = 502, .fromScreens = 1.5, .toScreens = 2, .scale = 1},
    {.car = 3, .lights = 3, .x = 685, .fromScreens = 2.5, .toScreens = 3, .scale = 1},
    {.car = 4, .lights = 1, .x = 413, .fromScreens = 3.5, .toScreens = 4},
};

// Rows must stay in the order of `number`, as levelSettings finds them by position. `finish.next`
// links a level to the scene of the following one, and the last level names none. From level to
// level `canInterval` falls, 20, 15, 12, 8, while `drainPerTick` rises or stays. A field left out
// takes its struct's default. Level 4 scales its spikes by 0.8 and the hit box with them: 60 by 30
// becomes 48 by 24.
constexpr RaceLevelSettings kLevels[] = {
    {
        .number = 1, .scene = SceneId::Car_Race_Level_1, .startDelay = 1.0, .firstSpawnStep = 2,
        .road = kWideRoad,
        .speeds = {.start = 20, .top = 32, .firstBand = 20, .afterEdgeCrash = 25, .atFinish = 20},
        .traffic = {.rows = kWideTraffic, .makerCalls = 12, .driven = 5, .swerve = {.right = 100, .left = 100},
                    .firstCarWrecks = false},
        .fuel = {.drainPerTick = 1.5F, .canInterval = 20, .canSounds = false},
        .finish = {.next = SceneId::Phase12_CarRaceView, .stopsCans = false, .parksSideCar = true},
    },
    {
        .number = 2, .scene = SceneId::Phase12_CarRaceView, .startDelay = 0.5,
        .road = kWideRoad,
        .speeds = {.start = 15, .top = 32, .firstBand = 15, .afterEdgeCrash = 15, .atFinish = 15},
        .traffic = {.rows = kWideTraffic, .makerCalls = 12, .driven = 5, .swerve = {.right = 100, .left = 200}},
        .fuel = {.drainPerTick = 1.5F, .canInterval = 15},
        .finish = {.next = SceneId::Car_Race_Level_3, .pulsesHome = true},
    },
    {
        .number = 3, .scene = SceneId::Car_Race_Level_3, .startDelay = 1.0,
        .road = kWideRoad,
        .speeds = {.start = 15, .top = 32, .firstBand = 15, .afterEdgeCrash = 15, .atFinish = 15},
        .traffic = {.rows = kWideTraffic, .makerCalls = 12, .driven = 3, .swerve = {.right = 70, .left = 70}},
        .fuel = {.drainPerTick = 1.7F, .canInterval = 12},
        .spikes = Spikes{.skipsHalf = true, .leastX = 250, .mostX = 750, .hitBox = {60, 30}},
        .finish = {.next = SceneId::Car_Race_Level_Final},
    },
    {
        .number = 4, .scene = SceneId::Car_Race_Level_Final, .startDelay = 0.5,
        .road = kNarrowRoad,
        .speeds = {.start = 15, .top = 29, .firstBand = 15, .afterEdgeCrash = 15, .atFinish = 15},
        .traffic = {.rows = kNarrowTraffic, .makerCalls = 15, .driven = 4,
                    .swerve = {.right = 60, .left = 60, .move = 0.75, .pause = 0.7}},
        .fuel = {.drainPerTick = 2, .canInterval = 8, .leftLane = 448, .rightLane = 548, .canGain = 15},
        .spikes = Spikes{.leastX = 315, .mostX = 685, .scale = 0.8F, .hitBox = {48, 24}},
        .finish = {.pulsesHome = true},
    },
};
// clang-format on

} // namespace

// `number` must be 1 to 4; level 1 lies at index 0. The reference is to a constant table, so it
// stays valid for the whole run.
const RaceLevelSettings& levelSettings(int number) {
    return kLevels[number - 1];
}

// A limit belongs to the band below it: 25 gives 7, and 25.5 gives 10. The first limit varies, so
// speed 20 gives 5 in level 1, whose `firstBand` is 20, but 7 in level 2, where it is 15.
BandSteps bandSteps(const Speeds& speeds, float speed) {
    if (speed <= speeds.firstBand) return {.finishLine = 5, .cars = 5};
    if (speed <= 25) return {.finishLine = 7, .cars = 7};
    if (speed <= 30) return {.finishLine = 10, .cars = 10};
    // In this band the cars step less than the finish line. A top speed of 32 reaches it in levels
    // 1 to 3, while level 4 has a top of 29.
    if (speed <= 35) return {.finishLine = 15, .cars = 13};
    // Above 35 the defaults of BandSteps apply.
    return {};
}

} // namespace kelmorath::race
