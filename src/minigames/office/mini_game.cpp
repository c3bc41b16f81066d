/*
 * Shows the menu on the computer and turns touches into a start or a return. The thumbnail calls
 * myTap() at once, OK does so half a second later, and Back returns to phase_7. minin_gmae_open is
 * cleared in init() and set by myTap(), after which touches are ignored.
 */
#include "minigames/office/mini_game.h"

#include "minigames/office/globals.h"
#include "minigames/office/widgets.h"
#include "navigation/globals.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {

void mini_game::init() {
    minin_gmae_open = false;
    squeezeWidth();
    after(1.0, PlayOkPrompt);
    scheduleOnce(&mini_game::start_touch, 3.0);

    playArea = add<Layer>();
    backdrop = addBackdrop(playArea);
    backdrop->setScaleX(1.25); // The screenshot is squeezed already.
    dimmer = addDimmer(playArea, 0);
    computerPicture = createSprite(playArea, "mini_game_Computer.png", windowCenter(), 1);
    okButton = createSprite(playArea, "mini_game_Ok.png", {558, 206}, 1);
    gameThumbnail = createSprite(playArea, getFormatedString("fist_mini_game_%d.png", kFrogGame), {555, 542}, 1);
    backButton = createSprite(playArea, "Back.png", {68 - I5_Width, 510}, 1);
    input().setEnabled(true);
}

void mini_game::PlayOkPrompt() {
    audio().playEffect("Tap the ok button to start the game.mp3");
}

bool mini_game::onTouchesBegan(const Touch& /*touch*/) {
    if (minin_gmae_open) return true;
    if (isHit(okButton)) {
        pressOk();
    } else if (isHit(backButton)) {
        pressBack();
    }
    if (isHit(gameThumbnail)) {
        TapButtonSound();
        myTap();
    }
    return true;
}

void mini_game::Tap_Effect(Sprite* button) {
    // A press during the bounce is dropped, so that a second scaling sequence does not run against
    // the first.
    if (button->isBusy()) return;
    TapButtonSound();
    button->run(sequence(scaleTo(0.18, 1.2), scaleTo(0.15, 0.8), easeElasticOut(scaleTo(0.5, 1))));
}

void mini_game::pressOk() {
    Tap_Effect(okButton);
    TapButtonSound();
    // The wait shows the first half second of the 0.83 s bounce before the scene changes.
    after(0.5, [this] { myTap(); });
}

void mini_game::pressBack() {
    audio().stopAllEffects();
    unscheduleAll();
    // phase_7 ignores touches while this is true, so it has to be false before the office is
    // uncovered.
    open_mini_game_work = false;
    TapButtonSound();
    Tap_Effect(backButton);
    DisableTouch();
    goBackTo(SceneId::phase_7);
}

void mini_game::myTap() {
    work_complet = 0;
    minin_gmae_open = true;
    if (choise_mini_game == kFrogGame) replaceScene(SceneId::FrogFun, kNoTransition);
}

} // namespace kelmorath::office
