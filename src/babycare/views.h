#pragma once

#include "engine/starting_values.h"
#include "toolkit/scene_table.h"

#include <optional>
#include <string>

/// What the overlay looks up by the id of the running phase.
namespace kelmorath::babycare {

enum View {
    kRockingBed = 4,
    kMusicLove = 7,
    kBabyPlay = 10,
    kCryingBaby = 11,
    kNoFun = 15,
    kGoodMorning = 16,
    kWalking = 20,
    kMoodyBaby = 21,
    kSwinging = 38,
    kBabyRide = 40,
    kNoFunByItsClass = 42,
};

/// The id of the running baby-care phase.
inline int Current_View = startsAt(Current_View, 0);

const char* progressBarPicture(int view);
/// The store key that records a win. Stored games hold these, so the numbering stays as odd as it is.
std::optional<std::string> completionKey(int view);
std::optional<SceneId> sceneOfView(int view);

} // namespace kelmorath::babycare
