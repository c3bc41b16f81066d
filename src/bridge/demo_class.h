#pragma once

#include <string>

namespace kelmorath {

/// The file in the writable folder through which a screenshot is handed on.
inline constexpr const char* kScreenshotFile = "Image_Save.png";

/// What the game asks of the app's Java side. Every request returns at once, and nothing waits for its result.
struct demoClass {
    // ---- Cross-promotion
    static void QevPromotion_ShowMoreButton();
    static void QevPromotion_HideMoreButton();
    static void QevPromotion_ShowHomeScreenPopup(bool show);
    static void MoreAppBTNOnClickListener(bool onMainScreen);

    // ---- Ads
    static void ShowFullScreenAd();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();

    // ---- The activity
    static void setMultiTouchOn(bool on);
    /// Hands the back key on.
    static void getInstance();
    static void My_LanguageCodeIs(int language);
    static void ResumeCallback();

    // ---- Pictures
    /// Saves a screenshot of the running scene, and has the Java side share it.
    static void Open_Share_Sheet();
    static void saveToGallry(const std::string& name);

    // ---- The Java side sees to these by itself.
    static void LoadQevPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void ScaleMyView_Global() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
};

} // namespace kelmorath
