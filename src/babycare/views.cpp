/*
 * Maps a view's number to its progress bar picture, its store key and its scene, through fixed
 * tables that keep no state.
 */
#include "babycare/views.h"

#include <algorithm>

namespace kelmorath::babycare {
namespace {

constexpr int kViewsWithFirstBar[] = {1, 9, kBabyPlay, kMoodyBaby, 29, kNoFunByItsClass};
constexpr int kViewsWithSecondBar[] = {kRockingBed, kCryingBaby, kBabyRide};

/// Up to this view, a lock's number is the view's plus one.
constexpr int kLastRegularLock = 21;
// Pairs of view and lock. No lock repeats here or among the regular ones, 2 to 22, so two views
// never share a key.
constexpr std::pair<int, int> kIrregularLocks[] = {
    {22, 24}, {24, 25}, {25, 26}, {26, 29}, {27, 31}, {29, 27}, {30, 33}, {31, 30}, {32, 35},
    {33, 32}, {34, 37}, {35, 34}, {36, 39}, {37, 36}, {38, 41}, {39, 38}, {40, 43}, {41, 40},
};

} // namespace

// Any number in neither list, known or not, gets the third picture.
const char* progressBarPicture(int view) {
    if (std::ranges::count(kViewsWithFirstBar, view) > 0) return "common_prog_1.png";
    if (std::ranges::count(kViewsWithSecondBar, view) > 0) return "common_prog_2.png";
    return "common_prog_3.png";
}

// View 4 gives "Lock5" and view 22 gives "Lock24". Views 23, 28 and 42, like those outside 1 to
// 41, have no key.
std::optional<std::string> completionKey(int view) {
    if (view >= 1 && view <= kLastRegularLock) return "Lock" + std::to_string(view + 1);
    for (const auto& [irregular, lock] : kIrregularLocks) {
        if (irregular == view) return "Lock" + std::to_string(lock);
    }
    return std::nullopt;
}

std::optional<SceneId> sceneOfView(int view) {
    switch (view) {
    case kRockingBed: return SceneId::Phase4;
    case kMusicLove: return SceneId::Phase77;
    case kBabyPlay: return SceneId::Phase10;
    case kCryingBaby: return SceneId::Phase_11;
    // Both numbers open the same scene, though their bar pictures differ.
    case kNoFun:
    case kNoFunByItsClass: return SceneId::Phase42;
    case kGoodMorning: return SceneId::Phase16;
    case kWalking: return SceneId::Phase_20;
    case kMoodyBaby: return SceneId::Phase21;
    case kSwinging: return SceneId::Phase_38;
    case kBabyRide: return SceneId::Phase40;
    default: return std::nullopt;
    }
}

} // namespace kelmorath::babycare
