#pragma once

#include "race/race_layer.h"

/// The four levels of the long drive. Each finish opens the next.
namespace kelmorath::race {

class Car_Race_Level_1 final : public RaceLayer {
public:
    Car_Race_Level_1() : RaceLayer(levelSettings(1)) {}
};

class Phase12_CarRaceView final : public RaceLayer {
public:
    Phase12_CarRaceView() : RaceLayer(levelSettings(2)) {}
};

class Car_Race_Level_3 final : public RaceLayer {
public:
    Car_Race_Level_3() : RaceLayer(levelSettings(3)) {}
};

class Car_Race_Level_Final final : public RaceLayer {
public:
    Car_Race_Level_Final() : RaceLayer(levelSettings(4)) {}
};

} // namespace kelmorath::race
