#pragma once

#include <string>
#include <vector>

namespace kelmorath {

// What the Java side has told the game. Written and read on the frame loop only.
inline std::string MoreAppPath;
inline std::vector<std::string> MoreAppImgPath;
inline std::vector<std::string> MoreAppImgUrl;
inline std::vector<std::string> MoreAppBTNImgPath;
inline std::vector<std::string> MoreAppBTNImgUrl;
inline std::vector<int> MoreAppExtras;
inline int MoreInterstitialDisplayRate = 3;
inline int MoreInterstitialRefreshRate = 3;
inline int MoreBTNRefreshRate = 3;
inline bool isMoreAppShowFromService = false;
inline bool isshowFullAdAtLevelScreenFromService = false;
inline bool FullAdClosed = false;
inline float ScalePixels = 100;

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
