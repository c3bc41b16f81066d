#include "bridge/callbacks.h"

#include "engine/engine.h"
#include "engine/files/assets.h"
#include "engine/files/store.h"
#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

#include <cstdlib>

namespace kelmorath::callbacks {
namespace {

template <class T>
void refill(std::vector<T>& list, const std::vector<T>& values, const char* caption) {
    list = values;
    for (const T& value : values) logLine("{} : {}", caption, value);
}

void reportVideoAd(const char* message, bool available) {
    postToFrameLoop([=] {
        host().showMessage(message, message);
        store().set("isAdColonyAdAvailable", available);
    });
}

} // namespace

void getMorePath(std::string path) {
    postToFrameLoop([path = std::move(path)] {
        MoreAppPath = path;
        logLine("MoreAppBTNImgPath : {}", path);
        logLine("img Path 1");
    });
}

void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> urls) {
    postToFrameLoop([paths = std::move(paths), urls = std::move(urls)] {
        logLine("img Path");
        refill(MoreAppImgPath, paths, "MoreAppImgPath");
        logLine("img Path 1");
        refill(MoreAppImgUrl, urls, "MoreAppImgPath");
        logLine("img Path over");
    });
}

void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> urls) {
    postToFrameLoop([paths = std::move(paths), urls = std::move(urls)] {
        logLine("img Path");
        refill(MoreAppBTNImgPath, paths, "MoreAppBTNImgPath");
        logLine("img Path 1");
        refill(MoreAppBTNImgUrl, urls, "MoreAppBTNImgUrl");
        logLine("img Path 2");
        logLine("img Path over");
    });
}

void getMoreAppExtras(std::vector<int> values) {
    postToFrameLoop([values = std::move(values)] {
        logLine("img Path");
        refill(MoreAppExtras, values, "MoreAppExtras");
        int* const rates[] = {&MoreInterstitialDisplayRate, &MoreInterstitialRefreshRate, &MoreBTNRefreshRate};
        for (std::size_t i = 0; i < std::min(values.size(), std::size(rates)); ++i) *rates[i] = values[i];
        logLine("img Path 2");
        logLine("img Path over");
    });
}

void isMoreAppShowFromService(bool value) {
    postToFrameLoop([=] { kelmorath::isMoreAppShowFromService = value; });
}

void isshowFullAdAtLevelScreenFromService(bool value) {
    postToFrameLoop([=] { kelmorath::isshowFullAdAtLevelScreenFromService = value; });
}

void isAdLoadFirstTimeAtLevelFromService(bool value) {
    postToFrameLoop([=] { store().set("isAdLoadFirstTimeAtLevelFromService", value); });
}

void FullAdClosedCallback(bool value) {
    postToFrameLoop([=] { FullAdClosed = value; });
}

void isAdColonyAdAvailable() {
    reportVideoAd("AdColony ad Available", true);
}

void AdColonyVideoShown() {
    reportVideoAd("AdColony Video Compelte", false);
}

void PauseView() {
    postToFrameLoop([] { director().pause(); });
}

void ResumeView() {
    postToFrameLoop([] { director().resume(); });
}

void ScaleMyView(const std::string& pixels) {
    const auto leading = static_cast<float>(std::strtol(pixels.c_str(), nullptr, 10));
    postToFrameLoop([=] { ScalePixels = leading + 1; });
}

void getMountFilePath(std::string path) {
    postToFrameLoop([path = std::move(path)] {
        assets().setSearchPath(path + "/Qev");
        // What was missing before the mount may be there now.
        textures().clear();
        store().set("isObbLoaded", true);
    });
}

} // namespace kelmorath::callbacks
