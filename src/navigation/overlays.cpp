/*
 * Lays a home button, and for scenes with phases two arrows, over a scene. Home leads to the exit
 * popup; an arrow changes the phase through the pointer in variant_, and nevigate then picks the
 * scene from the new state. Both act after 0.3 s, leaving time for the button's feedback.
 */
#include "navigation/overlays.h"

#include "navigation/exit_popup.h"
#include "toolkit/helpers.h"

namespace kelmorath {

void SceneOverlay::init() {
    textures().clear();
    hidePromotion();
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);

    homeButton = createSprite(this, "Level.png", homeButtonPlace(), 100);
    if (variant_.phase) {
        const float outOfReach = homeButtonPlace().y + 9000;
        nextButton = createSprite(this, "Setting_Next-Button.png", {windowSize().x - 60 + I5_Width, outOfReach}, 100);
        previousButton = createSprite(this, "Setting_Previous.png", {160 - I5_Width, outOfReach}, 100);
    }
    // A lastPhase of 0 means no limits are applied. A positive one requires phase to be set, as
    // both tests dereference it. With a lastPhase of 5, phase 1 parks the previous arrow and phase
    // 5 the next one.
    if (variant_.lastPhase > 0) {
        if (*variant_.phase == 1) previousButton->setPosition(kParked);
        if (*variant_.phase == variant_.lastPhase) nextButton->setPosition(kParked);
    }
}

bool SceneOverlay::onTouchesBegan(const Touch& /*touch*/) {
    // popupPending_ keeps a second tap within the 0.3 s from opening another popup.
    if (isHit(homeButton) && !popupPending_ && (!variant_.marksBusy || homeButton->opacity() == 255)) {
        pressHome();
    } else if (previousButton && isHit(previousButton)) {
        stepPhase(previousButton, -1);
    } else if (nextButton && isHit(nextButton)) {
        stepPhase(nextButton, +1);
    } else {
        return true;
    }
    // False tells the caller that a button took the touch; true means none was hit.
    return false;
}

void SceneOverlay::pressHome() {
    popupPending_ = true;
    // One step below full opacity is hardly visible, yet it marks the button busy until
    // openExitPopup restores 255.
    if (variant_.marksBusy) homeButton->setOpacity(254);
    TapSound();
    homeButton->run(pressFeedback());
    after(0.3, [this] { openExitPopup(); });
}

void SceneOverlay::openExitPopup() {
    popupPending_ = false;
    if (variant_.marksBusy) homeButton->setOpacity(255);
    ExitPopup::open(*this);
}

void SceneOverlay::stepPhase(Sprite* button, int step) {
    audio().stopAllEffects();
    // The clearing has to come before the new feedback and the timer below, or it would cancel
    // them too.
    stopActions();
    unscheduleAll();
    TapSound();
    button->run(pressFeedback());
    DisableKeyBack();
    DisableTouch();
    *variant_.phase += step;
    after(0.3, [this] { nevigate(); });
}

void SceneOverlay::nevigate() {
    if (isLeaving()) return;
    // With a listIntroduction of 20, stepping from phase 2 to 3 opens introduction 23.
    WhichIntroduction = variant_.listIntroduction + *variant_.phase;
    replaceScene(SceneId::IntroductionScreen);
}

void SettingPanel4::init() {
    isGamePlayed = false;
    SceneOverlay::init();
}

void SettingPanelMiniGame::nevigate() {
    // The scene follows from MiniGameLevel1 directly, so WhichIntroduction is left untouched.
    if (MiniGameLevel1 == 1) replaceScene(SceneId::BasketBall);
    if (MiniGameLevel1 == 2) replaceScene(SceneId::Football);
}

} // namespace kelmorath
