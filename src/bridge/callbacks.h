#pragma once

#include "engine/starting_values.h"

#include <string>
#include <vector>

namespace kelmorath {

// What the Java side has told the game. Written and read on the frame loop only.
inline std::string& MoreAppPath = startsAtForever<std::string>({});
inline std::vector<std::string>& MoreAppImgPath = startsAtForever<std::vector<std::string>>({});
inline std::vector<std::string>& MoreAppImgUrl = startsAtForever<std::vector<std::string>>({});
inline std::vector<std::string>& MoreAppBTNImgPath = startsAtForever<std::vector<std::string>>({});
inline std::vector<std::string>& MoreAppBTNImgUrl = startsAtForever<std::vector<std::string>>({});
inline std::vector<int>& MoreAppExtras = startsAtForever<std::vector<int>>({});
inline int MoreInterstitialDisplayRate = startsAt(MoreInterstitialDisplayRate, 3);
inline int MoreInterstitialRefreshRate = startsAt(MoreInterstitialRefreshRate, 3);
inline int MoreBTNRefreshRate = startsAt(MoreBTNRefreshRate, 3);
inline bool isMoreAppShowFromService = startsAt(isMoreAppShowFromService, false);
inline bool isshowFullAdAtLevelScreenFromService = startsAt(isshowFullAdAtLevelScreenFromService, false);
inline bool FullAdClosed = startsAt(FullAdClosed, false);
inline float ScalePixels = startsAt(ScalePixels, 100);

/// What a host may tell the game, from any thread and at any time: each takes effect on the frame loop.
namespace callbacks {

void getMorePath(std::string path);
void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> urls);
void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> urls);
void getMoreAppExtras(std::vector<int> values);
void isMoreAppShowFromService(bool value);
void isshowFullAdAtLevelScreenFromService(bool value);
void isAdLoadFirstTimeAtLevelFromService(bool value);
void FullAdClosedCallback(bool value);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void PauseView();
void ResumeView();
void ScaleMyView(const std::string& pixels);
/// The assets are in this folder's "Qev".
void getMountFilePath(std::string path);

} // namespace callbacks
} // namespace kelmorath
