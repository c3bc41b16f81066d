/*
 * Shows the start picture, preloads the main screen behind it, and after one second sets up banner
 * and promotion and moves on.
 */
#include "navigation/splash_screen.h"

#include "engine/files/store.h"
#include "navigation/main_screen.h"
#include "toolkit/helpers.h"

namespace kelmorath {

void SplashScreen::init() {
    demoClass::QevPromotion_HideMoreButton();
    createBackground(this, "Splash.png");

    auto* loading = add<Label>(0, "Loading...", FontName{.name = "Arial Rounded MT Bold", .system = true}, 50);
    loading->setColor(kBlack);
    loading->setPosition({windowCenter().x, 150});
    loading->setOpacity(0);

    // The short wait lets the picture show before the loading begins.
    after(0.1, MainScreen::preload);
    scheduleOnce(&SplashScreen::RunMyScene, 1.0);
}

void SplashScreen::CheckOBB() {
    if (!store().getBool("isObbLoaded")) return;
    // Cleared so that a later wait starts from false. Polling ends below, so the scene change is
    // scheduled once.
    store().set("isObbLoaded", false);
    unschedule(&SplashScreen::CheckOBB);
    scheduleOnce(&SplashScreen::RunMyScene, 0.5);
}

void SplashScreen::RunMyScene() {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQevPromotion();
    replaceScene(SceneId::MainScreen, kNoTransition);
}

} // namespace kelmorath
