/*
 * Turns the game's wishes into requests to the host, each made of a Java class, a method and at
 * most one text argument. Answers don't come back through these calls: the one query reads the
 * store, which the callbacks fill. Sharing a screenshot takes longer, as its request has to wait
 * for the file.
 */
#include "bridge/demo_class.h"

#include "engine/files/store.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/scene/render_texture.h"

namespace kelmorath {
namespace {

constexpr const char* kActivity = "AppActivity";
constexpr const char* kAdActivity = "QevActivity";
constexpr const char* kVideoAdActivity = "BrennoldActivityWithoutMoreRate";
constexpr const char* kBridge = "AndroidJNI";
constexpr const char* kSurfaceView = "GameSurfaceView";

void ask(const char* javaClass, const char* method, std::optional<std::string> argument = {}) {
    host().request({javaClass, method, std::move(argument)});
}

void showMoreLater() {
    demoClass::QevPromotion_ShowMoreButton();
}

} // namespace

// clang-format off
void demoClass::QevPromotion_ShowMoreButton() { ask(kActivity, "showMore"); }
void demoClass::QevPromotion_HideMoreButton() { ask(kActivity, "hideMore"); }
void demoClass::QevPromotion_ShowHomeScreenPopup(bool show) { ask(kActivity, show ? "mainScreenTrue" : "mainScreenFalse"); }
// The argument changes nothing: the same request goes out for either value.
void demoClass::MoreAppBTNOnClickListener(bool /*onMainScreen*/) { ask(kActivity, "MoreAppBTNOnClickListenerF"); }
void demoClass::ShowFullScreenAd() { ask(kAdActivity, "showInterstitialAd"); }
void demoClass::Show_Small_Ad() { ask(kAdActivity, "showRectAd"); }
void demoClass::Hide_Small_Ad() { ask(kAdActivity, "hideRectAd"); }
void demoClass::Show_Banner() { ask(kActivity, "adshow"); }
void demoClass::Hide_Banner() { ask(kActivity, "adhide"); }
void demoClass::ShowAdColonyAd() { ask(kVideoAdActivity, "showAdColonyVideoAd"); }
void demoClass::getInstance() { ask(kActivity, "getInstance"); }
// The number travels as decimal text, 3 as "3".
void demoClass::My_LanguageCodeIs(int language) { ask(kActivity, "call_multilang", std::to_string(language)); }
void demoClass::ResumeCallback() { ask(kBridge, "ResumeCallback"); }
void demoClass::saveToGallry(const std::string& name) { ask(kBridge, "SaveImageToGallery", name); }
// clang-format on

bool demoClass::isAdcolonyAdAvailable() {
    // The callbacks set this when a video ad is ready, and clear it once one was shown.
    return store().getBool("isAdColonyAdAvailable");
}

void demoClass::setMultiTouchOn(bool on) {
    // Both ends are told, the game's own input and the Java surface view.
    input().setMultiTouch(on);
    ask(kSurfaceView, on ? "multitouchon" : "multitouchoff");
}

void demoClass::Open_Share_Sheet() {
    QevPromotion_HideMoreButton();

    // Needs a running scene.
    Scene& scene = *director().runningScene();
    const float scaleY = scene.scale().y;
    scene.setScaleY(1);
    // Asked once the file is written: otherwise the Java side would share whatever older picture has that name.
    saveScreenshotLater(scene, kScreenshotFile, [](bool saved) {
        if (saved) ask(kBridge, "SaveImageAndroidJNI", kScreenshotFile);
    });
    // Put back as soon as the screenshot call returns, so that the vertical scale of 1 serves the
    // picture alone.
    scene.setScaleY(scaleY);

    // Runs whether or not the file could be written, so the button hidden above comes back either
    // way.
    scene.after(2.0, showMoreLater);
}

} // namespace kelmorath
