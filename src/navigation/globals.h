#pragma once

#include "engine/starting_values.h"

/// How a choice travels from one scene to the next. Nothing here is stored: any phase can be picked at any time.
namespace kelmorath {

/// The items of the chapter map, from 0, as `MainTainMainLS` counts them.
enum ChapterItem {
    kPregnancyItem,
    kBabyCareItem,
    kOfficeItem,
    kFatherAndSonItem,
    kSchoolItem,
    kBeachItem,
    kLittleHelperItem,
    kKidsFunItem,
    kMomIsAwayItem,
    kSignsItem,
    kReviewItem,
    kChapterItems,
};

/// By item of the map: how many introductions follow the item's own, one for each phase of its list that has one, in
/// the list's order. Introductions are numbered from 1 in this order, and "navigation/introductions.cpp" holds their
/// scripts so. The phases of the other lists open their scenes directly.
inline constexpr int kIntroducedPhases[kChapterItems] = {0, 10, 0, 7, 0, 3, 6, 3, 5, 0, 0};

/// The number of the item's own introduction; that of its phase n is this plus n.
constexpr int chapterIntroduction(int item) {
    int number = 1;
    for (int earlier = 0; earlier < item; ++earlier) number += 1 + kIntroducedPhases[earlier];
    return number;
}

/// The introductions of the chapters and phase lists.
enum Introduction {
    kPregnancyList = chapterIntroduction(kPregnancyItem),
    kBabyCareList = chapterIntroduction(kBabyCareItem),
    kOfficeChapter = chapterIntroduction(kOfficeItem),
    kFatherAndSonList = chapterIntroduction(kFatherAndSonItem),
    /// The 4th phase of Father & Son Time, whose own phases have none.
    kBallGameList = kFatherAndSonList + 4,
    kSchoolChapter = chapterIntroduction(kSchoolItem),
    kBeachList = chapterIntroduction(kBeachItem),
    kLittleHelperList = chapterIntroduction(kLittleHelperItem),
    kKidsFunList = chapterIntroduction(kKidsFunItem),
    kMomIsAwayList = chapterIntroduction(kMomIsAwayItem),
    kSignsList = chapterIntroduction(kSignsItem),
    kReview = chapterIntroduction(kReviewItem),
};

inline constexpr int kIntroductionCount = chapterIntroduction(kChapterItems) - 1;

/// The introduction to show, 1..kIntroductionCount, and so the scene that follows it; see "navigation/introductions.h".
inline int WhichIntroduction = startsAt(WhichIntroduction, kSignsList);
/// The phase list that the exit popup returns to, by the number of its introduction. Any other: the chapter map.
inline int LevelScreenIndex = startsAt(LevelScreenIndex, 0);
/// The item last picked on the chapter map, from 0.
inline int MainTainMainLS = startsAt(MainTainMainLS, 1);
/// The chapter of the phase list on show; 0 on the chapter map.
inline int RunningLevel = startsAt(RunningLevel, 1);
/// Where the loading interlude leads: 1 the chapter map, 2 the review screen, any other the introduction.
inline int LoadingToLevel = startsAt(LoadingToLevel, 0);

// The current phase of each chapter, from 1.
inline int View1Story = startsAt(View1Story, 1);                       ///< 1. Pregnancy Time
inline int WhichBabyBornActivity = startsAt(WhichBabyBornActivity, 1); ///< 2. Baby Care
inline int maintainLevel4 = startsAt(maintainLevel4, 1);               ///< 4. Father & Son Time
inline int MiniGameLevel1 = startsAt(MiniGameLevel1, 1);               ///< its ball games: 1 basketball, 2 football
inline int BeachLevel = startsAt(BeachLevel, 1);                       ///< 6. Beach Enjoyment
inline int DLHLevel = startsAt(DLHLevel, 1);                           ///< 7. Dad's Little Helper
inline int MiniGameLevel = startsAt(MiniGameLevel, 1);                 ///< 8. Kid's Fun
inline int MNTStory = startsAt(MNTStory, 5);                           ///< 9. Mom Is Not At Home
inline int SAFAlevel = startsAt(SAFAlevel, 2);                         ///< 10. Signs Of Kelmorath

/// The air-hockey match is over, and the video-game evening is to show its ending.
inline bool isGamePlayed = startsAt(isGamePlayed, false);
/// 1 once the video-game evening has started a match.
inline int fromWhichClass = startsAt(fromWhichClass, 0);
/// The office's computer game is open.
inline bool open_mini_game_work = startsAt(open_mini_game_work, false);
inline bool isMainScreen = startsAt(isMainScreen, false);
/// The main screen has started its music.
inline bool isMainScreen1 = startsAt(isMainScreen1, false);
inline bool isFullAdShow = startsAt(isFullAdShow, false);
/// A language has been picked.
inline bool isLanguageByDevice = startsAt(isLanguageByDevice, false);

} // namespace kelmorath
