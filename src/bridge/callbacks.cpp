/*
 * Passes what the host reports on to the frame loop, where it lands in shared variables, the
 * store, the director or the asset search path. No call touches that state on the caller's thread:
 * each packs its values into a closure and posts it, so the variables need no lock.
 */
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

// Replaces the whole list, so an empty one from the host empties it.
template <class T>
void refill(std::vector<T>& list, const std::vector<T>& values, const char* caption) {
    list = values;
    for (const T& value : values) logLine("{} : {}", caption, value);
}

/// The message is an event, and may be dropped while the frame loop is behind; the flag is state.
void reportVideoAd(const char* call, const char* message, bool available) {
    // The closure copies only the pointer, so the message has to outlive the call, as the callers'
    // literals do.
    postToFrameLoop([=] { host().showMessage(message, message); });
    postStateToFrameLoop(call, [=] { store().set("isAdColonyAdAvailable", available); });
}

} // namespace

void getMorePath(std::string path) {
    postStateToFrameLoop("getMorePath", [path = std::move(path)] {
        MoreAppPath = path;
        logLine("MoreAppBTNImgPath : {}", path);
        logLine("img Path 1");
    });
}

void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> urls) {
    // Both lists change in the same closure, so no frame sees new paths beside old addresses.
    postStateToFrameLoop("getMoreAppImgPath", [paths = std::move(paths), urls = std::move(urls)] {
        logLine("img Path");
        refill(MoreAppImgPath, paths, "MoreAppImgPath");
        logLine("img Path 1");
        refill(MoreAppImgUrl, urls, "MoreAppImgPath");
        logLine("img Path over");
    });
}

void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> urls) {
    postStateToFrameLoop("getMoreAppBtnImgPath", [paths = std::move(paths), urls = std::move(urls)] {
        logLine("img Path");
        refill(MoreAppBTNImgPath, paths, "MoreAppBTNImgPath");
        logLine("img Path 1");
        refill(MoreAppBTNImgUrl, urls, "MoreAppBTNImgUrl");
        logLine("img Path 2");
        logLine("img Path over");
    });
}

void getMoreAppExtras(std::vector<int> values) {
    postStateToFrameLoop("getMoreAppExtras", [values = std::move(values)] {
        logLine("img Path");
        refill(MoreAppExtras, values, "MoreAppExtras");
        int* const rates[] = {&MoreInterstitialDisplayRate, &MoreInterstitialRefreshRate, &MoreBTNRefreshRate};
        // The first three values also set the rates, in this order, and a short list leaves the
        // rest alone: {5, 4} sets the display rate to 5 and the interstitial refresh rate to 4,
        // and MoreBTNRefreshRate keeps its value. Further values are only kept in the list.
        for (std::size_t i = 0; i < std::min(values.size(), std::size(rates)); ++i) *rates[i] = values[i];
        logLine("img Path 2");
        logLine("img Path over");
    });
}

void isMoreAppShowFromService(bool value) {
    // The qualifier is needed: inside this namespace the bare name is the function.
    postStateToFrameLoop("isMoreAppShowFromService", [=] { kelmorath::isMoreAppShowFromService = value; });
}

void isshowFullAdAtLevelScreenFromService(bool value) {
    postStateToFrameLoop("isshowFullAdAtLevelScreenFromService",
                         [=] { kelmorath::isshowFullAdAtLevelScreenFromService = value; });
}

void isAdLoadFirstTimeAtLevelFromService(bool value) {
    // Goes into the store, unlike the two flags above, which are plain variables.
    postStateToFrameLoop("isAdLoadFirstTimeAtLevelFromService",
                         [=] { store().set("isAdLoadFirstTimeAtLevelFromService", value); });
}

void FullAdClosedCallback(bool value) {
    postStateToFrameLoop("FullAdClosedCallback", [=] { FullAdClosed = value; });
}

void isAdColonyAdAvailable() {
    reportVideoAd("isAdColonyAdAvailable", "AdColony ad Available", true);
}

void AdColonyVideoShown() {
    reportVideoAd("AdColonyVideoShown", "AdColony Video Compelte", false);
}

void PauseView() {
    postStateToFrameLoop("PauseView", [] { director().pause(); });
}

void ResumeView() {
    postStateToFrameLoop("ResumeView", [] { director().resume(); });
}

void ScaleMyView(const std::string& pixels) {
    // Takes the number at the front: "48px" gives 48 and so a ScalePixels of 49, and text without
    // one gives 1. Parsing here means that the closure keeps no reference to the caller's string.
    const auto leading = static_cast<float>(std::strtol(pixels.c_str(), nullptr, 10));
    postStateToFrameLoop("ScaleMyView", [=] { ScalePixels = leading + 1; });
}

void getMountFilePath(std::string path) {
    postStateToFrameLoop("getMountFilePath", [path = std::move(path)] {
        assets().setSearchPath(path + "/Qev");
        // What was missing before the mount may be there now.
        textures().clear();
        // Set last, so whoever finds it true on the frame loop has the new search path in place.
        store().set("isObbLoaded", true);
    });
}

} // namespace kelmorath::callbacks
