/*
 * Shows an animated interlude, then replaces itself with the scene chosen by LoadingToLevel. The
 * advertisement at 0.7 s and the change of scene at 2.2 s run on separate timers, so neither waits
 * for the other.
 */
#include "navigation/loading_scene.h"

#include "navigation/globals.h"
#include "toolkit/helpers.h"

#include <utility>

namespace kelmorath {

void LoadingScene::init() {
    hidePromotion();
    createBackground(this, "Loading_BG.png");
    createSprite(this, "Loading_Remote.png", {516, 594})
        ->run(repeatForever(delay(0.5), scaleTo(0.5, 1.1), scaleTo(0.5, 1, 1.1), scaleTo(0.5, 1.1, 1),
                            scaleTo(0.5, 1, 1.1), scaleTo(0.5, 1)));
    createSprite(this, "Loading_Shadow.png", {513, 366});
    addLetters();
    addBar();

    after(0.7, showLoadingInterstitial);
    scheduleOnce(&LoadingScene::Redirect, 2.2);
    input().setEnabled(true);
    DisableTouch();
}

void LoadingScene::addLetters() {
    // The nine x positions pair with pictures 1 to 9 in order; 263 belongs to Loading_Text_1.png.
    for (int number = 1; const int x : {263, 322, 397, 468, 511, 569, 644, 710, 762}) {
        Sprite* letter = createSprite(this, getFormatedString("Loading_Text_%d.png", number++), {x, 433});
        // The delay is drawn once per letter, when the action is built, so letters hop out of step
        // while each keeps its own rhythm. The first jump ends 10 higher; the zero-length step
        // takes those 10 back and resets the scale, or the letter would climb with each round.
        letter->run(repeatForever(delay(randomBetween(1.2, 2.0)),
                                  parallel(scaleTo(0.4, 1, 1.3), jumpBy(0.4, {0, 10}, 25, 1)),
                                  parallel(jumpBy(0, {0, -10}, 10, 1), scaleTo(0, 1))));
        letterSprites.push_back(letter);
    }
}

void LoadingScene::addBar() {
    createSprite(this, "Loading_ProgressBG.png", {523, 170});
    auto* loadingBar = add<ProgressBar>(3, "Loading_Progress.png", ProgressBar::Fills::Rightward);
    loadingBar->setPosition({523, 148});
    loadingBar->setAnchor({0.5, 0});
    // 0.2 s of delay and 2.0 s of filling end together with the 2.2 s timer of Redirect.
    loadingBar->run(sequence(delay(0.2), progressTo(2.0, 100)));
    createSprite(this, "Loading_Text.png", {518, 232});
}

void LoadingScene::TextEffect() {
    if (letterCursor == letterSprites.size()) return;
    letterSprites[letterCursor++]->run(repeatForever(jumpBy(0.7, {0, 0}, 50, 1), delay(2.3)));
}

void LoadingScene::showLoadingInterstitial() {
    demoClass::ShowFullScreenAd();
    isFullAdShow = false;
}

void LoadingScene::Redirect() {
    // Reading the target also resets it to 0, so a later interlude goes to the introduction unless
    // the target is set again.
    switch (std::exchange(LoadingToLevel, 0)) {
    case 1: replaceScene(SceneId::LevelScreen); break;
    case 2: replaceScene(SceneId::WriteReview); break;
    default: replaceScene(SceneId::IntroductionScreen); break;
    }
}

} // namespace kelmorath
